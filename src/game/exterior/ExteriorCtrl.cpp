/*
 * Stores the growth lines' reports in `_model`, runs the advancing of the line on screen, `_tab`,
 * and tells the game which red dots to show. An advance starts in `grow`, is held by `_isGrow`
 * until its reply, and may first wait for a purchase that `_buyItem` remembers. In automatic mode
 * a blessing reply arms the timer for the next advance, and a step report for the open screen ends
 * the run. Bag changes do not work the dots out at once but book a single check for the next
 * frame.
 */
#include "game/exterior/ExteriorCtrl.h"

#include <algorithm>

#include "data/cfg/GrownGodData.h"
#include "data/cfg/ItemData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "game/amber/AmberCtrl.h"
#include "game/amber/AmberEvent.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/BagEvent.h"
#include "game/bag/ItemHooks.h"
#include "game/base/Hud.h"
#include "game/common/LineSteps.h"
#include "game/exterior/AdvancedSuccessView.h"
#include "game/exterior/ExitPanel.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/exterior/ExteriorView.h"
#include "game/exterior/LineHost.h"
#include "game/exterior/UseDanPanel.h"
#include "game/fight/FightCtrl.h"
#include "game/fight/SkillEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/godbook/GodBookCtrl.h"
#include "game/godbook/GodBookEvent.h"
#include "game/main/HudRegistration.h"
#include "game/main/PreviewModel.h"
#include "game/notice/NoticeTipCtrl.h"
#include "game/shop/ShopEvent.h"

