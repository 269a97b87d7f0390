// The game's side of the connection to its server: it keeps the link alive, and once a frame hands each message that
// has arrived to the one handler of its id. Controllers use it through `BaseCtrl`.
#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/wire/Registry.h"
#include "engine/base/Singleton.h"
#include "game/network/MessageReach.h"
#include "sys/Callback.h"
#include "sys/FrameRunner.h"

namespace native {
enum class NetworkStatus;
}

namespace proto {
struct U10001;
struct U10002;
struct U10003;
}  // namespace proto

namespace game {

class Controller;

class GameNetWork final : public engine::Singleton<GameNetWork>, private sys::Looper {
public:
    using Handler = sys::Callback<proto::MessageRef>;

    GameNetWork();
    ~GameNetWork() override;

    /// Takes over the bridge's connection and joins the frame loop.
    void start();

    /// Does nothing while connected. Ends in `isConnected` or in `NetworkEvent::RSP_CONNECT_LOST`.
    void connectAsyn(const std::string& host, uint16_t port);
    /// True from the server's base time until the connection is closed or lost.
    bool isConnected() const { return _isConnected; }
    /// Does nothing unless connected.
    void closeConnect();

    /// Dropped without a word unless connected.
    template <proto::ClientMessage P>
    void sendProto(const P& message) {
        send(message);
    }
    void sendEnterBackground();

    /// Both throw when the id has a handler already. `owner` is the controller whose scope ends the handler.
    template <proto::ServerMessage U, class F>
    void registerProtoCallback(F handler, MessageReach reach = MessageReach::Feature) {
        registerProtoCallback(
            U::kName.id, [handler](proto::MessageRef message) mutable { handler(message.as<U>()); }, reach);
    }
    void registerProtoCallback(uint16_t id, Handler handler, MessageReach reach = MessageReach::Feature,
                               const Controller* owner = nullptr);
    void removeProtoCallback(uint16_t id) { _msgCallbackMap.erase(id); }
    bool hasProtoCallback(uint16_t id) const { return _msgCallbackMap.contains(id); }
    size_t getProtoCallbackCount() const { return _msgCallbackMap.size(); }
    /// The ids that have a handler, in order.
    std::vector<uint16_t> getProtoCallbackIds() const;
    /// What the handler of `id` declared; empty without a handler.
    std::optional<MessageReach> getProtoCallbackReach(uint16_t id) const;
    /// Null without a handler, or for one of the connection's own.
    const Controller* getProtoCallbackOwner(uint16_t id) const;

    /// Queues a message for the next `loopMsg`.
    void onReceiveProto(proto::AnyMessage message) { _msgList.push_back(std::move(message)); }
    /// Hands out the whole queue in order. An error in one handler does not hold up the others.
    void loopMsg();

private:
    friend class Controller;

    void loop(float dt, double ct) override;
    void send(proto::MessageRef message);
    void sendHeartBeat();

    void onUpdateNetworkStatus(native::NetworkStatus status);
    void onHeartBeat(const proto::U10001& reply);
    void onBaseTime(const proto::U10002& times);
    void onKick(const proto::U10003& kick);
    void onConnect();
    void onDisConnect();

    struct Registered {
        Handler handler;
        MessageReach reach;
        const Controller* owner;
    };

    std::deque<proto::AnyMessage> _msgList;
    std::unordered_map<uint16_t, Registered> _msgCallbackMap;
    bool _isConnected = false;
    double _nextHeartBeatTime = 0;
    int _lostText = 0;  ///< What the player is told when this connection ends.
};

}  // namespace game
