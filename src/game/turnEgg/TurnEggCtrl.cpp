/*
 * Keeps the event's description (_cfg) and the player's record (_data), which arrive separately,
 * and derives prices, milestones and the red dot from them. New descriptions, records, claims and
 * bag changes all end in checkRedPoint. A twist starts in turn, which picks the price and may ask
 * first, and goes through reqTurn to the server; its result returns through the kind's
 * registration to openSuccessView. Either part may still be absent, so the methods that read them
 * check first.
 */
#include "game/turnEgg/TurnEggCtrl.h"

#include <algorithm>

#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "game/GameEvent.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/base/GameState.h"
#include "game/base/Notices.h"
#include "game/common/SettlementCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/OperateEventKinds.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/Costs.h"
#include "game/turnEgg/TurnEggEvent.h"
#include "game/turnEgg/TurnEggSuccessView.h"
#include "game/turnEgg/TurnEggTexts.h"
#include "game/turnEgg/TurnEggView.h"

namespace game {
namespace {

const sys::ModuleRegistration<TurnEggCtrl> kModule("turnEgg");

// The capsule machine opens its own window in place of the events' hall and takes its records, draws and points
// claims from the operated events' messages.
const OperateKindRegistration kTurnEggKind(
    OperateActivityType::ACT_TURN_EGG,
    {.onRecord = [](const proto::U30804& record) { TurnEggCtrl::instance->setData(record); },
     .onDraw = [](const proto::U30819& result) { TurnEggCtrl::instance->openSuccessView(true, result); },
     .onIntegral = [](const proto::U30821& claim) { TurnEggCtrl::instance->setList(claim); },
     .openWindow = [] { TurnEggCtrl::instance->openView(true); },
     .replacesHall = true});

/// The key under which the player silences the yuanbao question for the day.
constexpr std::string_view kQuestionKey = "turnEgg";
/// The guard's keys: the twists by their kind, the milestones above them.
constexpr int64_t kGiftKeys = 10;

/// The item price while the bag covers it, every copy counted, else the currency price.
std::optional<proto::ActItem> costFrom(const std::vector<proto::ActItem>& items,
                                       const std::vector<proto::ActItem>& losses) {
    // Only the first entry of each list counts. With an item price of 10 and 9 in the bag, the
    // currency price is returned; with 10 in the bag, the item price is.
    if (const proto::ActItem* item = firstOf(items);
        item && BagCtrl::instance->getItemNum(item->base_id) >= item->quantity)
        return *item;
    if (const proto::ActItem* loss = firstOf(losses)) return *loss;
    return std::nullopt;
}

}  // namespace

void TurnEggCtrl::init() {
    registerGameNetCallback<proto::U30858>([this](const proto::U30858& config) {
        // The description is stored before the buttons are refreshed, so a window opened from one
        // of them finds _cfg set.
        setCfg(config);
        OperateActivityCtrl::instance->updateButtons();
    });
    // A change in the bag can switch a price between item and currency, and the red dot depends on
    // which one holds.
    listenToBag(*this, &TurnEggCtrl::checkRedPoint);
    // Only a fresh main screen in play: the repeat for one that is open already changes nothing.
    listen(GameEvent::MAIN_UI_IS_OPEN, [this](bool opened) {
        if (opened && GameState::instance->isIn(GameState::State::PLAY)) checkRedPoint();
    });
}

// Records ------------------------------------------------------------------------------------------------------------

void TurnEggCtrl::setCfg(const proto::U30858& config) {
    _cfg = config;
    checkRedPoint();
}

void TurnEggCtrl::setData(const proto::U30804& record) {
    // Stored before the event fires, so that listeners reading getData see the new record.
    _data = record;
    sys::fire(TurnEggEvent::DATA_CHANGED);
    checkRedPoint();
}

void TurnEggCtrl::setList(const proto::U30821& claim) {
    // A claim is only an addition to the record's list, so without a record there is nothing to
    // add it to.
    if (!_data) return engine::logWarning("A milestone claim of the egg event {} came before its data", claim.act_id);
    _data->his.push_back({.lib = claim.id});
    // Passing the stored record through setData again brings the redraw event and the red dot
    // check; the assignment there is onto itself and changes nothing.
    setData(*_data);
}

// Windows ------------------------------------------------------------------------------------------------------------

void TurnEggCtrl::openView(bool show) {
    auto& window = view<TurnEggView>();
    if (!show) return window.close();
    // The button comes with the event's general description, a moment before this one's.
    if (!_cfg) return engine::logWarning("The egg event's window waits for its description");
    if (!window.isOpen()) window.open();
}

void TurnEggCtrl::openSuccessView(bool show, const proto::U30819& result) {
    auto& success = view<TurnEggSuccessView>();
    if (!show) return success.close();
    if (success.isOpen() || success.isLoading()) return;
    // The prizes go in as a list for display, and the whole result travels along in others.
    success.open(SettlementRecord{.list = settlementGains(result.gain), .others = result});
}

// Requests -----------------------------------------------------------------------------------------------------------

void TurnEggCtrl::reqTurn(int type) {
    if (!_data) return engine::logWarning("No egg event to twist in");
    if (type != kOnce && type != kTen) return;
    // The guard comes after the other checks, so a request refused for lack of a record or for a
    // wrong type does not use up the tap.
    if (!_taps.pass(type)) return;
    sendGameNetProto(proto::P30818{.act_id = _data->id, .type = static_cast<uint8_t>(type)});
}

void TurnEggCtrl::reqGift(uint32_t id) {
    if (!_data) return engine::logWarning("No egg event to claim from");
    // Milestone 3 gets key 13. The twist types must stay below 10 for the keys to remain apart,
    // and the 64-bit sum cannot wrap for a 32-bit id.
    if (!_taps.pass(kGiftKeys + id)) return;
    sendGameNetProto(proto::P30820{.act_id = _data->id, .id = id});
}

void TurnEggCtrl::turn(int type) {
    const std::optional<proto::ActItem> cost = costOf(type);
    if (!cost) return;
    // costFrom yields an item price only when the bag covers it, so such a twist is sent without a
    // question.
    if (cost->base_id != kYuanbao) return reqTurn(type);
    // There is no return after the notice: the call below still runs, as it brings the recharge
    // offer.
    if (MainRoleVo::instance->assets_gold < cost->quantity) showNotice(TurnEggTexts::kTooFewYuanbao);
    util::Tools::spendUnboundGold(
        cost->quantity, config::lang.format(TurnEggTexts::kConfirmTwist, cost->quantity),
        [type] { TurnEggCtrl::instance->reqTurn(type); }, std::string(kQuestionKey));
}

// What the screens read ----------------------------------------------------------------------------------------------

int64_t TurnEggCtrl::getTurnNum() const {
    // The count is the first entry of the record's list; no record or an empty list counts as no
    // twists.
    if (!_data || _data->list.empty()) return 0;
    return _data->list.front().value;
}

std::optional<proto::ActItem> TurnEggCtrl::getOneCost() const {
    if (!_cfg) return std::nullopt;
    return costFrom(_cfg->one_item, _cfg->one_loss);
}

std::optional<proto::ActItem> TurnEggCtrl::getTenCost() const {
    if (!_cfg) return std::nullopt;
    return costFrom(_cfg->ten_item, _cfg->ten_loss);
}

bool TurnEggCtrl::has(uint32_t id) const {
    return _data && std::ranges::any_of(_data->his, [id](const proto::ActLib& claimed) { return claimed.lib == id; });
}

int64_t TurnEggCtrl::getEndTime() const {
    if (_data) return _data->end_time;
    // Before the record comes, the description's act_id finds the end time in the events' model;
    // with neither, the result is 0.
    return _cfg ? OperateActivityCtrl::instance->model().getActEndTime(_cfg->act_id) : 0;
}

bool TurnEggCtrl::can() const {
    if (!_cfg) return false;
    const int64_t twists = getTurnNum();
    for (const auto& milestone : _cfg->gain) {
        // With 12 twists and milestones at 10 and 20, only the first is reached, and it lights the
        // dot until its claim is recorded.
        if (twists >= milestone.num && !has(milestone.id)) return true;
    }
    // A price other than yuanbao is the bag's items, which it covers.
    const auto paidByItems = [](const std::optional<proto::ActItem>& cost) {
        return cost && cost->base_id != kYuanbao;
    };
    // The two prices are checked separately because each comes from its own lists, and either one
    // covered by items is enough.
    return paidByItems(getOneCost()) || paidByItems(getTenCost());
}

void TurnEggCtrl::checkRedPoint() {
    // With neither part there is no event id to file the dot under.
    if (!_data && !_cfg) return;
    OperateActivityCtrl::instance->getModel().setRedPointData(_data ? _data->id : _cfg->act_id, can());
}

}  // namespace game