namespace game {
namespace {

// The character window makes this controller; before that no line has been reported.
const LineStepsRegistration kLineSteps([](int line) -> std::optional<int> {
    const ExteriorCtrl* lines = ExteriorCtrl::instance.get();
    const GrownInfo* info = lines ? lines->getGrownInfo(line) : nullptr;
    return info ? std::optional(info->step) : std::nullopt;
});

const ItemConditionRegistration kGrownStepCondition("grown_step", [](const config::Condition& condition) {
    return ExteriorCtrl::instance->hasReached(condition);
});

// The line is captured by value, because the callbacks are kept in the registration long after
// this call returns.
FuncOperations lineEntry(int line) {
    return {.button = FuncButton::MenuOrSwitch,
            .openView = [line](const Value&) { LineHosts::openOn(line); },
            .checkRedPoint = [line] { ExteriorCtrl::instance->checkRedPoint(line); },
            .getAllPower = [line](const Value&) { return ExteriorCtrl::instance->getAllPower(line); }};
}

// The seven advancement lines share the button of "fun_open_grown", which opens the first of them.
const FuncOpenRegistration kLines[] = {
    {"fun_open_grown", lineEntry(1)},      {"fun_open_steed_c", lineEntry(1)},
    {"fun_open_weapon_c", lineEntry(2)},   {"fun_open_wing_c", lineEntry(3)},
    {"fun_open_pet_c", lineEntry(4)},      {"fun_open_pet_weapon_c", lineEntry(5)},
    {"fun_open_pet_wing_c", lineEntry(6)}, {"fun_open_dragon_soul_c", lineEntry(7)},
};

constexpr std::string_view kGrownStep = "grown_step";
constexpr std::string_view kStrongType = "ExteriorGrown";
/// The next-unlock preview stands a line's look at its step.
const GrownLookSkinRegistration kPreviewSkin(&ExteriorCtrl::getSkin);
/// The become-stronger list opens an advancement line's page.
const StrongTargetRegistration kGrownTarget(kStrongType,
                                            [](const StrongEntry& entry) { LineHosts::openOn(entry.value.asInt()); });
/// A slot whose worn piece a bag piece beats is told from an empty one by this much.
constexpr int kBetterPieceCode = 10;
constexpr int kFirstPieceType = 200;  ///< Slot k takes item type 199 + k.
constexpr int kSlotCount = 3;

bool isLineStep(const config::Condition& condition, int line, int step) {
    return condition.label == kGrownStep && condition.target == line && condition.target_value <= step;
}

// No cost counts as not held, so a row without one raises no dot.
bool holds(const std::optional<config::ItemAmount>& cost) {
    return cost && BagCtrl::instance->getItemNum(cost->base_id) >= cost->num;
}

// Adds up just the attributes marked as equipment attributes; the piece's other extra attributes
// do not count in the comparison.
int64_t piecePower(const std::vector<proto::ItemAttr>& exattr) {
    int64_t power = 0;
    for (const proto::ItemAttr& attr : exattr) {
        if (attr.type == config::EXATTR_EQUIP_ATTR) power += getAttrPower(attr);
    }
    return power;
}

bool advanceDot(const GrownLine& line, int step) {
    const config::GrownStep* row = line.step(step);
    const config::GrownBlessing* blessing = line.blessing(step);
    // A step whose blessing runs out at a set time gets no dot, even when the bag covers its cost.
    return row && blessing && blessing->sec == 0 && holds(firstCost(row->loss));
}

// Gives the numbers, from 1, of the skill groups that can be raised now.
std::vector<int> skillDots(const GrownLine& line, int step) {
    std::vector<int> groups;
    const auto& known = FightCtrl::instance->getSkillList();
    int index = 0;
    for (const std::vector<config::GrownSkillLevel>& group : line.skills()) {
        // Counted before the empty test, so an empty group still takes its number and the later
        // groups keep theirs.
        ++index;
        if (group.empty()) continue;
        // A group is matched to the player's skills by the id of its first level.
        const auto held = std::ranges::find(known, group.front().id, &FightCtrl::Skill::id);
        const int lev = held == known.end() ? 0 : held->lev;
        // A skill that is not learned and one at its last level are both left out. The test also
        // keeps the index below within the group.
        if (lev <= 0 || lev >= std::ssize(group)) continue;
        // The row of the level held decides about the next one: level 2 of 5 reads index 1.
        const config::GrownSkillLevel& row = group[static_cast<size_t>(lev) - 1];
        // One met condition on this line's step is enough, and conditions of other kinds are not
        // weighed; a row without a step condition gives no dot.
        const bool reached = std::ranges::any_of(
            row.conds, [&](const config::Condition& condition) { return isLineStep(condition, line.number, step); });
        if (reached && holds(firstCost(row.loss))) groups.push_back(index);
    }
    return groups;
}

std::vector<int> equipDots(int line, int step) {
    std::vector<int> codes;
    const proto::U16019* worn = BagCtrl::instance->model().getExteriorEquipedItem(line);
    if (!worn || worn->items.empty()) return codes;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto piece = std::ranges::find(worn->items, slot, &proto::ItemEntry::pos);
        // An empty slot weighs 0, so a fitting piece with any power above 0 beats it.
        const int64_t wornPower = piece == worn->items.end() ? 0 : piecePower(piece->exattr);
        for (const ItemRecord& candidate : BagCtrl::instance->model().getExteriorEquip(kFirstPieceType - 1 + slot)) {
            const config::Conditions& needs = candidate.row().condition;
            // Here all the conditions must be steps of this line that are reached. A piece without
            // conditions fits, and one with a condition of another kind does not.
            const bool fits = std::ranges::all_of(
                needs, [&](const config::Condition& condition) { return isLineStep(condition, line, step); });
            if (!fits || piecePower(candidate.exattr) <= wornPower) continue;
            // For slot 2 the code is 2 when the worn power is 0 and 12 when a worn piece is
            // beaten.
            codes.push_back(wornPower > 0 ? slot + kBetterPieceCode : slot);
            // One better piece settles the slot, so it adds at most one code.
            break;
        }
    }
    return codes;
}

void addFirstCost(std::unordered_set<int>& ids, const config::Losses& losses) {
    if (const auto cost = firstCost(losses)) ids.insert(cost->base_id);
}

/// Every item whose count some red dot of the lines weighs: the advances', the skills', the feeding items and the
/// add-ons' costs. Appearance pieces are told by their type.
std::unordered_set<int> dotItems() {
    std::unordered_set<int> ids;
    for (const auto& [number, row] : config::GGrownData.DATA1) {
        const auto line = findGrownLine(number);
        if (!line) continue;
        ids.insert(row.zz_id);
        ids.insert(row.cz_id);
        for (const auto& [step, stepRow] : *line->parts.steps) addFirstCost(ids, stepRow.loss);
        for (const auto& group : line->skills()) {
            for (const config::GrownSkillLevel& level : group) addFirstCost(ids, level.loss);
        }
    }
    for (const auto& [key, level] : config::GrownGodData.DATA2) addFirstCost(ids, level.loss);
    for (const auto& [key, level] : config::GrownGodData.DATA3) addFirstCost(ids, level.loss);
    return ids;
}

// The dots carry how many of the item the bag holds, not how many may still be used: with a limit
// of 10, 9 used and 4 in the bag the value is 4. A limit of 0 or one already reached gives no dot.
FeedingDots feedingDots(const GrownLine& line, const GrownInfo& info) {
    FeedingDots dots;
    const config::GrownStep* row = line.step(info.step);
    if (!row) return dots;
    const int64_t cz = BagCtrl::instance->getItemNum(line.row->cz_id);
    const int64_t zz = BagCtrl::instance->getItemNum(line.row->zz_id);
    if (row->cz_num > 0 && info.cz_num < row->cz_num && cz > 0) dots.cz = cz;
    if (row->zz_num > 0 && info.zz_num < row->zz_num && zz > 0) dots.zz = zz;
    return dots;
}

}  // namespace

