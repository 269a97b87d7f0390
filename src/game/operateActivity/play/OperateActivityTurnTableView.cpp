/*
 * Draws the wheel's prizes, prices, records and pool from the operated events' model, and takes a
 * single turn through two states. Sending the turn starts a wait, held in _answerWait; the answer
 * ends the wait and starts a spin, marked by _spinning; the call that closes the spin names the
 * prize and gives the button back. A result screen or a timer can also end the wait without a
 * spin. On opening, the list must exist before setData fills it, and setData must run before the
 * steps that use _act_id.
 */
#include "game/operateActivity/play/OperateActivityTurnTableView.h"

#include <cmath>

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/base/Notices.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/common/SettlementEvent.h"
#include "game/notice/NoticeCtrl.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/play/TurnTableTexts.h"
#include "game/operateActivity/treasure/OperateTreasureCtrl.h"
#include "game/settlement/SettlementTexts.h"
#include "game/tips/TipCtrl.h"
#include "util/ColorTools.h"
#include "util/tools/RedPoint.h"
#include "util/tools/TimeText.h"
#include "util/tools/ToolTexts.h"

namespace game {
namespace {

constexpr int kShownLines = 10;
constexpr std::string_view kNoTurns = "暂无转盘记录";
constexpr double kPoolMs = 5000;
constexpr float kFullTurn = 360;
// Added to every spin so that the pointer never turns back. A slot's angle is 36 to 360 and the
// rest before it 0 to 324, so a spin covers 1080 + 36 - 324 = 792 to 1080 + 360 - 0 = 1440
// degrees.
constexpr float kFullTurns = 3 * kFullTurn;
/// The spin lasts one of these many whole seconds, drawn at random.
constexpr int kShortestSpin = 2;
constexpr int kLongestSpin = 3;
constexpr float kEaseRate = 5;
constexpr int kSpinTag = 1;

const OperateActivityModel& model() {
    return OperateActivityCtrl::instance->model();
}

const config::ItemRow* itemRow(uint32_t baseId) {
    return config::ItemData.DATA1.find(static_cast<int>(baseId));
}

/// The price that a turn takes now, and whether the key items pay it; every copy in the bag counts.
std::pair<const proto::ActItem*, bool> operateActivityTurnTableViewPriceOf(const std::vector<proto::ActItem>& keys,
                                                                           const std::vector<proto::ActItem>& losses) {
    // Key items pay only when they cover the whole price. With 3 held of 10 asked, the price comes
    // from the losses and the flag is false, so the button gets no red dot.
    const proto::ActItem* key = firstOf(keys);
    if (key && heldOf(*key, true) >= key->quantity) return {key, true};
    return {firstOf(losses), false};
}

}  // namespace

// A line of the record ---------------------------------------------------------------------------------------------

void TurnTableRecordItemView::init() {
    _uiPath = "src/data/ui/operateActivity/TurnTableRecordItemUI";
}

void TurnTableRecordItemView::reset(TurnTableLine line) {
    _param = std::move(line);
    const TurnTableLine& shown = _param;
    // A turn without a prize, or with an item that the table lacks, still makes a line: the count
    // is then 0 or the name empty.
    const config::ItemRow* row = shown.gain ? itemRow(shown.gain->base_id) : nullptr;
    setText("recordText",
            config::lang.format(TurnTableTexts::kRecordLine, util::Tools::formatDate("%H:%M", shown.time), shown.name,
                                shown.rank, shown.gain ? shown.gain->quantity : 0, row ? row->name : std::string()));
}

// The window -------------------------------------------------------------------------------------------------------

void OperateActivityTurnTableView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateActivityTurnTableUI";
    ignore("blockTouch");
    on("onSendOne", &OperateActivityTurnTableView::onSendOne);
    // Ten turns pass no callback, so they start no wait: the button stays enabled and the notices
    // stay visible.
    on("onSendTen", [this] { OperateTreasureCtrl::instance->requestTreasure(_act_id, proto::P30818::kTen, true); });
    on("onGuiZe", [] {
        const std::string* rules = config::lang.find(TurnTableTexts::kRules);
        TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], rules ? *rules : std::string());
    });
    on("closeButtonOnClick", [this] { close(); });
}

