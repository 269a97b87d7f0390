/*
 * Shows the role's rebirth tab: the furnace with its countdown and rising fill, the next step's
 * title, power and attributes, and the level that the rebirth needs. Opening the page saves the
 * layout's templates and builds the clipped fill, then initUI draws the state already held and
 * runs again for each new one. While collections remain, a countdown to the record's exp_ts drives
 * the clock text, the collect button and the fill. The buttons send a request or enter a dungeon
 * and leave the page's state to the next record. Closing stops the countdown and lets go of the
 * nodes and effects.
 */
#include "game/rebirth/RoleRebirthView.h"

#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "data/cfg/LevStepData.h"
#include "data/table/TextFormat.h"
#include "engine/scene/ClippingNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/Hud.h"
#include "game/common/CommonPower.h"
#include "game/effect/EffectCtl.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/rebirth/RebirthCtrl.h"
#include "game/rebirth/ReincarnationEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/stronger/StrongerCtrl.h"
#include "game/title/TitleCtrl.h"
#include "sys/Time.h"
#include "util/tools/Attributes.h"
#include "util/tools/Levels.h"
#include "util/tools/NameText.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/StepNumerals.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

// Registers the page under the role tab during static initialisation, which is how the tab finds
// it without naming this class.
const RebirthPageRegistration<RoleRebirthView> kRoleRebirthViewPage(RebirthTab::kRole);

// The first effect plays inside the clipped node and is cut by the stencil; the second plays on a
// node of its own and is not cut.
constexpr int kFillEffect = 30015;
constexpr int kTopEffect = 30014;
constexpr engine::Vec2 kFillAt{0, 11};
constexpr engine::Vec2 kTopAt{0, 51};
constexpr int kTitleZ = 1;
// The number of text_name_ and text_value_ pairs that the page fills, numbered from 1.
constexpr int kAttrLines = 3;
/// The tutorial waits for this opening.
constexpr int kOpenedKind = 1;
constexpr int kOpenedId = 80;
/// The rebirth dungeon whose end leaves the role where it is instead of bringing this tab back.
constexpr int kStayingDungeon = 22;
/// The become-stronger window's group of the rebirth.
constexpr int kStrongerGroup = 2;
/// Above this share of the interval the whole fill shows.
constexpr double kFullShare = 0.95;
// The counts and the clock are green while collections remain and red when none do.
constexpr engine::Color kGreen{151, 255, 105, 255};
constexpr engine::Color kRed{255, 54, 0, 255};

// With no clock yet the time reads 0, so a record with a later exp_ts is not taken as ready.
int64_t serverTime() {
    return sys::Time::instance ? sys::Time::instance->getServerTime() : 0;
}

int64_t rebirthRoleLevel() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
}

bool hasPrivilege() {
    return MainRoleVo::instance && MainRoleVo::instance->tequan == 1;
}

// The same test as RebirthModel::canCollect, made on the record that the page is drawing.
bool ready(const proto::U20709& record) {
    return record.count > 0 && record.exp_ts <= serverTime();
}

}  // namespace

void RoleRebirthView::init() {
    _uiPath = "src/data/ui/rebirth/RoleRebirthUI";
    addResource("res/effect/title.csprite");
    on("receiveButtonOnClick", &RoleRebirthView::receiveButtonOnClick);
    on("rebirthButtonOnClick", &RoleRebirthView::rebirthButtonOnClick);
    on("goButtonOnClick", &RoleRebirthView::goButtonOnClick);
}

void RoleRebirthView::openViewCallBack() {
    // Both templates are read before initUI runs, since it writes to these widgets and the
    // placeholders would be lost. The second one also serves text_need_level_1.
    _freeTemplate = text("free_text_2").getString();
    _needTemplate = text("text_need_level_0").getString();
    setVisible("go", false);

    engine::Node& fill = node("clippingNode");
    _effect_m = EffectCtl::playUiEff(kFillEffect, fill, kFillAt);
    _effect_t = EffectCtl::playUiEff(kTopEffect, node("effectNode"), kTopAt);

    // The fill shows only through the stencil, which rises from the furnace's floor as the interval passes.
    engine::Node& parent = *fill.getParent();
    auto& clip = parent.add<engine::ClippingNode>();
    // The clipping node takes over the fill's place in the drawing order, so the furnace's other
    // layers keep their order around it.
    clip.setLocalZOrder(fill.getLocalZOrder());
    clip.setAlphaThreshold(0);
    clip.setInverted(false);
    // The stencil is detached from the layout first, because a node can have only one owner; the
    // fill is moved the same way.
    engine::Node& stencil = clip.setStencil(node("stencil").detach());
    if (engine::Owned<engine::Node> moved = fill.detach()) clip.addChild(std::move(moved));
    _stencil = stencil;
    // The layout's scale must be read before the height is set to 0, as setEffect multiplies by it
    // to find every later height.
    _stencilScale = stencil.getScale();
    stencil.setScaleY(0);

    // Until the first state the page keeps the layout's defaults, with its buttons disabled.
    if (const proto::U20709* data = RebirthCtrl::instance->roleData()) initUI(*data);
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{.kind = kOpenedKind, .id = Value(kOpenedId)});
    listen(ReincarnationEvent::UPDATE_ROLE_INFO, &RoleRebirthView::initUI);
}

