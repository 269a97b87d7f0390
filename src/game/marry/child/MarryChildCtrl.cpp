/*
 * Keeps the marriage model's children and toys in step with the server and raises their red flags.
 * Login asks for both lists and one condition level; the replies are written into the model that
 * MarryCtrl owns, and the flags are then worked out from it. Bag changes and the opening of the
 * main screen work them out again, because the cost of raising is paid from the bag. The request
 * methods only send: the model changes when a reply arrives, so a caller must not expect a new
 * level right after a call.
 */
#include "game/marry/child/MarryChildCtrl.h"

#include "data/cfg/Lang.h"
#include "game/GameEvent.h"
#include "game/bag/BagChange.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/login/LoginEvent.h"
#include "game/main/HudRegistration.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryTexts.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<MarryChildCtrl> kMarryChildCtrlModule("marryChild");
constexpr int kChildrenPage = 5;
/// The become-stronger list opens the child's or the toy's page.
const StrongTargetRegistration kNurtureTarget("MarryView", [](const StrongEntry& entry) {
    // The text is the entry's `value`, "child" or "toy", as checkRedPoint sent it.
    MarryCtrl::instance->openView(kChildrenPage, entry.value.asText());
});

/// The get-stronger entry's status: something to unlock, or an owned one to raise.
constexpr int kActivate = 1;
constexpr int kRaise = 2;

MarryModel& childCtrlModel() {
    return MarryCtrl::instance->getModel();
}

}  // namespace

void MarryChildCtrl::init() {
    registerGameNetCallback(&MarryChildCtrl::syncChildren);
    registerGameNetCallback(&MarryChildCtrl::syncChildData);
    registerGameNetCallback(&MarryChildCtrl::syncChilSkin);
    registerGameNetCallback(&MarryChildCtrl::snycChildCondData);
    registerGameNetCallback(&MarryChildCtrl::syncChildName);
    registerGameNetCallback(&MarryChildCtrl::syncToys);
    registerGameNetCallback(&MarryChildCtrl::syncToyData);
    registerGameNetCallback(&MarryChildCtrl::syncToySkin);
    registerGameNetCallback(&MarryChildCtrl::syncToyName);

    listen(LoginEvent::LoginSuccess, &MarryChildCtrl::onLogin);
    // The whole bag of a login is counted as the main screen opens, and a sorted bag holds the same items.
    listenToBag(scope(), [this] { checkBagFlags(); }, {.wholeBag = false});
    listen(GameEvent::MAIN_UI_IS_OPEN, &MarryChildCtrl::checkBagFlags);
}

// Condition level 0 is asked for here because canUnlock refuses a row with condition id 0 until
// that level is known. Without this request such a row would raise no flag until a page asked for
// it.
void MarryChildCtrl::onLogin() {
    requestChildren();
    getChildCondData(0);
    requestToys();
}

void MarryChildCtrl::checkBagFlags() {
    checkRedPoint(Nurture::Child);
    checkRedPoint(Nurture::Toy);
}

// The walk tests whether a level exists, not its value, so an owned one at level 0 would count
// too. Ownership is noted before the stop, so the row that sets the flag is itself included.
MarryChildCtrl::NurtureFlag MarryChildCtrl::nurtureFlag(Nurture kind) const {
    NurtureFlag found;
    for (const auto& [position, row] : nurtureRows(kind)) {
        if (ownedLevel(childCtrlModel(), kind, row.id)) found.ownedMet = true;
        found.set = hasNurtureDot(childCtrlModel(), kind, row);
        if (found.set) break;
    }
    return found;
}

// Sends the result to two places: the get-stronger list and the marriage's own list. With one
// owned child whose cost the bag can't cover and one locked child whose condition is unmet, the
// walk reaches the end, `showBtn` is false and the status is 2.
void MarryChildCtrl::checkRedPoint(Nurture kind) {
    const bool isChild = kind == Nurture::Child;
    const NurtureFlag found = nurtureFlag(kind);
    sys::fire(MainEvent::SET_STRONG_LIST, StrongEntry{.type = "MarryView",
                                                      .value = isChild ? "child" : "toy",
                                                      .showBtn = found.set,
                                                      .status = found.ownedMet ? kRaise : kActivate});
    MarryCtrl::instance->setPop(isChild ? "CHILD" : "TOY", found.set);
}