void ExteriorCtrl::init() {
    registerGameNetCallback(&ExteriorCtrl::onLoadGrownInfo);
    registerGameNetCallback(&ExteriorCtrl::onLoadBlessingInfo);
    registerGameNetCallback(&ExteriorCtrl::onSwitchSkin);
    registerGameNetCallback(&ExteriorCtrl::onSkillUpgrade);
    listen(ShopEvent::AUTO_BUY_RESULT, &ExteriorCtrl::autoBuySuccess);
    listen(ShopEvent::BUY_FAIL, &ExteriorCtrl::resetAutoButton);
    listen(SkillEvent::SKILL_UPDATE, &ExteriorCtrl::updateSkill);
    listen(BagEvent::EXTERIOR_EQUIP_LIST, &ExteriorCtrl::updateEquipInfo);
    listen(GodBookEvent::RES_LEV, &ExteriorCtrl::updateFurnace);
    listen(AmberEvent::UPDATE_INFO, [this] {
        updateFurnace();
        checkDotsSoon();
    });
    // The ids come from the config tables and not from the player's state, so one gathering serves
    // all later bag events.
    _dotItems = dotItems();
    listen(BagEvent::ITEM_INITED, &ExteriorCtrl::checkDotsSoon);
    for (const auto* change : {&BagEvent::ADD_ITEM, &BagEvent::UPDATE_ITEM, &BagEvent::REMOVE_ITEM}) {
        listen(*change, &ExteriorCtrl::onBagChange);
    }
}

void ExteriorCtrl::clean() {
    _tab = 0;
    // The booked check is dropped, or it would run on the emptied model.
    if (const sys::TimerId pending = std::exchange(_dotsPending, 0)) removeTimer(pending);
    _model.clean();
}

// The advancement screen

bool ExteriorCtrl::isScreenOpen() const {
    const BaseView* screen = _screen.get();
    return screen && !screen->isClose();
}

// Stricter than `isScreenOpen`, which is content with a screen that is not closed: this one must
// be open and visible too.
bool ExteriorCtrl::isScreenShown() const {
    const BaseView* screen = _screen.get();
    return screen && screen->isOpen() && screen->root().isVisible();
}

bool ExteriorCtrl::isAutoBuyTicked() const {
    const ExteriorView* screen = shown<ExteriorView>();
    return screen && screen->getCheckBoxState();
}

// The line is set here and in the model before the screen opens, so what the opening screen asks
// of either already concerns that line. `_screen` is what the two tests above look at from then
// on.
void ExteriorCtrl::openView(int line) {
    _tab = line;
    _model.setType(line);
    ExteriorView& screen = view<ExteriorView>();
    _screen = screen;
    LineHosts::showPage(screen);
    screen.open(line);
}

void ExteriorCtrl::closeView() {
    stopAutoGrow();
    _model.close();
}

void ExteriorCtrl::showExitPanel() {
    // The warning is for a blessing with an expiry time; otherwise the host hides without a
    // question.
    if (_model.getData().e_sec > 0) return addView<ExteriorExitPanel>().open();
    LineHosts::hide();
}

engine::Node* ExteriorCtrl::getNode(std::string_view name) const {
    const BaseView* screen = _screen.get();
    return screen && screen->isOpen() ? screen->getNodeByName(name) : nullptr;
}

void ExteriorCtrl::grownDan() {
    const ExteriorStepData& data = _model.getData();
    // Before the line's data is built its limits are not known, and a limit of 0 means that the
    // step takes none of these items.
    if (!data.isBuilt() || data.max_cz_num <= 0) return;
    addView<UseDanPanel>().open(
        {.itemId = _model.getCZId(), .type = _tab, .used = data.cz_num, .max = data.max_cz_num});
}