// The countdown is stopped along with the release of the nodes that its callback writes to.
// Clearing _data and _stencil also makes checkTimer and setEffect return early.
void RoleRebirthView::closeViewCallBack() {
    _effect_m.reset();
    _effect_t.reset();
    _effect.reset();
    _countdown.stop();
    _showNode.reset();
    _richText = {};
    _stencil = {};
    _data.reset();
}

// The stencil's present height, or 0 while the page is closed.
float RoleRebirthView::fillScale() const {
    return _stencil ? _stencil->getScale().y : 0;
}

// Runs at opening and again for every role state, so each part first removes what the previous run
// left: the countdown, the rich text, the title effect and the role's figure.
void RoleRebirthView::initUI(const proto::U20709& record) {
    _data = record;
    // Step 0 is a role that has not been reborn, and it has no badge.
    const bool hasStep = record.step > 0;
    setVisible("stepNode", hasStep);
    if (hasStep) util::Tools::setStepBadge(node("stageNum"), record.step);
    setText("text_exp", std::to_string(record.exp));

    const engine::Color color = record.count == 0 ? kRed : kGreen;
    for (const std::string_view name : {"free_text_count", "vip_text_count_1", "vip_text_count_2", "text_time"})
        text(name).setTextColor(color);
    showCounts(record);

    // Stopped before the branch, so that an old countdown neither runs beside a new one nor keeps
    // writing once the count is 0.
    _countdown.stop();
    if (record.count > 0) {
        _countdown.toServerTime(record.exp_ts, guard([this](int64_t remaining) {
                                    checkTimer(remaining);
                                    setText("text_time", util::Tools::formatTime2(remaining, {.padded = true}));
                                    setEffect(remaining);
                                }));
    } else {
        // No countdown runs without a collection left, so the final look is set by hand: a zero
        // clock, shown even if checkTimer had hidden it, and a full fill, since setEffect(0) gives
        // a share of 1.
        setText("text_time", util::Tools::formatTime2(0, {.padded = true}));
        setVisible("text_time", true);
        setVisible("text_time_0", false);
        setEffect(0);
    }
    // Set here for both branches, because a record with no count never reaches checkTimer.
    button("receiveButton").setEnabled(ready(record));

    showPreview(record);
    showCondition(record);

    // The old figure is dropped before a new one is made on the same node, otherwise they would
    // pile up with each record.
    ShowTemplate::drop(_showNode);
    _showNode = engine::make<ShowTemplate>(node("showNode"));
    if (MainRoleVo::instance) _showNode->setData(Look::of(*MainRoleVo::instance));
    _showNode->setmountVisible(false);
}

// Exactly one of three looks shows: the plain count, the split count of a role with the privilege,
// or text_time_0_0 when nothing is left.
void RoleRebirthView::showCounts(const proto::U20709& record) {
    const bool left = record.count > 0;
    const bool privilege = hasPrivilege();
    setVisible("freeNode", left && !privilege);
    setVisible("vipNode", left && privilege);
    // Removed ahead of the early returns, so a change to no count or to the privilege leaves no
    // old rich text behind.
    if (_richText) _richText->removeFromParent();
    _richText = {};
    setVisible("text_time_0_0", !left);
    if (!left) return;
    const int64_t paid = config::LevStepData.DATA4.exp_count_gold.value;
    if (privilege) {
        // Splits the count into the part above the table's figure and the rest: with a figure of
        // 2, a count of 5 shows 3 and 2, and a count of 1 shows 0 and 1. The two numbers add up to
        // the count.
        const int64_t free = std::max<int64_t>(0, record.count - paid);
        setText("vip_text_count_1", std::to_string(free));
        setText("vip_text_count_2", std::to_string(record.count - free));
        return;
    }
    setText("free_text_count", std::to_string(record.count));
    const auto converted =
        util::Tools::ConvertTextToRichText(text("free_text_2"), config::formatText(_freeTemplate, {paid}));
    // Kept so that the next record can take it off the page.
    if (converted.richText) _richText = *converted.richText;
}

// Called by the countdown with the seconds left. At 0 the clock gives way to text_time_0.
void RoleRebirthView::checkTimer(int64_t remaining) {
    if (!getRoot() || !_data) return;
    setVisible("text_time", remaining != 0);
    setVisible("text_time_0", remaining == 0);
    // Judged by the record and the server's time rather than by the seconds left, so the button
    // and its dot agree with the test in initUI.
    const bool canCollect = ready(*_data);
    button("receiveButton").setEnabled(canCollect);
    util::Tools::addRedPoint(node("receiveButton"), canCollect);
}

