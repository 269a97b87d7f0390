/*
 * Draws the beauty line from the records that RebirthCtrl holds and sends the player's taps back
 * to it. On opening, the page subscribes to the controller's events, reads its text formats from
 * the layout and draws whatever state is already known; later answers arrive as events and redraw
 * the same parts. updateInfo redraws the milestones, hearts, attributes and cost, while a change
 * of jiyuan or rebirth points redraws the cost alone through updateNum. The lucky strip has its
 * own record and is rebuilt whole by updateLucky. The drag flag kept by the strip's touch listener
 * is shared with the cards, which read it through a callback.
 */
#include "game/rebirth/BeautyRebirthView.h"

#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/LevStepData.h"
#include "data/table/TextFormat.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/Hud.h"
#include "game/common/ClaimRow.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/common/RewardRow.h"
#include "game/rebirth/BeautyRebirthRules.h"
#include "game/rebirth/BeautyRebirthTexts.h"
#include "game/rebirth/RebirthCtrl.h"
#include "game/rebirth/ReincarnationEvent.h"
#include "game/rebirth/RoleRebirthItem.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/AttrView.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/Levels.h"
#include "util/tools/NameText.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

// Constructing this object at program start ties the page class to the beauty tab's key; nothing
// else here refers to it.
const RebirthPageRegistration<BeautyRebirthView> kPage(RebirthTab::kBeauty);

/// The beauty that the page shows at every step, by her key in the catalogue.
constexpr int kShownBeauty = 2;
/// Below the anchor, and the scale in per cent.
constexpr int kModelY = -30;
constexpr int kModelScale = 80;
/// The attributes whose changes redraw the cost: the jiyuan that pays the levels, and the rebirth points.
constexpr int kJiyuanKey = 91;
constexpr int kRebirthPointsKey = 99;
constexpr int kJiyuanItem = 14;
constexpr size_t kAttrRows = 8;
/// A move of the touch on the strip further than this from where it began is a drag.
constexpr float kDragDistance = 30;
constexpr float kFirstCardX = 18;
/// The jump to this tab, by which the tutorial knows that it has opened.
constexpr int kJumpKind = 1;
constexpr int kJumpId = 81;
constexpr float kDrawGap = 20;
/// The jiyuan count's colours while it covers the next level and while short.
constexpr util::ColorTools::CoveredColors kBeautyRebirthCostColors{.covered = util::ColorData::ITEM_NUM_COLOR};

/// A milestone's status: 0 not reached, 1 to be claimed, 2 claimed.
ClaimState beautyMilestoneState(int status) {
    // The first argument is claimed and the second claimable, so status 1 gives (false, true) and
    // status 2 gives (true, false).
    return claimStateOf(status > 1, status == 1);
}

// An attribute without a catalogue row gives an empty label, which openViewCallBack takes as
// nothing to listen to.
std::string labelOfKey(int key) {
    const config::AttrRow* row = config::AttrData.DATA1.find(key);
    return row ? row->label : std::string();
}

// Needs a live RebirthCtrl. The reference is to the controller's own state, so callers see the
// latest answer and keep no copy.
const RebirthBeautyInfo& beautyInfo() {
    return RebirthCtrl::instance->beautyInfo();
}

// Before the main role exists the level is 0, so a step that asks for a higher level reads as not
// reached.
int64_t roleLevel() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
}

}  // namespace

void BeautyRebirthView::init() {
    _uiPath = "src/data/ui/rebirth/BeautyRebirthUI";
    on("reincarnationButtonOnClick", &BeautyRebirthView::reincarnationButtonOnClick);
    on("findButtonOnClick", &BeautyRebirthView::findButtonOnClick);
    on("onDrawClick", &BeautyRebirthView::onDrawClick);
}

