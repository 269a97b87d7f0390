/*
 * Drives the tab bar, the goal list and the header from the controller's state. Opening binds the
 * tabs, settles on a group and fills the goals. Later a tab tap comes in through tabBtnClick and
 * setSelect, and an achievement update through updateInfo, which recounts the dots before it
 * redraws the header. The tabs read _selectedTab and _dotted while they draw, so both must be set
 * before the bar is flushed. Claims are only sent from here, and the redraw waits for the
 * achievement update.
 */
#include "game/tokenAwaken/TokenAwakenView.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ViewEvent.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/achievement/AchievementEvent.h"
#include "game/achievement/AchievementTexts.h"
#include "game/common/ClaimRow.h"
#include "game/common/CommonPower.h"
#include "game/tokenAwaken/TokenAwakenCtrl.h"
#include "game/tokenAwaken/TokenAwakenTabBtn.h"
#include "game/tokenAwaken/TokenAwakenTexts.h"
#include "game/tokenAwaken/TokenAwkenItem.h"
#include "util/ColorTools.h"
#include "util/layout/Placement.h"

namespace game {
namespace {

// The bar makes at most nine tabs and the list seven rows, however many there are.
constexpr int kTabLimit = 8;
constexpr int kGoalLimit = 6;
constexpr float kProgressGap = 10;

}  // namespace

void TokenAwakenView::init() {
    _uiPath = "src/data/ui/tokenAwaken/TokenAwakenUI";
    on("getBtnClick", &TokenAwakenView::getBtnClick);
    on("closeButtonOnClick", &TokenAwakenView::closeButtonOnClick);
    // The backdrop only keeps touches from the world behind.
    ignore("blockTouch");
}

void TokenAwakenView::openViewCallBack() {
    _curId = 0;
    _selectedTab = 0;
    _dotted.clear();
    const TokenAwakenCtrl& ctrl = *TokenAwakenCtrl::instance;
    _tabs = &util::Tools::listViewOptimize<TokenAwakenTabBtn>(get<engine::ListView>("titleList"), kTabLimit, this);
    _tabs->initItems(ctrl.tabs());
    _goals = &util::Tools::listViewOptimize<TokenAwkenItem>(get<engine::ListView>("itemList"), kGoalLimit);

    // A group asked for that has no goals would leave the window blank, so the window chooses instead.
    if (const std::optional<int> group = _param; group && TokenAwakenCtrl::instance->goalsOf(*group)) {
        // The tab of a group asked for looks selected and the dots show, as when the window chooses the group.
        updateRedPos(false);
        // The flush inside updateRedPos ran while no tab was selected, so the bar is flushed again
        // once the group is set.
        _selectedTab = *group;
        _tabs->flush(true);
        setSelect(*group);
    } else {
        // updateRedPos(true) has already set _selectedTab and redrawn the bar, which leaves only
        // the goals and the header to setSelect.
        setSelect(updateRedPos(true));
    }
    // An update does not sort the goals again, so a goal just claimed keeps its place until its
    // group is next selected.
    listen(Achievement::UPDATE_INFO, [this] { updateInfo(false); });
    sys::fire(View::IS_SHOW_VIEW, true);
}

void TokenAwakenView::closeViewCallBack() {
    _showcase.clear();
    _tabs = nullptr;
    _goals = nullptr;
    sys::fire(View::IS_SHOW_VIEW, false);
}

// Walks the groups in tab order. Say group 1's award is claimed with nothing left to claim, and
// group 2 has a goal to claim but its award is still open: the candidate goes from 1 to 2, group 2
// gets a dot, and the walk ends before group 3.
int TokenAwakenView::updateRedPos(bool select) {
    const TokenAwakenCtrl& ctrl = *TokenAwakenCtrl::instance;
    int candidate = 0;
    bool found = false;
    for (const config::TokenGroupRow* row : ctrl.tabs()) {
        // The old dot goes first, so a group loses it once nothing is left to claim there.
        _dotted.erase(row->group);
        const std::optional<TokenGroupProgress> progress = ctrl.getGroupProgress(row->group);
        if (!progress) continue;  // a group without goals has nothing to claim and holds nothing back
        if (progress->reachable > 0 || progress->award == AwardState::Reachable) {
            candidate = row->group;
            _dotted.insert(row->group);
            // From here on a claimed award no longer moves the candidate, but a later group with
            // something to claim still does.
            found = true;
        } else if (progress->award != AwardState::Open && !found) {
            candidate = row->group;
        }
        // Tested last, so that the first group with an open award can itself be dotted and chosen.
        if (progress->award == AwardState::Open) break;
    }
    if (candidate == 0 && !ctrl.tabs().empty()) candidate = ctrl.tabs().front()->group;
    if (select) _selectedTab = candidate;
    if (_tabs) _tabs->flush(true);
    // Without `select` the 0 names no group, even when a candidate was found.
    return select ? candidate : 0;
}

void TokenAwakenView::tabBtnClick(TokenAwakenTabBtn& tab) {
    _selectedTab = tab.getGroup();
    _tabs->flush(true);
    setSelect(_selectedTab);
}

// Sorts the controller's own list in place, so the new order outlasts this window. A group without
// a goal list changes nothing: the previous group, its goals and the header stay.
void TokenAwakenView::setSelect(int group) {
    std::vector<TokenGoal>* goals = TokenAwakenCtrl::instance->goalsOf(group);
    if (!goals) return;
    _curGroup = group;
    std::ranges::stable_sort(
        *goals, claimOrder([](const TokenGoal& goal) { return TokenAwakenCtrl::goalState(goal.id); }, &TokenGoal::sId));
    _goals->initItems(*goals);
    updateInfo(true);
}

void TokenAwakenView::updateInfo(bool leaveTabs) {
    if (!leaveTabs) updateRedPos(false);
    const config::TokenGroupRow* group = TokenAwakenCtrl::getGroupData(_curGroup);
    if (!group) return;
    // The award is a row of the same table as the goals, so its id serves for the lookup, the
    // claimed test and the claim request alike.
    _curId = group->id;
    const config::TokenTaskRow* award = TokenAwakenCtrl::getAwakenDataById(_curId);
    if (!award) return;

    // With 5 goals needed, 3 claimed and 2 more within reach, `done` is 5 and the text reads
    // (5/5), but `claimed` is 3 and the button stays locked until those two are claimed.
    const TokenGroupProgress progress =
        TokenAwakenCtrl::instance->getGroupProgress(_curGroup).value_or(TokenGroupProgress{});
    nested<CommonPower>("powPanel").setNum(group->fc);
    setText("desc", group->desc);
    engine::Text& count = text("reqText");
    count.setString(fmt::format("({}/{})", progress.done, award->req_val));
    count.setTextColor(util::ColorTools::coveredColor(progress.done >= award->req_val));
    // The description's width changes with its text, so the count is placed only after both have
    // been set.
    util::placeAfter(node("reqText"), node("desc"), kProgressGap);
    setText("reqDesc", group->exdesc);
    updateBtn(progress.claimed, award->req_val);
    _showcase.show(node("modelNode"), group->model);
}

void TokenAwakenView::updateBtn(int claimed, int need) {
    engine::Button& claim = button("getBtn");
    if (AchievementCtrl::instance->isHasGot(_curId)) {
        claim.setTitleText(config::lang[TokenAwakenTexts::kClaimed]);
        return showClaimState(*this, ClaimState::Claimed, {.stamp = "isGetImg", .dot = false});
    }
    // The button counts the goals claimed, while the progress above counts those within reach too.
    showClaimState(*this, claimed >= need ? ClaimState::Claimable : ClaimState::Locked,
                   {.stamp = "isGetImg", .dot = false});
    // One button serves all groups, so the title that a claimed award left on it has to be
    // replaced here.
    claim.setTitleText(config::lang[AchievementTexts::kClaim]);
}

// An id of 0 means that the header has not been filled since the window opened, so there is no
// award to ask for.
void TokenAwakenView::getBtnClick() {
    if (_curId != 0) AchievementCtrl::instance->send16603(_curId);
}

void TokenAwakenView::closeButtonOnClick() {
    TokenAwakenCtrl::instance->closeView();
}

}  // namespace game