void OperateActivityTurnTableView::openViewCallBack() {
    _zhenAngle = 0;
    _spinning = false;
    _answerWait.reset();
    // The list has to be built before setData, which fills it at once with the record that the
    // model already holds.
    _lines = util::Tools::listViewOptimize<TurnTableRecordItemView>(get<engine::ListView>("recordList"), kShownLines);
    _lines->setEmptyHint(kNoTurns);
    setData();
    listen(OperateActivityEvent::SYNC_TREASURE_HIS, &OperateActivityTurnTableView::onHisRecord);
    listen(OperateActivityEvent::TURN_TABLE_PLAY, &OperateActivityTurnTableView::runTurnTable);
    listen(SettlementEvent::OPEN_SETTLEMENT_VIEW, &OperateActivityTurnTableView::onResultScreen);
    listen(OperateActivityEvent::TURN_TABLE_NUM, &OperateActivityTurnTableView::updateNum);
    updateNum();
    // The end time and the pool's request both go by _act_id, which setData has just taken from
    // the description.
    setActTime();
    requestAwardPool();
}

void OperateActivityTurnTableView::closeViewCallBack() {
    // A spin stops with the window, and its prize is named nowhere. At a restart the notices have gone before it.
    if (NoticeCtrl::instance) NoticeCtrl::instance->setMsgVisible(true);
}

void OperateActivityTurnTableView::setData() {
    const proto::U30861& config = model().getTurnTableCfgData();
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto& cell = nested<GameItem>(fmt::format("FileNode_{}", slot));
        // Slots count from 1 and the prizes from 0. With 8 prizes, slots 9 and 10 are cleared, so
        // nothing stays in them from an earlier opening; prizes past the tenth are not shown.
        if (slot <= std::ssize(config.show_gain)) {
            cell.setData(ItemInfo(config.show_gain[slot - 1].base_id, config.show_gain[slot - 1].quantity,
                                  config.show_gain[slot - 1].bind));
        } else {
            cell.clearData();
        }
    }
    changeLanguage();
    _act_id = config.act_id;
    // Without an event there is no history to ask for. Otherwise the record at hand is drawn now,
    // and the answer to the request redraws it through SYNC_TREASURE_HIS.
    if (_act_id != 0) {
        OperateTreasureCtrl::instance->getTreasureHis(_act_id);
        onHisRecord();
    }
}

void OperateActivityTurnTableView::changeLanguage() {
    const proto::U30861& config = model().getTurnTableCfgData();
    const auto draw = [this](std::string_view label, std::string_view buttonName, const auto& price) {
        const auto [cost, byKey] = price;
        const config::ItemRow* row = cost ? itemRow(cost->base_id) : nullptr;
        setText(label,
                cost ? config::lang.format(SettlementTexts::kDrawCost, row ? row->name : std::string(), cost->quantity)
                     : std::string());
        util::Tools::addRedPoint(button(buttonName), byKey);
    };
    draw("oneCost", "btnOne", operateActivityTurnTableViewPriceOf(config.one_item, config.one_loss));
    draw("tenCost", "btnTen", operateActivityTurnTableViewPriceOf(config.ten_item, config.ten_loss));
}

void OperateActivityTurnTableView::onResultScreen(const SettlementRecord& record) {
    // Turns may have used up key items, so the prices and red dots are worked out again whichever
    // kind of result the screen shows.
    changeLanguage();
    // A single turn that brought more than one prize shows them there, and never spins.
    if (_answerWait && record.viewType == SettlementType::turnTable) stopWaiting();
}

// A single turn ----------------------------------------------------------------------------------------------------

void OperateActivityTurnTableView::onSendOne() {
    // Nothing waits before the turn has gone: a refused price check or a declined question leaves all as it was.
    OperateTreasureCtrl::instance->requestTreasure(_act_id, proto::P30818::kOnce, true,
                                                   guard(&OperateActivityTurnTableView::onOneSent));
}

void OperateActivityTurnTableView::onOneSent() {
    // The button stays disabled until endSpin or stopWaiting enables it. An answer, a matching
    // result screen, the timer and the window's closing each make the notices visible again, so a
    // new way out of the wait must do so too.
    button("btnOne").setEnabled(false);
    NoticeCtrl::instance->setMsgVisible(false);
    _answerWait = addTimer(kAnswerWaitMs, &OperateActivityTurnTableView::stopWaiting);
}