// The order matters: the step limit and the text formats must be read before updateInfo or
// updateNum runs, because those use them and overwrite the same text widgets.
void BeautyRebirthView::openViewCallBack() {
    listen(ReincarnationEvent::UPDATE_BEAUTY_INFO, &BeautyRebirthView::updateInfo);
    listen(ReincarnationEvent::UPDATE_LUCKY_INFO, &BeautyRebirthView::updateLucky);
    listen(ReincarnationEvent::STEP_UP, &BeautyRebirthView::stepUp);
    for (const int key : {kRebirthPointsKey, kJiyuanKey}) {
        if (const std::string label = labelOfKey(key); !label.empty())
            listen(RoleInfoEvent::NumberChanged[label], &BeautyRebirthView::updateNum);
    }

    _maxStep = RebirthModel::maxBeautyStep();
    _countTemplate = text("numText").getString();
    _condTemplate = text("condText").getString();
    setVisible("drawNode", false);
    // The handler captures the slot and not the target, so a tap acts on whatever milestone the
    // latest redraw put in that cell.
    for (size_t slot = 0; slot < _milestones.size(); ++slot) {
        nested<GameItem>(fmt::format("reward_item_{}", slot + 1)).addClickEventListener([this, slot] {
            tapMilestone(slot);
        });
    }
    showModel();
    // State that the controller already holds is drawn at once, without waiting for a new answer.
    if (const auto& info = beautyInfo().info) {
        updateInfo(*info);
    } else {
        // Nothing to draw from yet: the layout as it is, with nothing to claim or pay.
        showMilestones({}, 0);
        showAttributes(nullptr);
        updateNum();
    }
    // Known tasks are drawn before showCallback, because updateLucky makes the strip visible and
    // showCallback then hides it until the fresh answer comes.
    if (const auto& lucky = beautyInfo().lucky) updateLucky(*lucky);
    showCallback();
    watchStripTouches();
    // Fired last, so that a listener finds the page's widgets already filled.
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{.kind = kJumpKind, .id = Value(kJumpId)});
}

// The drag flag is reset here because openViewCallBack does not do it: a page closed in the middle
// of a drag would otherwise reopen with its cards still held back.
void BeautyRebirthView::closeViewCallBack() {
    _model.clear();
    _cost.clear();
    _touchMove = false;
}

// The answer reaches updateLucky through UPDATE_LUCKY_INFO, and that is what shows the strip
// again; until then it stays hidden.
void BeautyRebirthView::showCallback() {
    RebirthCtrl::instance->sendLuckyInfo();
    setVisible("ScrollView", false);
}

void BeautyRebirthView::showModel() {
    const config::BeautyRow* beauty = config::LevStepData.DATA7.find(kShownBeauty);
    if (!beauty) return;
    setText("text_name", util::Tools::getVerticalName(beauty->name));
    // The values are the kind, the id, the x and y offsets and the scale. This page gives its own
    // offset and scale in place of those in the beauty's row.
    const int record[] = {Showcase::kBeauty, beauty->id, 0, kModelY, kModelScale};
    _model.show(node("showNode"), record);
}

// The state of the line

void BeautyRebirthView::updateInfo(const proto::U20701& info) {
    // Both limits must be met: the top step with levels still to gain is not complete, and neither
    // is a full lower step.
    const bool complete = info.step >= _maxStep && info.step_lev >= RebirthModel::kMaxStepLevel;
    setVisible("all_activate_tips", complete);
    setVisible("heartNode", !complete);
    showMilestones(info.list, info.value);
    // The hearts are left as they were on a complete line, since their node is hidden.
    if (!complete) showHearts(info.step_lev);
    showAttributes(&info);
    updateNum();
}

// Goes through all the cells and not just the milestones received, so that cells left over from a
// longer list are cleared. With two milestones, cells 3 and 4 are hidden and their records go back
// to zero.
void BeautyRebirthView::showMilestones(std::span<const proto::RebirthMilestone> milestones, int64_t value) {
    const auto shown = beauty_rebirth::shownMilestones(milestones);
    for (size_t slot = 0; slot < _milestones.size(); ++slot) {
        const std::string place = std::to_string(slot + 1);
        GameItem& cell = nested<GameItem>("reward_item_" + place);
        const bool isUsed = slot < shown.size();
        cell.root().setVisible(isUsed);
        setVisible("reward_num_" + place, isUsed);
        // Kept for tapMilestone, which reads the target and status from here when the cell is
        // tapped.
        _milestones[slot] = isUsed ? Milestone{shown[slot].target, shown[slot].status} : Milestone{};
        if (!isUsed) {
            setVisible("received_" + place, false);
            continue;
        }
        // The reward row is keyed by the milestone's target, and the cell shows the first item of
        // its gain; no row or an empty gain passes no item.
        const auto* reward = config::LevStepData.DATA5.find(shown[slot].target);
        cell.setData(reward && !reward->gain.empty() ? std::optional<ItemInfo>(reward->gain.front()) : std::nullopt);
        cell.setLock(false);
        // The cell stays, to be tapped for the claim or its tip: only its dot and the stamp follow the state.
        const ClaimState state = beautyMilestoneState(shown[slot].status);
        cell.setRedPoint(state == ClaimState::Claimable);
        setVisible("received_" + place, state == ClaimState::Claimed);
        setText("reward_num_" + place,
                fmt::format("{}{}", shown[slot].target, config::lang[BeautyRebirthTexts::kPointsUnit]));
    }
    // The full list can be passed, as progressOf cuts it to the milestones shown.
    get<engine::LoadingBar>("bar").setPercent(beauty_rebirth::progressOf(value, milestones));
}

