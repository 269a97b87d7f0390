/*
 * Stands between the server's relation messages and the rest of the game. Replies go into _model
 * first and are then announced as events, so listeners that read the lists back find them up to
 * date. Requests are sent without touching the model, which changes only when the server answers.
 * Online queries are the exception to the event scheme: their callbacks wait in _callbacklist
 * until a reply or the time limit.
 */
#include "game/friend/FriendCtrl.h"

#include "engine/base/Log.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/PlayerActions.h"
#include "game/friend/FriendBgView.h"
#include "game/friend/FriendEvent.h"
#include "game/friend/FriendMoreView.h"
#include "game/friend/FriendTexts.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/login/LoginEvent.h"
#include "game/scene/SceneCtl.h"
#include "sys/Time.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

constexpr std::string_view kFunction = "fun_open_friend";
constexpr int kFriendsTab = 1;
constexpr int kApplicationsTab = 4;

const sys::ModuleRegistration<FriendCtrl> kModule("friend");
// Registered during static initialisation, so the lambdas look up FriendCtrl::instance only when
// they are called. The second one tells whether the role is a friend already.
const PlayerActionRegistration kBefriendPlayer(
    PlayerAction::Befriend, [](Int64 rid) { FriendCtrl::instance->sendAddRelation(rid, Relation::Friend); },
    [](Int64 rid) { return FriendCtrl::instance->getRelation(rid) == Relation::Friend; });
const PlayerActionRegistration kBlacklistPlayer(PlayerAction::Blacklist, [](Int64 rid) {
    FriendCtrl::instance->sendAddRelation(rid, Relation::Blacklist);
});
const FuncOpenRegistration kEntry(kFunction, {
                                                 .button = FuncButton::MenuOrSwitch,
                                                 .openView =
                                                     [](const Value&) {
                                                         FriendCtrl& ctrl = *FriendCtrl::instance;
                                                         // Waiting applications take the player straight to
                                                         // their tab.
                                                         ctrl.openView(ctrl.getRelationList(Relation::Apply).empty()
                                                                           ? kFriendsTab
                                                                           : kApplicationsTab);
                                                     },
                                                 .checkRedPoint = [] { FriendCtrl::instance->updatePop(); },
                                             });

int64_t serverNow() {
    return sys::Time::instance->getServerTime();
}

}  // namespace

void FriendCtrl::init() {
    listen(LoginEvent::LoginSuccess, &FriendCtrl::sendGetRelation);
    registerGameNetCallback(&FriendCtrl::baseInfoReturn);
    registerGameNetCallback(&FriendCtrl::addRelationSuccess);
    registerGameNetCallback(&FriendCtrl::removeRelationSuccess);
    registerGameNetCallback(&FriendCtrl::updateList);
    registerGameNetCallback(&FriendCtrl::searchFriendReturn);
    registerGameNetCallback(&FriendCtrl::syncIntimacy);
    registerGameNetCallback(&FriendCtrl::syncRoleOnlineRes);
}

// Drops the waiting callbacks together with the lists, so a reply that comes later calls none of
// them.
void FriendCtrl::clean() {
    _model.clean();
    _callbacklist.clear();
}

// The request does not hold up the window: it opens on the lists held now, and the reply is
// announced by GET_RELATION_RETURN.
void FriendCtrl::openView(int tab) {
    sendGetRelation();
    view<FriendBgView>().open(tab);
}

void FriendCtrl::selectedTag(int tab) {
    // Does nothing unless the window is showing; it never opens it.
    if (FriendBgView* window = shown<FriendBgView>()) window->selectedTag(tab);
}

void FriendCtrl::closeView() {
    view<FriendBgView>().close();
}

// The layer is set on every call because the pop-up is reused: the given parent comes first, then
// the friend window, then the UI layer.
void FriendCtrl::showMoreView(const ActionTarget& role, engine::Node* parent) {
    FriendMoreView& popup = view<FriendMoreView>();
    FriendBgView* window = shown<FriendBgView>();
    if (parent) {
        popup.setLayer(*parent);
    } else if (window) {
        popup.setLayer(window->root());
    } else {
        popup.setLayer(sys::Layer::UI);  // the parent of an earlier showing may be gone
    }
    popup.open(role);
}

void FriendCtrl::showMoreView(const RelationRecord& role) {
    showMoreView(ActionTarget{.rid = role.rid,
                              .name = role.name,
                              .lev = role.lev,
                              .guild_name = role.guild_name,
                              .fc = role.fc,
                              .vip = role.vip,
                              .sex = role.sex,
                              .icon = role.icon});
}