void OperateActivityTurnTableView::stopWaiting() {
    if (_answerWait) removeTimer(*_answerWait);
    _answerWait.reset();
    NoticeCtrl::instance->setMsgVisible(true);
    // A wait can overlap a spin: the timer gives the button back, the late answer starts a spin,
    // and the player presses again. If that second wait ends first, the button is left to the
    // running spin's endSpin.
    if (!_spinning) button("btnOne").setEnabled(true);
}

void OperateActivityTurnTableView::runTurnTable(const proto::U30819& result) {
    if (_answerWait) removeTimer(*_answerWait);
    _answerWait.reset();
    NoticeCtrl::instance->setMsgVisible(true);
    engine::Node& pointer = node("zhen");
    if (_spinning) {
        // A second result while one spins: the first stops where it was going.
        pointer.stopActionByTag(kSpinTag);
        // Stopping the action also drops its closing call, so the first result's prize is not
        // named. The pointer is put at its planned end and the rest angle set as that call would
        // have done, because the next turn is reckoned from it.
        pointer.setRotation(_spinEnd);
        _zhenAngle = std::fmod(_spinEnd, kFullTurn);
    }
    if (result.jifen < 1 || result.jifen > kSlots) {
        // A slot that the wheel lacks ends the spin at once.
        _spinning = false;
        return endSpin(result);
    }
    const float angle = kSlotAngles[result.jifen - 1];
    // From rest 0, slot 2 at 108 degrees gives a turn of 1188, which leaves a rest of 108. Slot 4
    // at 36 then gives 1080 + 36 - 108 = 1008, ending at 1116, whose remainder by 360 is 36. The
    // same slot twice gives exactly three full turns.
    const float turn = kFullTurns + angle - _zhenAngle;
    const int seconds = engine::Random::instance->between(kShortestSpin, kLongestSpin);
    _spinning = true;
    // The turn starts from the pointer's angle within its last full turn.
    _spinEnd = std::fmod(pointer.getRotation(), kFullTurn) + turn;
    using namespace engine::action;
    pointer.runAction(
        sequence(ease(engine::easing::inOut(kEaseRate), rotateBy(seconds, turn)), call(guard([this, result] {
                     // Runs seconds after the message was handled, which is why the result is
                     // captured by value. Slot 1 ends on a multiple of 360, so its rest angle
                     // becomes 0.
                     _zhenAngle = std::fmod(_spinEnd, kFullTurn);
                     _spinning = false;
                     endSpin(result);
                 }))),
        kSpinTag);
}

void OperateActivityTurnTableView::endSpin(const proto::U30819& result) {
    changeLanguage();
    if (!result.gain.empty()) {
        const proto::ActItem& prize = result.gain.front();
        // An item that the table lacks gives no notice, yet the button below still comes back.
        if (const config::ItemRow* row = itemRow(prize.base_id)) {
            showNotice(config::lang.format(CommonTexts::kPrizeNotice, util::ColorTools::GetColorByQuantity(row->color),
                                           row->name, prize.quantity));
        }
    }
    button("btnOne").setEnabled(true);
}

// The record, the pool and the time left ---------------------------------------------------------------------------

void OperateActivityTurnTableView::onHisRecord() {
    // The last record of this event, asked or pushed; another event's leaves the list as it is.
    const proto::U30817* history = model().getTreasureHis(_act_id);
    if (!history) return;
    std::vector<TurnTableLine> lines;
    for (const auto& line : history->list) {
        lines.push_back({.time = line.time,
                         .name = line.name,
                         .rank = line.rank,
                         .gain = line.gain.empty() ? std::nullopt : std::optional(line.gain.front())});
    }
    _lines->initItems(std::move(lines));
}

void OperateActivityTurnTableView::updateNum() {
    const auto& state = model().getTurnTableServerData();
    // The pool is the value of the state's first entry, and 0 while no state has come or its list
    // is empty.
    const int64_t pool = state && !state->list.empty() ? state->list.front().value : 0;
    setText("poolNum", std::to_string(pool));
}

void OperateActivityTurnTableView::requestAwardPool() {
    // The timer reads _act_id at each tick rather than keeping the value it had at the start.
    addTimer(
        kPoolMs, [this] { OpenActivityCtrl::sendActivityByID(_act_id); }, sys::kRepeat);
}

void OperateActivityTurnTableView::setActTime() {
    _countdown.toServerTime(model().getActEndTime(_act_id),
                            util::Countdown::timeLeftInto(text("timeText"), util::ToolTexts::kEventTimeLeft));
}

}  // namespace game
