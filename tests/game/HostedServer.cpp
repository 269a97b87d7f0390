/*
 * Runs the development game server, its accounts and its voice clips inside the test's process, in
 * place of the client's network. Transports that the client makes pass its bytes straight to a
 * server session and hand back the session's output, while HTTP routes answer sign-in and voice
 * requests. start() builds the store first, as the game and the accounts work on it, and then has
 * the game tick after each frame.
 */
#include "game/HostedServer.h"

#include "data/wire/Frames.h"
#include "engine/base/Error.h"
#include "native/Bridge.h"
#include "native/Settings.h"
#include "native/net/Transport.h"
#include "support/FakeHttpClient.h"

namespace game {

/// The client's end of a connection to the hosted game server. Bytes pass at once, as over loopback.
class HostedServer::Peer final : public native::Transport {
public:
    explicit Peer(HostedServer& server) : _server(server) {}
    ~Peer() override { close(); }

    // Null until a poll has opened the connection, and again after close().
    devserver::Session* session() const { return _session.get(); }
    int countSent(uint16_t id) const {
        const auto found = _counts.find(id);
        return found == _counts.end() ? 0 : found->second;
    }

    void connect(const std::string&, uint16_t) override {
        close();
        _state = State::Connecting;
    }

    void close() override {
        // The server is told before the session is let go. There may be no game, as before
        // start().
        if (_session && _server._game) _server._game->close(*_session);
        _session.reset();
        _toClient.clear();
        _state = State::Closed;
    }

    State poll() override {
        // Connecting ends only here, at a poll that finds a game running; until then the client
        // goes on waiting. The frame reader starts afresh, so half a frame of an earlier
        // connection cannot spoil the new stream, but the counts go on.
        if (_state == State::Connecting && _server._game) {
            _session = _server._game->open();
            _frames = {};
            _state = State::Open;
        }
        // When the server has ended the session, its last output still has to reach the client:
        // the state stays Open until those bytes are read, and only then turns to Closed.
        if (_state == State::Open && _session->isClosed()) {
            takeOutput();
            if (_toClient.empty()) return State::Closed;
        }
        return _state;
    }

    size_t read(std::span<char> buffer) override {
        if (_session) takeOutput();
        // Takes no more than the buffer holds and leaves the rest for the next call: of 10 bytes,
        // a buffer of 4 gets 4 and 6 remain.
        const size_t count = _toClient.copy(buffer.data(), buffer.size());
        _toClient.erase(0, count);
        return count;
    }

    size_t write(std::string_view bytes) override {
        if (_state != State::Open || _session->isClosed()) return 0;
        _server._game->receive(*_session, bytes);
        return bytes.size();
    }

private:
    // Counts the frames as the output is moved over, before the client reads them, and passes the
    // bytes on unchanged.
    void takeOutput() {
        const std::string output = _session->takeOutput();
        _frames.feed(output);
        while (const auto frame = _frames.next()) ++_counts[frame->id];
        _toClient += output;
    }

    HostedServer& _server;
    State _state = State::Closed;
    std::shared_ptr<devserver::Session> _session;
    std::string _toClient;
    proto::FrameReader _frames;
    std::map<uint16_t, int> _counts;
};

HostedServer::HostedServer(support::TestClient& client) : _client(client) {
    _client.replaceTransport([this] {
        auto peer = std::make_unique<Peer>(*this);
        // The client owns the transport; this pointer follows the newest one made.
        _peer = peer.get();
        return peer;
    });
}

HostedServer::~HostedServer() {
    // The order matters: first the frame callback, which uses the game, then the peer, whose
    // close() still needs the game, then the game itself.
    _client.afterEachFrame = nullptr;
    if (_peer) _peer->close();
    _game.reset();
}

void HostedServer::start(Options options) {
    const native::Settings& settings = _client.settings;
    // The server's time runs smoothly with the frames, where the client's wall clock moves in whole seconds.
    const engine::VirtualClock& clock = support::TestClient::clock();
    // Joins the two clocks at the start: with a wall time of 1000 and 12.25 monotonic seconds the
    // offset is 987.75, so the server begins at 1000 and reads 1000.5 half a second later.
    const double offset = static_cast<double>(clock.wallSeconds()) - clock.monotonicSeconds();
    // Its hours of the day are read in the client's time zone, as on one machine.
    _store.emplace(
        _folder.path(), [&clock, offset] { return offset + clock.monotonicSeconds(); }, 0,
        [&clock](int64_t time) { return clock.utcOffset(time); });
    _options = options;
    restartGame();
    _accounts.emplace(*_store, devserver::AccountService::Options{
                                   .webKey = settings.get("WebKey"), .gameHost = "game.test", .gamePort = 9000});
    // Reaches the game through this object, so after restartGame() the new game is the one that
    // ticks.
    _client.afterEachFrame = [this] { _game->tick(); };

    const std::vector<std::string> actions = devserver::AccountService::actions();
    support::TestClient::http().route("act_mod=", [this, actions](const engine::HttpRequest& request) {
        const size_t mark = request.url.find('?');
        const native::Form query = native::Form::decode(mark == std::string::npos ? "" : request.url.substr(mark + 1));
        const std::string action = query.get("act_mod");
        if (std::ranges::find(actions, action) == actions.end()) return engine::HttpResponse{.status = 404};
        const native::Form form = native::Form::decode(request.body.value_or(""));
        return engine::HttpResponse{.status = engine::HttpResponse::kOk,
                                    .body = _accounts->answer(action, form).dump()};
    });

    _voice.emplace(_folder.path() / "voice", native::Bridge::instance->getWebKey(),
                   [this] { return int64_t{_store->now()}; });
    support::TestClient::http().route("/api/upload.php", [this](const engine::HttpRequest& request) {
        const bool kept = _voice->upload(native::Form::decode(request.body.value_or("")));
        // A refused clip is told in the body, as ref 0, under the same HTTP status as a kept one.
        return engine::HttpResponse{.status = engine::HttpResponse::kOk,
                                    .body = kept ? R"({"ref":1})" : R"({"ref":0})"};
    });
    support::TestClient::http().route("/load/", [this](const engine::HttpRequest& request) {
        const std::optional<std::string> clip = _voice->fetch(request.url.substr(request.url.rfind('/') + 1));
        return clip ? engine::HttpResponse{.status = engine::HttpResponse::kOk, .body = *clip}
                    : engine::HttpResponse{.status = 404};
    });
}

// Needs start() to have run: the new game works on the same store and takes the options kept
// there.
void HostedServer::restartGame() {
    _game.reset();
    _game.emplace(*_store, devserver::GameServer::Options{.loginKey = _client.settings.get("LoginKey"),
                                                          .bots = _options.bots,
                                                          .veteran = true,
                                                          .gm = _options.gameMaster});
}

devserver::Session* HostedServer::session() const {
    return _peer ? _peer->session() : nullptr;
}

// The wanderer is the first player whose account name is empty; without one this throws.
devserver::Session& HostedServer::wanderer() const {
    for (devserver::Session* each : _game->players()) {
        if (each->account().empty()) return *each;
    }
    throw std::runtime_error("no wandering player");
}

// Covers the newest transport only, so the count is 0 again once the client makes another.
int HostedServer::countSent(uint16_t id) const {
    return _peer ? _peer->countSent(id) : 0;
}

}  // namespace game
