/*
 * Keeps the link to the game server alive and carries messages both ways. The native connection
 * reports its status and its messages to the listener set in `start`; messages wait in `_msgList`
 * until `loop` hands them to their handlers. The link counts as connected only when the server's
 * base time has been handled, and until then `send` drops what it is given. When a session ends,
 * `_lostText` says which reason the player is told.
 */
#include "game/network/GameNetWork.h"

#include <algorithm>

#include "data/proto/proto_100.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "game/network/NetworkEvent.h"
#include "game/network/NetworkTexts.h"
#include "native/Bridge.h"
#include "native/net/Connection.h"
#include "sys/Time.h"

namespace game {
namespace {

native::Connection& connection() {
    return native::Bridge::instance->getConnection();
}

}  // namespace

GameNetWork::GameNetWork() {
    registerProtoCallback<proto::U10001>(std::bind_front(&GameNetWork::onHeartBeat, this));
    registerProtoCallback<proto::U10002>(std::bind_front(&GameNetWork::onBaseTime, this), MessageReach::Session);
    registerProtoCallback<proto::U10003>(std::bind_front(&GameNetWork::onKick, this), MessageReach::Session);
}

GameNetWork::~GameNetWork() {
    // The listener is bound to this object and must not outlive it; the bridge itself may be gone
    // already.
    if (native::Bridge::instance) connection().setListener({});
}

void GameNetWork::start() {
    connection().setListener({.onStatus = std::bind_front(&GameNetWork::onUpdateNetworkStatus, this),
                              .onMessage = std::bind_front(&GameNetWork::onReceiveProto, this)});
    sys::FrameRunner::instance->add(*this);
}

void GameNetWork::connectAsyn(const std::string& host, uint16_t port) {
    engine::logInfo("GameNetWork:connectAsyn {} {}", host, port);
    if (!_isConnected) connection().connectServer(host, port);
}

void GameNetWork::closeConnect() {
    // The flag falls before the connection is closed, so a loss reported for this close does not
    // make `onDisConnect` announce the end of the session.
    if (!std::exchange(_isConnected, false)) return;
    _msgList.clear();
    connection().closeConnect();
}

void GameNetWork::send(proto::MessageRef message) {
    if (_isConnected) connection().sendProto(message);
}

void GameNetWork::sendEnterBackground() {
    sendProto(proto::P10006{});
}

void GameNetWork::registerProtoCallback(uint16_t id, Handler handler, MessageReach reach, const Controller* owner) {
    if (hasProtoCallback(id)) engine::fail("Protocal Callback has already register: {}", id);
    _msgCallbackMap.emplace(id, Registered{std::move(handler), reach, owner});
}

std::vector<uint16_t> GameNetWork::getProtoCallbackIds() const {
    std::vector<uint16_t> ids;
    for (const auto& [id, registered] : _msgCallbackMap) ids.push_back(id);
    // The map has no order of its own.
    std::ranges::sort(ids);
    return ids;
}

std::optional<MessageReach> GameNetWork::getProtoCallbackReach(uint16_t id) const {
    const auto registered = _msgCallbackMap.find(id);
    if (registered == _msgCallbackMap.end()) return std::nullopt;
    return registered->second.reach;
}

const Controller* GameNetWork::getProtoCallbackOwner(uint16_t id) const {
    const auto registered = _msgCallbackMap.find(id);
    return registered == _msgCallbackMap.end() ? nullptr : registered->second.owner;
}

void GameNetWork::loop(float, double) {
    // The next time starts at 0, so the first frame is already due. While unconnected the beat is
    // dropped but the time still moves on, which is why `onConnect` sends one itself.
    if (const double now = sys::Time::instance->getNowTime(); now > _nextHeartBeatTime) {
        _nextHeartBeatTime = now + sys::kHeartbeatSeconds;
        sendHeartBeat();
    }
    // Updated first, so that messages it delivers are handled in the same frame.
    connection().update();
    loopMsg();
}

void GameNetWork::loopMsg() {
    while (!_msgList.empty()) {
        // Taken off the queue before its handler runs, because a handler may clear the queue, as
        // `onBaseTime` does through `onConnect`. A message without a handler is dropped.
        const proto::AnyMessage message = std::move(_msgList.front());
        _msgList.pop_front();
        const auto handler = _msgCallbackMap.find(message.id());
        if (handler != _msgCallbackMap.end()) engine::guarded([&] { handler->second.handler(message.ref()); });
    }
}

void GameNetWork::sendHeartBeat() {
    sendProto(proto::P10000{});
}

void GameNetWork::onUpdateNetworkStatus(native::NetworkStatus status) {
    switch (status) {
        case native::NetworkStatus::INIT: return engine::logInfo("网络初始化");
        case native::NetworkStatus::BEGIN_CONNECT: return engine::logInfo("网络开始连接");
        // Only logged: the session opens with the base time, not with the socket.
        case native::NetworkStatus::CONNECTED: return engine::logInfo("网络连接成功");
        case native::NetworkStatus::CONNECT_LOST: engine::logInfo("网络连接断开"); return onDisConnect();
    }
}

void GameNetWork::onHeartBeat(const proto::U10001& reply) {
    sys::Time::instance->setServerTime(reply.time);
    sys::Time::instance->setLastAckTime();
}

void GameNetWork::onBaseTime(const proto::U10002& times) {
    engine::logInfo("==========服务器基准时间：========== {}", times.sys_time);
    // The clocks are set before `onConnect`, so whoever sees `isConnected` also finds the server's
    // time.
    sys::Time::instance->setServerTime(times.sys_time);
    sys::Time::instance->setOpenTime(times.open_time);
    sys::Time::instance->setMageTime(times.merge_time);
    onConnect();
}

void GameNetWork::onKick(const proto::U10003& kick) {
    engine::logInfo("==========被踢下线：========== {}", kick.res);
    // The close that follows may come while the box is still loading, and must not replace the reason.
    _lostText =
        kick.res == proto::U10003::kLoggedInElsewhere ? NetworkTexts::kLoggedInElsewhere : NetworkTexts::kKicked;
    // The connection still counts as open here, so the loss that follows announces the end again,
    // with the same text.
    sys::fire(NetworkEvent::SESSION_ENDED, _lostText);
}

void GameNetWork::onConnect() {
    _msgList.clear();
    // Set before the heartbeat, which `send` would otherwise drop.
    _isConnected = true;
    // Clears the reason a kick left from an earlier session.
    _lostText = NetworkTexts::kConnectionLost;
    sendHeartBeat();
}

void GameNetWork::onDisConnect() {
    // A failed attempt was never connected and fires only `RSP_CONNECT_LOST`; a lost session fires
    // `SESSION_ENDED` before it.
    if (std::exchange(_isConnected, false)) {
        _msgList.clear();
        sys::fire(NetworkEvent::SESSION_ENDED, _lostText);
    }
    sys::fire(NetworkEvent::RSP_CONNECT_LOST);
}

}  // namespace game