void RoleRebirthView::setEffect(int64_t remaining) {
    if (!_stencil) return;
    // With an interval of 600 seconds, 150 left give a share of 0.75 and three quarters of the
    // stencil's height, while 15 left give 0.975 and the wide scale. An interval of 0 counts as
    // finished, which avoids a division by zero.
    const double interval = config::LevStepData.DATA4.exp_intv.value;
    const double share = interval > 0 ? (interval - static_cast<double>(remaining)) / interval : 1;
    // Past the threshold the mask takes its wide scale, which uncovers the whole effect.
    _stencil->setScaleY(share > kFullShare ? _stencilScale.x
                                           : _stencilScale.y * static_cast<float>(std::clamp(share, 0.0, 1.0)));
}

// Previews the step after the present one, held at the last: a role at step 9 or 10 sees step 10,
// and text_max replaces text_info only at 10.
void RoleRebirthView::showPreview(const proto::U20709& record) {
    const int step = std::min<int>(record.step + 1, RebirthModel::kMaxRoleStep);
    const config::RebirthStep* row = config::LevStepData.DATA3.find(step);

    // Cleared first, so that a step without a row or a title effect does not keep the previous
    // title.
    _effect.reset();
    if (row) {
        if (const std::optional<int> effect = TitleCtrl::GetTitleEffectById(row->title_id))
            _effect = EffectCtl::playUiEff(*effect, node("titleNode"), {}, kTitleZ);
    }
    nested<CommonPower>("power").setNum(row ? util::Tools::calcPower(row->attr) : 0);

    // All lines are hidden before filling, so a step with fewer attributes does not show leftovers
    // from the last one.
    for (int i = 1; i <= kAttrLines; ++i) {
        setVisible(fmt::format("text_name_{}", i), false);
        setVisible(fmt::format("text_value_{}", i), false);
    }
    if (row) {
        int line = 0;
        for (const util::SortedAttr& attr : util::Tools::sortAttr(row->attr)) {
            // Attributes beyond the third in sorted order are left out.
            if (++line > kAttrLines) break;
            const std::string name = fmt::format("text_name_{}", line);
            const std::string value = fmt::format("text_value_{}", line);
            setText(name, util::Tools::getSpaceName(attr.name));
            setText(value, std::to_string(attr.value));
            setVisible(name, true);
            setVisible(value, true);
        }
    }
    const bool atTop = record.step >= RebirthModel::kMaxRoleStep;
    setText("text_info", row ? row->open_desc : std::string());
    setVisible("text_info", !atTop);
    setVisible("text_max", atTop);
}

void RoleRebirthView::showCondition(const proto::U20709& record) {
    setText("text_level", util::Tools::convertStepLev(rebirthRoleLevel()));
    // Reads the row of the present step, not of the next one as the preview does: that row holds
    // the dungeon which leads onward, and rebirthButtonOnClick enters the same one. A missing
    // level gives 0 and counts as met.
    const int cond = RebirthModel::rebirthLevel(record.step);
    const bool met = cond <= rebirthRoleLevel();
    if (RebirthModel::hasRebirthLevel(record.step)) {
        // The layout has one label for a met level and one for an unmet level. A needed level of
        // 305 against a role of 300 fills and shows text_need_level_1 and hides the other.
        const char* shown = met ? "text_need_level_0" : "text_need_level_1";
        const char* hidden = met ? "text_need_level_1" : "text_need_level_0";
        setVisible(hidden, false);
        setText(shown, config::formatText(_needTemplate, {util::Tools::convertStepLev(cond)}));
        setVisible(shown, true);
    }
    button("rebirthButton").setEnabled(met);
    util::Tools::addRedPoint(node("rebirthButton"), met);
    setVisible("canNode", record.step < RebirthModel::kMaxRoleStep);
}

void RoleRebirthView::receiveButtonOnClick() {
    // The dot goes at once, without waiting for the answer; a later checkTimer puts it back if the
    // collection is still ready.
    util::Tools::addRedPoint(node("receiveButton"), false);
    RebirthCtrl::instance->sendReceieExp(1);
}

// Does nothing before the first record, or for a step that the table does not have.
void RoleRebirthView::rebirthButtonOnClick() {
    if (!_data) return;
    const config::RebirthStep* row = config::LevStepData.DATA3.find(_data->step);
    if (!row) return;
    FuBenMainCtrl::instance->enterFuben(FubenRecord{.id = row->dun_id, .type = config::kRebirthDungeon},
                                        row->dun_id != kStayingDungeon);
}

void RoleRebirthView::goButtonOnClick() {
    StrongerCtrl::instance->showView(kStrongerGroup);
}

}  // namespace game
