/*
 * Links the welfare screens, the server and WelfareModel: calls from the screens become messages,
 * and the handlers bound in init store each reply in the model or here and let events tell the
 * screens. The main screen's buttons being made sets off the first round of requests. An online
 * report restarts a repeating timer that advances the model's seconds locally until the next
 * report corrects them. A claim's button is remembered until the answer, which either passes the
 * claim to the model or enables the button again. Windows outside the hall are opened through a
 * registry.
 */
#include "game/welfare/WelfareCtrl.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/main/ActivityPanel.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/sdk/KitEvent.h"
#include "game/welfare/WelfareEvent.h"
#include "game/welfare/WelfareTexts.h"
#include "game/welfare/WelfareView.h"

namespace game {
namespace {

const sys::ModuleRegistration<WelfareCtrl> kModule("welfare");
constexpr std::string_view kSevenDayAtom = "fun_open_seven";

/// A tab from a function's parameter: a number, or a number written as text; none for anything else.
std::optional<int> tabOf(const Value& param) {
    // The range is tested on the double before the cast, because casting a value that int cannot
    // hold is undefined. Fractions are cut off: 6.9 gives tab 6, while -0.5 and anything above
    // kFbShare give none. NaN fails both comparisons and gives none too.
    if (param.isNumber()) {
        const double tab = param.asNumber();
        return tab >= 0 && tab <= WelfareTab::kFbShare ? std::optional(static_cast<int>(tab)) : std::nullopt;
    }
    if (param.isText()) {
        const std::optional<int> tab = engine::parseNumber<int>(param.asText());
        return tab && *tab >= 0 && *tab <= WelfareTab::kFbShare ? tab : std::nullopt;
    }
    return std::nullopt;
}

// The lambdas look up the controller when they run, not while this static object is being built. A
// parameter that tabOf rejects still opens the hall, on the tab that checkTab chooses.
const FuncOpenRegistration kEntry(
    "fun_open_welfare", {.button = FuncButton::Rows,
                         .openView = [](const Value& param) { WelfareCtrl::instance->openView(tabOf(param)); },
                         .checkRedPoint = [] { WelfareCtrl::instance->getModel().checkAllRed(); }});
const FuncOpenRegistration kSevenDays(
    "fun_open_seven", {.button = FuncButton::Rows,
                       .openView = [](const Value&) { WelfareCtrl::instance->openSeventView(); },
                       .checkRedPoint = [] { WelfareCtrl::instance->getModel().checkSevenDayRedPoint(); }});

/// The lines that the main screen asks for as it opens, in this order.
constexpr std::array kAskedLines{WelfareLine::kLevel, WelfareLine::kOnline, WelfareLine::kDaySign,
                                 WelfareLine::kAddSign, WelfareLine::kSevenDays};
constexpr uint16_t kClaimed = 1;
constexpr uint16_t kRedeemed = 1;
constexpr double kSecond = 1000;

}  // namespace

void WelfareCtrl::init() {
    listen(KitEvent::SHARE_SUCCEEDED, &WelfareCtrl::shareSuccess);
    // Only the handler is passed in these calls, so its parameter type is what ties it to a reply;
    // changing that type changes which message it receives.
    registerGameNetCallback(&WelfareCtrl::onLoadInfo);
    registerGameNetCallback(&WelfareCtrl::onLoadFeedback);
    registerGameNetCallback(&WelfareCtrl::onGetActivation);
    registerGameNetCallback(&WelfareCtrl::onGetResourceFindInfo);
    registerGameNetCallback(&WelfareCtrl::onUpdateAssess);
    registerGameNetCallback(&WelfareCtrl::syncFBShareStatus);
    // A level change can unlock level rows without any new report, so the rows are tested again
    // here.
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), &WelfareCtrl::checkLev);
    listen(MainEvent::BUTTONS_MADE, &WelfareCtrl::initData);
    listen(WelfareEvent::SEVEN_DAY_BTN_SHOW, &WelfareCtrl::removeSignedSevenDays);
}

// Runs after each seven-day record. The icon stays while the function is locked or a day is
// unclaimed, and nothing happens if the activity panel does not exist.
void WelfareCtrl::removeSignedSevenDays() {
    if (!FuncOpenCtrl::isOpen(kSevenDayAtom) || !_model.isAllSevenSign()) return;
    if (auto* icons = Hud::getPanel<ActivityPanel>(HudSlot::ActivityPanel)) icons->removeButton(kSevenDayAtom);
}

void WelfareCtrl::clean() {
    cleanTimer();
    _button = nullptr;
    _assessFbData.reset();
    _model.clean();
}

// Without a tab, checkTab is more than a lookup: its tests also raise or clear the dots of the
// tabs they reach.
void WelfareCtrl::openView(std::optional<int> tab) {
    const int chosen = tab.value_or(_model.checkTab());
    // An open hall only changes its tab.
    if (WelfareView* open = shown<WelfareView>()) return open->show(chosen);
    view<WelfareView>().open(chosen);
}

void WelfareCtrl::openSeventView() {
    openWindow(WelfareWindow::SevenDays, {});
}

void WelfareCtrl::showMoneyFindView(bool isOneKey, const std::optional<proto::U21101::Entry>& entry) {
    openWindow(WelfareWindow::MoneyFind, {.isOneKey = isOneKey, .entry = entry});
}

void WelfareCtrl::showFreeFindView(bool isOneKey, const std::optional<proto::U21101::Entry>& entry) {
    openWindow(WelfareWindow::FreeFind, {.isOneKey = isOneKey, .entry = entry});
}

