// The arena: the player's rank on the server's ladder of ranks, three rivals to challenge, extra challenges to buy,
// the fight records and a daily reward by rank. The server decides every fight; the controller asks, keeps what it
// answers, and opens the arena's screens: the main window (the container's tab "BattleArena"), the replay of a fight
// in the arena's scene, the result, the records and the rank rewards.
//
// A challenge of a rival whom the player outranks with more power is decided at once and its result opens over the
// main window. Any other fight moves the player into the arena's scene, whose logic opens the replay; the result
// that ends the replay asks to leave, and leaving reopens the arena's tab.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/Object.h"
#include "game/arena/ArenaModel.h"
#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"
#include "game/common/TabPages.h"

namespace engine {
class Node;
}

namespace game {

namespace ArenaTab {
inline constexpr std::string_view kArena = "BattleArena";
}  // namespace ArenaTab

class ArenaCtrl final : public BaseCtrl<ArenaCtrl>, public TabHost {
public:
    ArenaModel& getModel() { return _model; }
    const ArenaModel& getModel() const { return _model; }

    /// A daily rank reward waits; false before the first state.
    bool hasAward() const { return _hasAward == 0; }
    bool hasChallengeTimes() const { return _model.getArenaInfo().left_count > 0; }

    // The screens

    TabPage& getView(std::string_view tab) override;
    bool hasView(std::string_view tab) const override { return TabPages<ArenaCtrl>::has(tab); }
    void openRecordView();
    /// The result of the last fight; `onClose`, when given, runs as the player dismisses it.
    void openFinishView(std::function<void()> onClose = {});
    /// The replay of the last fight, in the arena's scene.
    void openFightView();
    void closeFightView();
    void openAwardView();
    void closeAwardView();
    /// A widget of the main window while it is open, else null.
    engine::Node* getViewNode(std::string_view name);

    // Requests

    void sendArenaInfoReq();
    void sendRivalInfoReq(int type);
    void sendBuyChallengeNumReq();
    /// Challenges the rival who holds `rank`; `noScene` says that the fight is decided without the arena's scene.
    void sendStartArenaReq(uint32_t rank, bool noScene = false);
    void sendArenaRecordReq();
    void sendGetRewardReq();
    void sendLeaveArenaReq();
    void sendRefreshRivalReq();
    void sendRankList();

    // What the main window keeps across its openings

    /// The client clock at the last refresh of the rivals asked from the main window.
    double _changeTime = 0;
    /// The hidden animation box of the main window.
    bool _isJumpAnim = false;
    /// The window from which the last challenge started was opened by the tutorial.
    bool _isGuide = false;

protected:
    std::optional<bool> checkPop(std::string_view tab) override;

private:
    void init() override;

    void onArenaInfo(const proto::U20101& info);
    void onRivalInfo(const proto::U20103& list);
    void onArenaResult(const proto::U20107& result);
    void onArenaRecord(const proto::U20111& records);
    void onArenaRank(const proto::U20116& ranks);
    void onChangeScene(int from, int to);

    ArenaModel _model;
    std::optional<int> _hasAward;  ///< `daily` of the last state.
    bool _isNoEnterScene = false;  ///< The last challenge is decided without the arena's scene.
};

template <class View>
using ArenaPageRegistration = TabPageRegistration<ArenaCtrl, View>;

}  // namespace game
