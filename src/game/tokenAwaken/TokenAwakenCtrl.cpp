/*
 * Sorts the token goals into groups, works out how far each group has come, and drives the red dot
 * and the removal of the activity button. The lists of goals and tabs are built from the table at
 * initialisation, whereas claims and progress are asked of `AchievementCtrl` each time and not
 * kept here. `updatePop` combines the groups in tab order and records in `_allCom` that nothing is
 * left to do. The call after that takes the button away.
 */
#include "game/tokenAwaken/TokenAwakenCtrl.h"

#include <algorithm>

#include "game/achievement/AchievementCtrl.h"
#include "game/base/Hud.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/tokenAwaken/TokenAwakenView.h"

namespace game {
namespace {

const sys::ModuleRegistration<TokenAwakenCtrl> kModule("tokenAwaken");

// The lambdas fetch the controller when they run, since this registration is built during static
// initialisation.
const FuncOpenRegistration kEntry(TokenAwakenCtrl::kFunction,
                                  {.button = FuncButton::Rows,
                                   .openView = [](const Value&) { TokenAwakenCtrl::instance->openView(); },
                                   .checkRedPoint = [] { TokenAwakenCtrl::instance->updatePop(); }});

/// Where the activity panel keeps the button.
constexpr int kActivityRow = 1;

}  // namespace

void TokenAwakenCtrl::init() {
    _allCom = false;
    _isRemoveIcon = false;
    initTabList();
}

void TokenAwakenCtrl::initTabList() {
    const auto& groups = config::AchievementData.group;
    for (const auto& [id, row] : config::AchievementData.token) {
        // This creates the group's list even if the award is its only row. Such a group then has
        // progress without goals, instead of counting as unknown.
        std::vector<TokenGoal>& goals = _tabItemList[row.group];
        const config::TokenGroupRow* group = groups.find(row.group);
        // The group's award is a row of the same table. It is kept out of the goals because
        // `getGroupProgress` treats it separately and would otherwise count it twice.
        if (!group || group->id != id) goals.push_back({.id = id, .sId = row.s_id});
    }
    _tabBtnList.clear();
    // The tabs hold pointers to the table's rows, not copies. Rows with an equal `index` keep the
    // table's order in the sort below.
    for (const auto& [number, row] : groups) _tabBtnList.push_back(&row);
    std::ranges::stable_sort(_tabBtnList, {}, &config::TokenGroupRow::index);
}

std::vector<TokenGoal>* TokenAwakenCtrl::goalsOf(int group) {
    const auto found = _tabItemList.find(group);
    return found == _tabItemList.end() ? nullptr : &found->second;
}

int TokenAwakenCtrl::getItemLen(int group) const {
    const auto found = _tabItemList.find(group);
    return found == _tabItemList.end() ? 0 : static_cast<int>(found->second.size());
}

const config::TokenTaskRow* TokenAwakenCtrl::getAwakenDataById(int id) {
    return config::AchievementData.token.find(id);
}

const config::TokenGroupRow* TokenAwakenCtrl::getGroupData(int group) {
    return config::AchievementData.group.find(group);
}

int64_t TokenAwakenCtrl::progressOf(const config::TokenTaskRow& row) {
    return AchievementCtrl::instance->getModel().getProgress(row.type, row.target(), row.targetValue());
}

ClaimState TokenAwakenCtrl::goalState(int id) {
    // A claim outweighs progress and is asked for first, even for an id without a row. An
    // unclaimed id without a row is Locked.
    if (AchievementCtrl::instance->isHasGot(id)) return ClaimState::Claimed;
    const config::TokenTaskRow* row = getAwakenDataById(id);
    return row && progressOf(*row) >= row->req_val ? ClaimState::Claimable : ClaimState::Locked;
}

std::optional<TokenGroupProgress> TokenAwakenCtrl::getGroupProgress(int group) const {
    const auto goals = _tabItemList.find(group);
    if (goals == _tabItemList.end()) return std::nullopt;

    TokenGroupProgress progress;
    const AchievementCtrl& achievements = *AchievementCtrl::instance;
    for (const TokenGoal& goal : goals->second) {
        if (achievements.isHasGot(goal.id)) {
            ++progress.claimed;
        } else if (const config::TokenTaskRow* row = getAwakenDataById(goal.id)) {
            // A goal is reachable once its progress equals the requirement: with `req_val` 10, a
            // progress of 10 counts as reachable and 9 as open.
            ++(progressOf(*row) >= row->req_val ? progress.reachable : progress.open);
        }
    }
    if (const config::TokenGroupRow* groupRow = getGroupData(group)) {
        // The award's `req_val` is compared with a number of goals, not with achievement progress.
        // With 3 goals claimed and 2 reachable, a `req_val` of 5 makes the award Reachable before
        // those two are claimed, while with 6 only `open` grows by one.
        const config::TokenTaskRow* award = getAwakenDataById(groupRow->id);
        if (achievements.isHasGot(groupRow->id)) {
            progress.award = AwardState::Claimed;
        } else if (award && progress.claimed + progress.reachable >= award->req_val) {
            progress.award = AwardState::Reachable;
        } else {
            ++progress.open;
        }
    }
    // Counts goals alone; the award changes `open` and `award`, but not this sum.
    progress.done = progress.claimed + progress.reachable;
    return progress;
}

bool TokenAwakenCtrl::isGroupOpen(const config::TokenGroupRow& row) const {
    // A group whose `lgroup` has no row has no predecessor to wait for.
    if (!getGroupData(row.lgroup)) return true;
    // A group without any goals holds nothing back, as it holds back neither the dots nor the window's choice.
    const std::optional<TokenGroupProgress> before = getGroupProgress(row.lgroup);
    // The earlier group's award need only be within reach, not claimed, for this group to open.
    return !before || before->award != AwardState::Open;
}

void TokenAwakenCtrl::updatePop() {
    // Once everything is complete this stays so: the next call removes the button, later ones do
    // nothing, and the red dot event is no longer fired.
    if (_allCom) {
        if (!_isRemoveIcon) removeIcon();
        return;
    }
    bool red = false;
    bool blocked = false;
    bool complete = true;
    for (const config::TokenGroupRow* row : _tabBtnList) {
        const std::optional<TokenGroupProgress> progress = getGroupProgress(row->group);
        if (!progress) continue;
        // The group's own block is set only after this test, so its goals can light the dot while
        // its award is still open. If the first tab has an open award and nothing to claim, a
        // claimable goal in the second tab lights nothing.
        if ((progress->reachable > 0 || progress->award == AwardState::Reachable) && !blocked) {
            red = true;
            complete = false;
        }
        if (progress->award == AwardState::Open) blocked = true;
        if (progress->open > 0) complete = false;
    }
    // Complete means that no group has anything open and that nothing has lit the dot, so the
    // event below carries false whenever this becomes true.
    _allCom = complete;
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string(kFunction), red);
}

void TokenAwakenCtrl::removeIcon() {
    if (_isRemoveIcon) return;
    Hud::removeActivityButton({.index = kActivityRow, .atom = std::string(kFunction)});
    _isRemoveIcon = true;
}

void TokenAwakenCtrl::openView(std::optional<int> group) {
    TokenAwakenView& window = view<TokenAwakenView>();
    // A window that is still loading counts as open. A call in either state is dropped together
    // with its `group`, so it does not switch the tab.
    if (window.isOpen() || window.isLoading()) return;
    window.open(group);
}

void TokenAwakenCtrl::closeView() {
    // Uses `shown` and tests for null, so closing does nothing when no window is up.
    if (TokenAwakenView* window = shown<TokenAwakenView>()) window->close();
}

}  // namespace game
