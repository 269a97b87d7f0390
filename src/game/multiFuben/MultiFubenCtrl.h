// The team dungeon's controller: it sends every team request, keeps the last team list, the player's own team and
// the day's grade record, hands a run's grade to the dungeons' controller, opens a run's result, works out the lobby's
// red dot, wears the team badge on the main screen's button while the
// player is in a team, and brings the lobby up whenever the own team changes. The lobby is the page of the
// container's tab "MultiFuben", which redraws by the events of `MultiFubenEvent` while it is open:
//
//     const MultiFubenPageRegistration<MultiFubenMainView> kPage(MultiFubenCtrl::kLobbyTab);
#pragma once

#include <optional>
#include <string_view>

#include "data/proto/proto_135.h"
#include "data/proto/proto_210.h"
#include "engine/base/Object.h"
#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"
#include "game/common/TabPages.h"
#include "game/multiFuben/MultiFubenModel.h"

namespace engine {
class Node;
}

namespace game {

class MultiFubenCtrl final : public BaseCtrl<MultiFubenCtrl>, public TabHost {
public:
    static constexpr std::string_view kLobbyTab = "MultiFuben";

    const MultiFubenModel& model() const { return _model; }
    /// The day's grade record; null before the server has sent it.
    const proto::U21000* getFbInfo() const { return _model.fbInfo(); }
    /// The last team list; null before the first.
    const proto::U21002* teamList() const { return _model.teamList(); }
    /// The player's own team; null while the player is in no team.
    const proto::U21006* getSelfTeam() const { return _model.selfTeam(); }

    // Requests; what comes of each arrives as the own team, its end, the team list or a notice of the server's.

    void getTeamList() { sendGameNetProto(proto::P21001{}); }
    void createTeam() { sendGameNetProto(proto::P21003{}); }
    void fastJoin() { sendGameNetProto(proto::P21004{}); }
    /// Joins a team of the list, or one that a chat link names; ready at once while automatic ready is on.
    void joinTeam(uint32_t teamId);
    /// Switches the player's ready mark, either way.
    void setReadyStatus() { sendGameNetProto(proto::P21007{}); }
    void leaveTeam() { sendGameNetProto(proto::P21008{}); }
    /// Calls for members in the world chat, unless the last call is less than its rest ago.
    void chatToWorld();
    void inviteFriend(Int64 rid) { sendGameNetProto(proto::P21011{.rid = rid}); }
    void agreeInvite(uint32_t dunId, uint32_t id) { sendGameNetProto(proto::P21013{.dun_id = dunId, .id = id}); }
    void kickOutTeam(Int64 rid) { sendGameNetProto(proto::P21015{.rid = rid}); }
    void getReward() { sendGameNetProto(proto::P21016{}); }
    void setZDLLimit(uint32_t fc) { sendGameNetProto(proto::P21017{.fc = fc}); }
    /// The nearby players then arrive as the team feature's report of them.
    void getNearPlayer() { sendGameNetProto(proto::P21018{}); }

    /// Automatic ready: joins go out ready, and the team view marks the player ready whenever it shows them not.
    bool autoReady() const { return _autoReady; }
    void setAutoReady(bool on) { _autoReady = on; }
    /// The server time of the last world recruit; 0 before the first.
    int64_t helpCdTime() const { return _helpCdTime; }
    /// The rest between two world recruits, in seconds.
    static int64_t recruitCooldown();
    /// Whether a grade reward waits to be claimed, as the last red-dot pass found.
    bool showRewardRedPoint() const { return _showRewardRedPoint; }

    /// Works the lobby's red dot out anew and tells the container and the main screen.
    void checkRedPoint(std::string_view tab);
    /// Whether the badge of a team stands on the main screen's button.
    bool hasTeamBadge() const { return _teamImg.get() != nullptr; }

    TabPage& getView(std::string_view tab) override { return TabPages<MultiFubenCtrl>::get(*this, tab); }
    bool hasView(std::string_view tab) const override { return TabPages<MultiFubenCtrl>::has(tab); }

protected:
    /// The last pass's dot; none before the first. `updatePop` tells the container of it.
    std::optional<bool> checkPop(std::string_view tab) override;

private:
    void init() override;
    void clean() override;

    void syncFubenInfo(const proto::U21000& info);
    void syncTeamList(const proto::U21002& list);
    void syncTeamInfo(const proto::U21006& team);
    void syncLeaveTeam(const proto::U21014& left);
    void showMultiSettlementView(const proto::U13519& result);
    void syncMultiFightGrade(const proto::U13520& record);
    void updateCount();
    void setHelpBtnCD();
    void setBtnTeamStatusIcon(bool show);
    bool lobbyIsOpen();

    MultiFubenModel _model;
    bool _autoReady = true;
    int64_t _helpCdTime = 0;
    bool _showRewardRedPoint = false;
    std::optional<bool> _pop;  ///< The lobby's red dot; none before the first pass.
    engine::Handle<engine::Node> _teamImg;
};

template <class View>
using MultiFubenPageRegistration = TabPageRegistration<MultiFubenCtrl, View>;

}  // namespace game
