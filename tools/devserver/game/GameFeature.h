// The server's side of one feature. Each is one file of features/ that announces itself:
//
//     class MailFeature final : public GameFeature {
//         void init() override { handle(&MailFeature::onList); }
//         void onList(Session& player, const proto::P15200&) { player.send(proto::U15201{player.state<Box>().mails}); }
//     };
//     const GameFeature::Registration<MailFeature> kRegistration;
#pragma once

#include <typeindex>

#include "devserver/game/GameServer.h"

namespace devserver {

class GameFeature {
public:
    template <class F>
    struct Registration {
        Registration() {
            factories().emplace(typeid(F), []() -> std::unique_ptr<GameFeature> { return std::make_unique<F>(); });
        }
    };

    virtual ~GameFeature() = default;

protected:
    /// Runs once every feature exists.
    virtual void init() {}
    /// The role has logged in; its client has not yet asked for anything.
    virtual void onEnterPlay(Session&) {}
    /// The session still has its role, but is no longer among the players.
    virtual void onLeavePlay(Session&) {}
    virtual void tick(double /*seconds*/) {}

    GameServer& server() const { return *_server; }

    /// The message's id comes from the method's parameter. A session that has not reached `earliest` is not heard.
    template <class Self, proto::ClientMessage P>
    void handle(void (Self::*method)(Session&, const P&), Stage earliest = Stage::Playing) {
        _server->addHandler(P::kName.id, earliest, [this, method](Session& session, proto::MessageRef message) {
            (static_cast<Self*>(this)->*method)(session, message.as<P>());
        });
    }

private:
    friend GameServer;
    using Factories = std::map<std::type_index, std::unique_ptr<GameFeature> (*)()>;

    static Factories& factories();

    GameServer* _server = nullptr;
};

}  // namespace devserver
