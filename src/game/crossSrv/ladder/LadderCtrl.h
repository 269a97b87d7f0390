// The cross-server ladder: duels between players of several servers, held in seasons. The controller sends the
// ladder's requests and keeps the server's last record of each kind in its model, opens the matching pop-up, the
// first-open notice and the fight HUD, hands the fight's result to the result screens, follows the role onto the
// ladder's fight map and back, and keeps the dot of its container tab "Ladder".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"
#include "game/crossSrv/ladder/LadderModel.h"

namespace game {

namespace LadderTab {
inline constexpr std::string_view kLadder = "Ladder";
}

class LadderCtrl final : public BaseCtrl<LadderCtrl>, public TabHost {
public:
    const LadderModel& model() const { return _model; }
    /// The own record; null until the first arrives.
    const proto::U32501* selfInfo() const { return _model.selfInfo(); }
    /// Last season's ranking; null until asked for and answered.
    const proto::U32510* rankInfo() const { return _model.rankInfo(); }

    // Requests; nothing changes until the server answers.

    void getSelfInfo();
    void requestLineUp();
    /// Claims the daily box.
    void getDailyReward();
    void requestLeaveFight();
    void requestLeaveLine();
    /// Last season's ranking.
    void getPrevRankInfo();
    void getFirstOpen();

    // Queries

    static const config::LadderGrade& getLevelGradeByScore(int64_t score) {
        return LadderModel::getLevelGradeByScore(score);
    }
    /// The rank rewards of a zone's board (`rank_id`), in table order; null when it has none.
    const std::vector<config::LadderRankReward>* getZoneRewardList(int type) const {
        return _model.getZoneRewardList(type);
    }
    /// Whether the fight HUD holds the scene locked; false while it is not open.
    bool getSenceLockStatus() const;
    /// The last red-dot pass found an artefact that the role may claim.
    bool faqiGetStatus() const { return _faqiGetStatus; }

    TabPage& getView(std::string_view tab) override;
    bool hasView(std::string_view tab) const override;

    /// Works the tab's dot out anew.
    void checkRedPoint();
    void closeMatchView();

protected:
    std::optional<bool> checkPop(std::string_view tab) override;

private:
    void init() override;

    void syncSelfInfo(const proto::U32501& info);
    void syncLineUpTime(const proto::U32503& state);
    void syncEndTime(const proto::U32504& end);
    void syncOtherInfo(const proto::U32505& other);
    void syncRankInfo(const proto::U32510& ranking);
    void syncFirstOpen(const proto::U32512& first);
    void showSettlement(const proto::U32513& result);

    void fabaoActive(bool listOrClaim);
    void mainUIopen();
    void enterLadderMap();
    void returnToField();

    LadderModel _model;
    bool _isLadder = false;  ///< From the fight map until the next normal map.
    bool _faqiGetStatus = false;
    std::optional<bool> _pop;  ///< The tab's dot as the last pass found it.
};

}  // namespace game