// Takes the newest registration for the window. If none exists, the request ends in a log entry
// and nothing opens.
void WelfareCtrl::openWindow(WelfareWindow window, const FindDialogParam& param) {
    const WelfareWindowOpener* opener = sys::Registry<WelfareWindowOpener>::findLatest(window);
    if (!opener) return engine::logError("the welfare window {} has no registration", static_cast<int>(window));
    opener->open(*this, param);
}

void WelfareCtrl::initData() {
    for (const int type : kAskedLines) sendInfoByType(type);
    getResourceFindData();
}

void WelfareCtrl::sendInfoByType(int type) {
    sendGameNetProto(proto::P30101{.type = proto::fit(type)});
}

void WelfareCtrl::sendReceive(int type, int id, engine::Widget* button) {
    sendGameNetProto(proto::P30103{.type = proto::fit(type), .id = proto::fit(id)});
    // Replaces the button of an earlier claim still waiting for its answer. A caller that passes
    // no button clears it, so a refusal then has nothing to enable.
    _button = button;
}

void WelfareCtrl::sendActivation(const std::string& code) {
    sendGameNetProto(proto::P30105{.id = code});
}

void WelfareCtrl::sendFanKui(const std::string& text) {
    sendGameNetProto(proto::P12043{.msg = text});
}

void WelfareCtrl::getResourceFindData() {
    sendGameNetProto(proto::P21100{});
}

void WelfareCtrl::sendMoneyFind(uint32_t group) {
    sendGameNetProto(proto::P21102{.group = group});
}

void WelfareCtrl::sendFreeFind(uint32_t group) {
    sendGameNetProto(proto::P21103{.group = group});
}

void WelfareCtrl::sendOneKeyMoneyFind() {
    sendGameNetProto(proto::P21104{});
}

void WelfareCtrl::sendOneKeyFreeFind() {
    sendGameNetProto(proto::P21105{});
}

void WelfareCtrl::onGetAssessAward(int id) {
    sendGameNetProto(proto::P12051{.id = proto::fit(id)});
}

void WelfareCtrl::getFBShareReward() {
    sendGameNetProto(proto::P12053{});
}

void WelfareCtrl::sendFBShareSuccess() {
    sendGameNetProto(proto::P12058{});
}

void WelfareCtrl::shareSuccess() {
    sendFBShareSuccess();
    _model.setNowShareStatus(true);
}

// Zero stands for no running timer, which isCounting also relies on, so the id must be reset
// together with the removal. Calling this twice does no harm.
void WelfareCtrl::cleanTimer() {
    if (_timer == 0) return;
    removeTimer(&WelfareCtrl::onOnlineTick);
    _timer = 0;
}

void WelfareCtrl::onLoadInfo(const proto::U30102& record) {
    switch (record.type) {
        case WelfareLine::kLevel: return onLevInfo(record);
        case WelfareLine::kOnline: return onLoadOnlineInfo(record);
        case WelfareLine::kDaySign: return _model.daySignInfo(record);
        case WelfareLine::kAddSign: return _model.addSignInfo(record);
        case WelfareLine::kSevenDays: return _model.addSevendayInfo(record);
        default: return;
    }
}

// Building the rows fires nothing, so checkLev must follow to set the level tab's dot from the new
// rows.
void WelfareCtrl::onLevInfo(const proto::U30102& record) {
    _model.setData(WelfareLine::kLevel, record.his);
    _model.checkLev();
}

// The order matters. The old timer stops first, so two never count at once. The time is stored
// before the rows are built, because setData compares each row's minutes with it. Only then can
// checkCloseTimer judge the new rows: with all of them claimed no timer starts, otherwise the
// first tick, a second later, tests them and sets the tab's dot.
void WelfareCtrl::onLoadOnlineInfo(const proto::U30102& record) {
    cleanTimer();
    _model.setTotalTime(record.condition);
    _model.setData(WelfareLine::kOnline, record.his);
    if (_model.checkCloseTimer()) return;
    _timer = addTimer(kSecond, &WelfareCtrl::onOnlineTick, sys::kRepeat);
}

void WelfareCtrl::onOnlineTick() {
    _model.addTotalTime();
}

// The remembered button is taken out before the result is looked at, so a later answer cannot
// enable it a second time. On success the type and id come from the answer, not from the last
// request.
void WelfareCtrl::onLoadFeedback(const proto::U30104& answer) {
    engine::Handle<engine::Widget> button = std::exchange(_button, nullptr);
    if (answer.res == kClaimed) return _model.resetData(answer.type, answer.id);
    if (button) button->setEnabled(true);
}

void WelfareCtrl::onGetActivation(const proto::U30106& answer) {
    if (answer.res == kRedeemed) showNotice(WelfareTexts::kRedeemed, NoticeChannel::SPECIAL_NOTICE);
}

void WelfareCtrl::onGetResourceFindInfo(const proto::U21101& list) {
    _model.updateResourceFindData(list);
}

// Stored before the event fires, so a listener that calls getAssessFbData during it already reads
// the new states.
void WelfareCtrl::onUpdateAssess(const proto::U12050& states) {
    _assessFbData = states;
    sys::fire(WelfareEvent::WELFARE_ASSESS_UPDATE);
}

// Listeners get two events: the model fires SYNC_NOW_FBSHARE_STATUS while storing the state, and
// SYNC_FBSHARE_REWARD_STATUS follows.
void WelfareCtrl::syncFBShareStatus(const proto::U12052& state) {
    _model.setShareRewardStatus(state.state);
    sys::fire(WelfareEvent::SYNC_FBSHARE_REWARD_STATUS);
}

}  // namespace game