void ExteriorCtrl::qualifiedDan() {
    const ExteriorStepData& data = _model.getData();
    if (!data.isBuilt() || data.max_zz_num <= 0) return;
    addView<UseDanPanel>().open(
        {.itemId = _model.getZZId(), .type = _tab, .used = data.zz_num, .max = data.max_zz_num});
}

void ExteriorCtrl::showSuccess(const AdvanceSuccessData& success) {
    addView<AdvancedSuccessView>().open(success);
}

// Advancing

void ExteriorCtrl::grow(bool manual) {
    // A press during an automatic run is ignored, so it cannot slip an extra advance between the
    // spaced ones.
    if (manual && _autoGrow) return;
    if (_isGrow) return;
    // Raised before anything is sent or bought, so a second call does nothing until a reply or
    // `stopAutoGrow` lowers it.
    _isGrow = true;
    if (_model.checkGrow()) return sendGrow();

    // Marks the purchase as this controller's own; `autoBuySuccess` and `resetAutoButton` act only
    // while it is set.
    _buyItem = _model.getGrowItemInfo();
    // At the top step there is nothing to buy, and nothing more to send until the line's next report.
    if (!_buyItem) return;
    // With the box ticked the advance stays pending: the shop's result leads on to `sendGrow`, and
    // a failure to `resetAutoButton`.
    if (isAutoBuyTicked()) return ShopCtrl::instance->quickAutoPurchase(*_buyItem);
    ShopCtrl::instance->quickPurchase(*_buyItem, _tab);
    // Without the box the run ends here and the button is free again. This has to follow the
    // purchase call, because it empties `_buyItem`.
    resetAutoButton();
}

bool ExteriorCtrl::autoGrow() {
    _autoGrow = !_autoGrow;
    if (!_autoGrow) {
        // An advance that is on its way still holds the button until its reply.
        cancelSpacing();
        return false;
    }
    // The spacing is measured from this start, so it has to be noted before the first advance goes
    // out.
    _debugTime = engine::Clock::instance->monotonicSeconds();
    grow();
    // Read again instead of returning true: `grow` may have ended the run already when the cost
    // was not covered.
    return _autoGrow;
}

void ExteriorCtrl::autoBuySuccess() {
    // The exchange takes the pending purchase away as it tests it, so a result that belongs to
    // another purchase or comes twice sends no advance.
    if (!std::exchange(_buyItem, std::nullopt)) return;
    sendGrow();
}

void ExteriorCtrl::resetAutoButton() {
    if (!std::exchange(_buyItem, std::nullopt)) return;
    stopAutoGrow();
    sys::fire(ExteriorEvent::RESET_AUTON_BUTTON);
}

// Ends the run and also forgets an advance or a purchase that is still pending, so the next press
// starts afresh.
void ExteriorCtrl::stopAutoGrow() {
    _autoGrow = false;
    _isGrow = false;
    _buyItem.reset();
    cancelSpacing();
}

void ExteriorCtrl::cancelSpacing() {
    _debugTime.reset();
    // The id is set to 0 as it is taken, so a second call finds no timer to remove.
    if (const sys::TimerId pending = std::exchange(_delayTime, 0)) removeTimer(pending);
}

void ExteriorCtrl::onGrowDelay() {
    // The timer that calls this has just fired, so its id must not be left for `cancelSpacing` to
    // remove.
    _delayTime = 0;
    if (!_autoGrow) return;
    // A frame that stalled before the timer was armed may have counted towards it: the clock has the last word.
    const double now = engine::Clock::instance->monotonicSeconds();
    // Without a noted start the elapsed time counts as one full spacing, which leaves 0 and lets
    // the advance go at once.
    const double left = kAutoGrowSpacing - (now - _debugTime.value_or(now - kAutoGrowSpacing));
    // A remainder within the tolerance is not worth another timer. A larger one is waited out in
    // full: 0.2 seconds left arms 200 milliseconds.
    if (left > kSpacingTolerance) {
        _delayTime = addTimer(left * 1000, &ExteriorCtrl::onGrowDelay);
        return;
    }
    // The next spacing runs from this advance, not from its reply.
    _debugTime = now;
    grow();
}

// What other features ask

bool ExteriorCtrl::hasReached(const config::Condition& grownStep) const {
    const GrownInfo* info = getGrownInfo(grownStep.target);
    // A line that has not been reported yet counts as not reached, whatever step is asked.
    return info && info->step >= grownStep.target_value;
}

