// Token awakening: groups of achievement goals, one tab each, and each group's award, the awakening, which can be
// claimed once enough of its goals are. A group opens once the award of the group before it is within reach. The
// progress and the claims are the achievements' own, so this controller has no messages of its own and only reads.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/cfg/AchievementData.h"
#include "game/base/BaseCtrl.h"
#include "game/common/ClaimRow.h"

namespace game {

/// A goal as its group's list holds it.
struct TokenGoal {
    int id = 0;
    int sId = 0;
};

enum class AwardState { Open = 0, Reachable = 1, Claimed = 2 };

struct TokenGroupProgress {
    int done = 0;  ///< Claimed or within reach.
    int reachable = 0;
    AwardState award = AwardState::Open;
    int open = 0;  ///< Goals not reached yet, and the award while it is out of reach.
    int claimed = 0;
};

class TokenAwakenCtrl final : public BaseCtrl<TokenAwakenCtrl> {
public:
    static constexpr std::string_view kFunction = "fun_open_token_awaken";

    /// The groups in the order of their tabs.
    const std::vector<const config::TokenGroupRow*>& tabs() const { return _tabBtnList; }
    /// The group's goals without its award, in the order that the window last sorted them; null for a group without
    /// any row.
    std::vector<TokenGoal>* goalsOf(int group);
    int getItemLen(int group) const;

    static const config::TokenTaskRow* getAwakenDataById(int id);
    static const config::TokenGroupRow* getGroupData(int group);

    /// None for a group without a goal list.
    std::optional<TokenGroupProgress> getGroupProgress(int group) const;
    /// What the achievement model counts for the row.
    static int64_t progressOf(const config::TokenTaskRow& row);
    /// Claimed, within reach (`Claimable`) or not yet (`Locked`); `Locked` for an id without a row.
    static ClaimState goalState(int id);
    bool isCanGet(int id) const { return goalState(id) == ClaimState::Claimable; }
    /// A group's tab opens once the award of the group that it follows is within reach or claimed.
    bool isGroupOpen(const config::TokenGroupRow& row) const;

    /// The main screen's dot, and once everything has been claimed, the button's removal.
    void updatePop();

    /// Opens the window, on the group given, or else on the group that most needs the player.
    void openView(std::optional<int> group = {});
    void closeView();

    bool isAllComplete() const { return _allCom; }
    bool isIconRemoved() const { return _isRemoveIcon; }

private:
    void init() override;
    void initTabList();
    void removeIcon();

    std::vector<const config::TokenGroupRow*> _tabBtnList;
    std::map<int, std::vector<TokenGoal>> _tabItemList;
    bool _allCom = false;
    bool _isRemoveIcon = false;
};

}  // namespace game