// Requests
// --------------------------------------------------------------------------------------------------------------------

void MarryChildCtrl::requestChildren() {
    sendGameNetProto(proto::P31400{});
}

void MarryChildCtrl::activateChild(int id) {
    sendGameNetProto(proto::P31402{.id = proto::fit(id)});
}

void MarryChildCtrl::setChildSkin(int skin) {
    sendGameNetProto(proto::P31404{.child_skin = proto::fit(skin)});
}

void MarryChildCtrl::trainChild(int id) {
    sendGameNetProto(proto::P31406{.id = proto::fit(id)});
}

// `id` is the first number of a row's condition: 0 for the token's condition, otherwise the child
// that the condition names.
void MarryChildCtrl::getChildCondData(int id) {
    sendGameNetProto(proto::P31407{.id = proto::fit(id)});
}

void MarryChildCtrl::changeChildName(const std::string& name) {
    sendGameNetProto(proto::P31409{.name = name});
}

void MarryChildCtrl::requestToys() {
    sendGameNetProto(proto::P31800{});
}

void MarryChildCtrl::activateToy(int id) {
    sendGameNetProto(proto::P31802{.id = proto::fit(id)});
}

void MarryChildCtrl::setToySkin(int skin) {
    sendGameNetProto(proto::P31804{.toy_skin = proto::fit(skin)});
}

void MarryChildCtrl::trainToy(int id) {
    sendGameNetProto(proto::P31806{.id = proto::fit(id)});
}

void MarryChildCtrl::changeToyName(const std::string& name) {
    sendGameNetProto(proto::P31809{.name = name});
}

// Replies
// ---------------------------------------------------------------------------------------------------------------------

void MarryChildCtrl::syncChildren(const proto::U31401& children) {
    // The model is written first because checkRedPoint reads its levels from there.
    childCtrlModel().setChildrenList(children);
    checkRedPoint(Nurture::Child);
}

void MarryChildCtrl::syncChildData(const proto::U31403& child) {
    childCtrlModel().setChildrenData({.id = child.id, .lev = child.lev});
    // A child's level also counts in toy conditions, so both kinds are checked. A toy with
    // condition {2, 5} can become unlockable when child 2 reaches level 5.
    checkBagFlags();
}

void MarryChildCtrl::syncChilSkin(const proto::U31405& skin) {
    // No flag is checked, since the worn look plays no part in unlocking or raising.
    childCtrlModel().setChildrenShowSkin(static_cast<int>(skin.child_skin));
}

void MarryChildCtrl::snycChildCondData(const proto::U31408& condition) {
    childCtrlModel().setChildCondData({.id = condition.id, .lev = condition.lev});
    // Condition levels are read for toys and, with id 0, for children as well, so either flag can
    // change.
    checkBagFlags();
}

void MarryChildCtrl::syncChildName(const proto::U31410&) {
    showNotice(config::lang[MarryTexts::kRenamed]);
}

void MarryChildCtrl::syncToys(const proto::U31801& toys) {
    childCtrlModel().setToysList(toys);
    checkRedPoint(Nurture::Toy);
}

void MarryChildCtrl::syncToyData(const proto::U31803& toy) {
    childCtrlModel().setToysData({.id = toy.id, .lev = toy.lev});
    // No child's condition or cost looks at a toy's level, so the toy flag alone is enough.
    checkRedPoint(Nurture::Toy);
}

void MarryChildCtrl::syncToySkin(const proto::U31805& skin) {
    childCtrlModel().setToysShowSkin(static_cast<int>(skin.toy_skin));
}

void MarryChildCtrl::syncToyName(const proto::U31810&) {
    showNotice(config::lang[MarryTexts::kRenamed]);
}

}  // namespace game