void FriendCtrl::sendAddRelation(Int64 rid, Relation type) {
    // Checked before sending, so a refused role costs no message and only the notice appears.
    if (!SceneCtl::instance->checkSameServerByRid(rid)) {
        showNotice(FriendTexts::kOtherServer, NoticeChannel::SPECIAL_NOTICE);
        return;
    }
    sendGameNetProto(proto::P15102{.rid = rid, .type = proto::fit(static_cast<int>(type))});
}

void FriendCtrl::sendRequestApply(Int64 rid, int res) {
    sendGameNetProto(proto::P15105{.rid = rid, .res = proto::fit(res)});
}

void FriendCtrl::sendDelet(Int64 rid, Relation type) {
    sendGameNetProto(proto::P15109{.type = proto::fit(static_cast<int>(type)), .rid = rid});
}

void FriendCtrl::sendSearchByName(const std::string& name) {
    sendGameNetProto(proto::P15113{.name = name});
}

// The question is sent even without a callback or with a zero id, but only a query with both is
// queued. Old queries are dropped here as well as on replies, so the queue does not keep growing
// when answers fail to come.
void FriendCtrl::sendSearchRoleOnline(Int64 rid, OnlineCallback callback) {
    sendGameNetProto(proto::P15116{.rid = rid});
    forgetOldQueries();
    if (util::Tools::idIsZero(rid) || !callback) return;
    _callbacklist.push_back({.rid = rid, .askedAt = serverNow(), .callback = std::move(callback)});
}

void FriendCtrl::forgetOldQueries() {
    const int64_t now = serverNow();
    // The comparison is strict: a query asked at 100 is still kept at 110 and dropped at 111.
    std::erase_if(_callbacklist, [now](const OnlineQuery& query) { return now - query.askedAt > kOnlineQuerySeconds; });
}

void FriendCtrl::syncRoleOnlineRes(const proto::U15117& reply) {
    forgetOldQueries();
    // The callbacks may ask again, so the answered ones leave the queue before any runs.
    std::vector<OnlineCallback> answered;
    // One reply answers every waiting query about that role, in the order they were asked. Queries
    // about other roles stay queued.
    std::erase_if(_callbacklist, [&](OnlineQuery& query) {
        if (!util::Tools::compareId(query.rid, reply.rid)) return false;
        answered.push_back(std::move(query.callback));
        return true;
    });
    for (OnlineCallback& callback : answered) callback(reply);
}

void FriendCtrl::baseInfoReturn(const proto::U15101& lists) {
    _model.setRelationList(lists);
    sys::fire(FriendEvent::GET_RELATION_RETURN);
}

void FriendCtrl::addRelationSuccess(const proto::U15103&) {
    // The new relation itself arrives as a change of its list.
}

void FriendCtrl::searchFriendReturn(const proto::U15114& found) {
    sys::fire(FriendEvent::SEARCHFRIEND_RETURN, found);
}

void FriendCtrl::syncIntimacy(const proto::U15115& change) {
    sys::fire(FriendEvent::SYNC_INTIMACY, change);
}

void FriendCtrl::removeRelationSuccess(const proto::U15110& removed) {
    const auto type = static_cast<Relation>(removed.type);
    // The model changes before updateApplyList, which counts the applications left in it; the
    // other way round, the dot would still count the removed one.
    _model.removeRelation(type, removed.rid);
    if (type == Relation::Apply) updateApplyList();
}

// An empty list changes nothing and fires nothing. Otherwise the first record enters the model,
// then the application count is announced if it is affected, and last the general event.
void FriendCtrl::updateList(const proto::U15111& changed) {
    if (changed.list.empty()) return;
    const auto type = static_cast<Relation>(changed.type);
    _model.addRelation(type, changed.list.front());
    if (type == Relation::Apply) updateApplyList();
    sys::fire(FriendEvent::GET_RELATION_RETURN);
}

// Sends two signals from the same count: the dot on the function's button, and the number itself
// for SHOW_FRIEND_APPLY_BTN.
void FriendCtrl::updateApplyList() const {
    updatePop();
    sys::fire(FriendEvent::SHOW_FRIEND_APPLY_BTN, getRelationNum(Relation::Apply));
}

void FriendCtrl::updatePop() const {
    // Fired for zero as well, with false, which is how the dot goes out after the last application
    // is answered.
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string(kFunction), getRelationNum(Relation::Apply) > 0);
}

}  // namespace game