int ExteriorCtrl::getSkin(int line, int grade) {
    const auto found = findGrownLine(line);
    const config::GrownStep* row = found ? found->step(grade) : nullptr;
    // An unknown line or step gives 0 for the skin.
    return row ? row->skin : 0;
}

void ExteriorCtrl::checkRedPoint(int line) {
    const GrownInfo* info = getGrownInfo(line);
    const auto grown = findGrownLine(line);
    // A line that is not reported, not known or not open fires no event, so the dots that were
    // last told for it stay as they are.
    if (!info || !grown || !isGrownLineOpen(line)) return;

    const bool advance = advanceDot(*grown, info->step);
    const std::vector<int> skills = skillDots(*grown, info->step);
    const std::vector<int> equip = equipDots(line, info->step);
    const FeedingDots feeding = feedingDots(*grown, *info);
    const bool godBook = GodBookCtrl::instance->can(line);
    const bool amber = AmberCtrl::instance->canAmber(line);
    // Amber lights the line's own dot but is kept out of this value, which decides whether the
    // become-stronger list shows its button.
    const bool improvable = advance || !skills.empty() || !equip.empty() || feeding.any() || godBook;
    const bool any = improvable || amber;

    // The events go out when there is no dot too, because that is how a dot shown earlier is
    // cleared.
    sys::fire(ExteriorEvent::GROWN_BUTTON_RED_POINT, line, advance);
    sys::fire(ExteriorEvent::SKILL_RED_POINT, line, skills);
    sys::fire(ExteriorEvent::EQUIP_RED_POINT, line, equip);
    sys::fire(ExteriorEvent::DAN_RED_POINT, line, feeding);
    sys::fire(ExteriorEvent::EXTERIOR_RED_POINT, line, any);
    sys::fire(MainEvent::EXTERIOR_RED_POINT, line, any);
    sys::fire(ExteriorEvent::GOD_BOOK_RED_POINT, line, godBook);
    sys::fire(ExteriorEvent::AMBER_RED_POINT, line, amber);
    sys::fire(MainEvent::SET_STRONG_LIST,
              StrongEntry{.type = std::string(kStrongType), .value = line, .showBtn = improvable});
}

void ExteriorCtrl::checkAllRedPoint() {
    for (const auto& [line, info] : _model.getALLGrownInfo()) checkRedPoint(line);
}

void ExteriorCtrl::onBagChange(const ItemInfo& change) {
    const config::ItemRow* row = config::ItemData.DATA1.find(change.base_id);
    // Appearance pieces are the item types 200 to 202, one for each slot; any of them may beat a
    // worn piece, so they are not listed by id.
    const bool isPiece = row && row->group == config::ITEMTYPE_EXTERIOR && row->type >= kFirstPieceType &&
                         row->type < kFirstPieceType + kSlotCount;
    if (isPiece || _dotItems.contains(static_cast<int>(change.base_id))) checkDotsSoon();
}

void ExteriorCtrl::checkDotsSoon() {
    // A message that moves many stacks fires one event each; the dots are worked out once, in the next frame.
    if (_dotsPending) return;
    _dotsPending = addFrame(1, [this] {
        // Cleared before the check, so a change that arrives while the dots are being told can
        // book another frame.
        _dotsPending = 0;
        checkAllRedPoint();
    });
}

// Requests

void ExteriorCtrl::sendGetGrownInfo(int line) {
    sendGameNetProto(proto::P11000{.type = proto::fit(line)});
}

void ExteriorCtrl::sendGrow() {
    sendGameNetProto(proto::P11002{.type = proto::fit(_tab)});
}

void ExteriorCtrl::sendSwitchSkin(int skin) {
    sendGameNetProto(proto::P11005{.show_type = proto::fit(_tab), .skin_id = proto::fit(skin)});
}

void ExteriorCtrl::sendSkillUpgrade(int skillId) {
    sendGameNetProto(proto::P11007{.show_type = proto::fit(_tab), .skill_id = proto::fit(skillId)});
}

void ExteriorCtrl::sendUnloadEquip(int pos) {
    sendGameNetProto(proto::P11011{.type = proto::fit(_tab), .pos = proto::fit(pos)});
}

// Replies

