// Two players on one development server, each over the network as a client reaches it: the client, played through
// its screens, and a second player who signs in at the account service and speaks the game protocol over a socket of
// its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/wire/Codec.h"
#include "data/wire/Frames.h"
#include "support/LiveScenario.h"

namespace support {

/// The second player's end of the game connection: a plain socket, written to at once and read without waiting.
class OtherConnection {
public:
    OtherConnection(const std::string& host, uint16_t port);
    ~OtherConnection();
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    void send(proto::MessageRef message);

    /// Removes and returns every such message that has arrived.
    template <proto::ServerMessage U>
    std::vector<U> takeAll() {
        pump();
        std::vector<U> taken;
        std::erase_if(_inbox, [&](const proto::AnyMessage& message) {
            if (message.id() != U::kName.id) return false;
            taken.push_back(message.ref().as<U>());
            return true;
        });
        return taken;
    }

private:
    void pump();

    int _socket = -1;
    proto::FrameReader _frames;
    std::vector<proto::AnyMessage> _inbox;
};

class LiveTwoPlayers : public LiveScenario {
protected:
    static constexpr const char* kOtherAccount = "bailu";
    static constexpr const char* kOtherName = "白露";

    using LiveScenario::LiveScenario;

    /// Plays the client in as a newcomer, clears its screen, and brings the other player's new role into the world on
    /// the server that the client chose, of the other sex than the client's role, so that the two may court.
    void SetUp() override;

    /// Runs the client's frames until the other player has such a message, and returns all that came.
    template <proto::ServerMessage U>
    std::vector<U> waitForOther() {
        std::vector<U> arrived;
        runUntil([&] {
            std::ranges::move(other->takeAll<U>(), std::back_inserter(arrived));
            return !arrived.empty();
        });
        return arrived;
    }
    /// The same, until one of them passes `wanted`, which it returns.
    template <proto::ServerMessage U, class Wanted>
    U waitForOther(const Wanted& wanted) {
        std::optional<U> found;
        runUntil([&] {
            for (U& message : other->takeAll<U>()) {
                if (!found && wanted(message)) found = std::move(message);
            }
            return found.has_value();
        });
        return *found;
    }

    std::optional<OtherConnection> other;
    Int64 me;
    Int64 otherId;
    int srvId = 0;

private:
    /// As a client signs in: a new account, the proof of its login, a ticket for the role's server, and the game
    /// login signed with that ticket; then a new role enters the world.
    void logInOther(const std::string& host, uint16_t port);
};

}  // namespace support