// A claimable milestone sends its claim, a locked one opens the item's tip, and a claimed one does
// nothing. The cell is not changed here; it follows the next record that goes through
// showMilestones.
void BeautyRebirthView::tapMilestone(size_t slot) {
    const Milestone& milestone = _milestones.at(slot);
    GameItem& cell = nested<GameItem>(fmt::format("reward_item_{}", slot + 1));
    const ClaimState state = beautyMilestoneState(milestone.status);
    if (state == ClaimState::Claimable) return RebirthCtrl::instance->sendReceiveReward(milestone.target);
    if (state == ClaimState::Locked) cell.openTip();
}

// Heart images are numbered from 1, so level 3 fills hearts 1 to 3 and empties the rest, and level
// 0 empties them all.
void BeautyRebirthView::showHearts(int stepLev) {
    for (int heart = 1; heart <= RebirthModel::kMaxStepLevel; ++heart) {
        image(fmt::format("heart_{}", heart))
            .loadCSprite("res/newui/rebirth.csprite", heart <= stepLev ? "heart_s.png" : "heart_n.png");
    }
}

// Without a record, or when the catalogue has no row for its step and level, the rows and the
// power are worked out from an empty set of attributes.
void BeautyRebirthView::showAttributes(const proto::U20701* info) {
    const config::GrowthLevel* row = info ? RebirthModel::beautyLevel(info->step, info->step_lev) : nullptr;
    const config::Attrs attrs = row ? row->attr : config::Attrs{};
    util::Tools::showAttrRows(*this, attrs, "text_name_", "text_value_", {.spacedNames = true, .mostRows = kAttrRows});
    nested<CommonPower>("power").setNum(util::Tools::calcPower(attrs));
}

// The cost of the next level

void BeautyRebirthView::setUpgradable(bool can) {
    // The button and its dot change together, so the dot cannot invite a tap on a disabled button.
    engine::Button& upgrade = button("reincarnationButton");
    upgrade.setEnabled(can);
    util::Tools::addRedPoint(upgrade, can);
}

// Redraws the retrieval dot and then the cost, which takes one of three forms: nothing left to
// buy, a jiyuan price for a level within the step, or a role level for the start of a new step.
// Every branch either sets the button itself or leaves that to the cost callback.
void BeautyRebirthView::updateNum() {
    // Hidden first, because just one branch below, the role level not yet reached, shows it again.
    setVisible("condText", false);
    const RebirthCtrl& rebirth = *RebirthCtrl::instance;
    const proto::U20704* find = rebirth.findData();
    // The dot needs a record with a value above 0 and noShowFind to be false; before the first
    // answer the record is null and there is no dot.
    util::Tools::addRedPoint(button("findButton"), !rebirth.noShowFind() && find && find->value > 0);

    const auto& info = beautyInfo().info;
    if (!info) {
        _cost.clear();
        return setUpgradable(false);
    }
    // A next level of 0 means that the upgrade would open a new step, and this decides which kind
    // of cost applies below.
    const auto [step, level] = RebirthModel::nextBeautyLevel(info->step, info->step_lev);
    const config::GrowthLevel* next = RebirthModel::beautyLevel(step, level);
    if (!next) {
        // The line is complete.
        _cost.clear();
        setUpgradable(false);
        setVisible("numText_0", false);
        setVisible("numText", false);
    } else if (level != 0) {
        // Just the amount of the first loss entry is used; the item is fixed as kJiyuanItem. An
        // empty loss gives a price of 0.
        const int64_t price = next->loss.empty() ? 0 : next->loss.front().num;
        setVisible("numText_0", true);
        setVisible("numText", true);
        // The button is set inside the callback, since whether the price is covered is known
        // there.
        _cost.show({.base_id = kJiyuanItem, .bind = 1, .num = price},
                   guard([this](int64_t owned, int64_t needed, bool covered) {
                       engine::Text& count = text("numText");
                       count.setString(config::formatText(_countTemplate, {owned, needed}));
                       count.setTextColor(util::ColorTools::coveredColor(covered, kBeautyRebirthCostColors));
                       setUpgradable(covered);
                   }));
    } else {
        // The jiyuan line must be dropped here, or its callback could go on setting the button by
        // a price that does not apply to a new step.
        _cost.clear();
        const int64_t needed = RebirthModel::levelCondition(next->conds);
        // Equality is enough: with 200 needed, a role at 200 may step up, while one at 180 sees
        // the condition text.
        const bool reached = needed <= roleLevel();
        setUpgradable(reached);
        if (!reached) {
            setText("condText", config::formatText(_condTemplate, {util::Tools::convertStepLev(needed)}));
            setVisible("condText", true);
        }
    }
    // Judged by the current level and not the next one, so the title also changes on a complete
    // line.
    const bool atTop = info->step_lev >= RebirthModel::kMaxStepLevel;
    button("reincarnationButton")
        .setTitleText(config::lang[atTop ? BeautyRebirthTexts::kStepUp : BeautyRebirthTexts::kUpgrade]);
    // Comes after the branches so that it has the last word; the new-step branch does not hide the
    // jiyuan count itself.
    if (atTop) {
        setVisible("numText_0", false);
        setVisible("numText", false);
    }
}