void ExteriorCtrl::onLoadGrownInfo(const proto::U11001& msg) {
    // Read before `initGrownInfo` takes in the report, since the popup needs the power from before
    // the step.
    const int64_t oldPower = _model.getAllPower(msg.type);
    sys::fire(ExteriorEvent::GROWNUP_INFO, GrownUpInfo{.type = msg.type,
                                                       .step = msg.step,
                                                       .name = msg.name,
                                                       .status = msg.status,
                                                       .zz_num = msg.zz_num,
                                                       .cz_num = msg.cz_num,
                                                       .skin_id = msg.skin_id});
    const GrownInfo* before = getGrownInfo(msg.type);
    // The stored step has to be compared before it is replaced. A line's first report has no
    // stored step and so is not taken for a rise.
    const bool rose = before && before->step < msg.step;
    _model.initGrownInfo(msg);
    if (rose) {
        sys::fire(ExteriorEvent::ADVANCED_UI, msg);
        // Follows `initGrownInfo`, because an item's `grown_step` condition is answered from the
        // stored step and would otherwise see the old one.
        offerQuickUse(msg.type);
    }
    if (!_model.getData().isBuilt()) sendGameNetProto(proto::P11020{.type = msg.type});
    if (!isScreenOpen()) {
        // With the screen closed the popup is built from the report and the old power, and the
        // rest of this method, which serves the open screen, is skipped.
        if (rose) showSuccess(_model.generateUpgradeData(msg, oldPower));
        return;
    }
    if (!_model.getData().isBuilt()) sendGameNetProto(proto::P16018{.type = proto::fit(_tab)});
    // A step report ends the automatic run even if the player did not stop it, and the event lets
    // the button follow.
    stopAutoGrow();
    sys::fire(ExteriorEvent::RESET_AUTON_BUTTON);
    _model.initData(msg);
    checkRedPoint(_tab);
}

void ExteriorCtrl::onLoadBlessingInfo(const proto::U11021& msg) {
    _model.initBlessingInfo(msg);
    // The record is stored in any case; a screen that is hidden or not fully open gets no redraw,
    // and the run is not carried on.
    if (!isScreenShown()) return;
    // The reply has come, so the next advance may be sent; `grow` would turn the timer's call away
    // otherwise.
    _isGrow = false;
    if (_autoGrow) {
        // Spaced on the monotonic clock, which neither a slow frame nor busy workers bend.
        const double since = engine::Clock::instance->monotonicSeconds() - _debugTime.value_or(0);
        // Waits just the rest of the spacing: a reply that took longer than the whole spacing
        // gives 0 rather than a negative time.
        const double wait = std::max(kAutoGrowSpacing - since, 0.0);
        _delayTime = addTimer(wait * 1000, &ExteriorCtrl::onGrowDelay);
    }
    _model.initBlessingData(msg);
    checkRedPoint(_tab);
}

void ExteriorCtrl::onSwitchSkin(const proto::U11006& msg) {
    if (isScreenOpen()) _model.setSkin(msg);
}

void ExteriorCtrl::onSkillUpgrade(const proto::U11008&) {
    if (!isScreenOpen()) return;
    sys::fire(ExteriorEvent::RESET_SKILL_UPGRADE_SUCCESS, _model.getData());
    checkRedPoint(_tab);
}

void ExteriorCtrl::updateEquipInfo(const proto::U16019& record) {
    // While a line is chosen, records of other lines are passed over; with `_tab` at 0 no line is
    // chosen and any record is taken.
    if ((_tab != 0 && record.type != _tab) || !isScreenOpen()) return;
    _model.initEquipData(record);
    checkRedPoint(_tab);
}

void ExteriorCtrl::updateSkill() {
    _model.updateSkill();
}

void ExteriorCtrl::updateFurnace() {
    if (isScreenOpen()) _model.updateFurnace();
}

// Offers the line's listed items that can be used at the new step. An item needs a stack in the
// bag, a use in its table row and a count above 0, and the stack held must meet the use's
// conditions; an item that fails is skipped and the others are still offered.
void ExteriorCtrl::offerQuickUse(int line) {
    const config::GrownLineRow* row = config::GGrownData.DATA1.find(line);
    if (!row) return;
    for (const int id : row->zs_id) {
        const ItemRecord* held = BagCtrl::instance->getItem(id);
        const config::ItemRow* item = config::ItemData.DATA1.find(id);
        if (!held || !item || !item->use || BagCtrl::instance->getItemNum(id) <= 0) continue;
        if (!BagCtrl::checkCondition(*item->use, *held)) continue;
        // Each item that passes gets a prompt of its own in the queue, with the record of the
        // stack held.
        NoticeTipCtrl::instance->addCommandQueue({.type = PromptType::ITEM, .value = id, .info = ItemInfo(*held)});
    }
}

}  // namespace game