// The lucky tasks

void BeautyRebirthView::updateLucky(const proto::U20707& lucky) {
    // A copy, because the record is const and the list is filtered and sorted below.
    std::vector<proto::LuckyTaskProgress> tasks = lucky.list;
    // A task that the catalogue lacks has no name, no points and no way to it.
    std::erase_if(tasks,
                  [](const proto::LuckyTaskProgress& task) { return !config::LevStepData.DATA1.contains(task.id); });
    beauty_rebirth::sortLucky(tasks, beauty_rebirth::LuckyContext::ofRole());

    auto& strip = get<engine::ScrollView>("ScrollView");
    engine::Node& cards = strip.getContainer();
    // The cards are rebuilt from nothing on each answer, so no card may be kept by reference
    // across updates.
    cards.removeAllChildren();
    // The first card's margin on both sides, so that the last one can be brought wholly into view.
    const float width = 2 * kFirstCardX + RoleRebirthItem::kStep * static_cast<float>(tasks.size()) -
                        (RoleRebirthItem::kStep - RoleRebirthItem::kWidth);
    // For three cards the width is 36 of margin, three card widths and two gaps, as no gap follows
    // the last card.
    strip.setInnerContainerSize({width, RoleRebirthItem::kHeight});
    for (size_t i = 0; i < tasks.size(); ++i) {
        RoleRebirthItem& card = addTemplate<RoleRebirthItem>(cards, tasks[i]);
        // The card gets a callback and not the flag's value, so it sees the drag state at the
        // moment it asks.
        card.setOwner([this] { return _touchMove; });
        card.root().setPosition({kFirstCardX + RoleRebirthItem::kStep * static_cast<float>(i), 0});
    }
    strip.setVisible(true);
}

void BeautyRebirthView::watchStripTouches() {
    auto& strip = get<engine::ScrollView>("ScrollView");
    // It only watches: the cards and the strip still get every touch.
    strip.attach(engine::TouchListener{
        .began =
            [this, handle = engine::Handle<engine::ScrollView>(strip)](const engine::Touch& touch) {
                // A touch that starts outside the strip, or after the strip is gone, is refused
                // and leaves the stored position alone.
                if (!handle || !handle->hitTest(touch.location)) return false;
                _touchPos = touch.location;
                _touchMove = false;
                return true;
            },
        .moved =
            [this](const engine::Touch& touch) { _touchMove = touch.location.distance(_touchPos) > kDragDistance; },
        .ended = [this](const engine::Touch&) { _touchMove = false; },
        .canceled = [this](const engine::Touch&) { _touchMove = false; },
    });
}

// The step-up

void BeautyRebirthView::stepUp(const proto::U20701& info) {
    // The controller fires UPDATE_BEAUTY_INFO before STEP_UP, so the page under the popup already
    // shows the new step.
    setVisible("drawNode", true);
    engine::Node& row = node("drawItemNode");
    // Emptied first, so that a second step-up does not add its items to those of the last.
    row.removeAllChildren();
    const config::GrowthLevel* opened = RebirthModel::beautyLevel(info.step, info.step_lev);
    if (opened) showRewards(row, opened->loss, {.align = RewardRowStyle::Align::Center, .gap = kDrawGap});
}

void BeautyRebirthView::onDrawClick() {
    setVisible("drawNode", false);
    node("drawItemNode").removeAllChildren();
}

// The controls

void BeautyRebirthView::reincarnationButtonOnClick() {
    // Nothing is checked here: the button's enabled state, set by updateNum, is what holds back an
    // upgrade that is not yet paid for or allowed.
    RebirthCtrl::instance->sendBeautyUpgrade();
}

void BeautyRebirthView::findButtonOnClick() {
    // The dot goes at once, without waiting for updateNum to draw it again.
    util::Tools::addRedPoint(button("findButton"), false);
    RebirthCtrl::instance->findInfo();
}

}  // namespace game
