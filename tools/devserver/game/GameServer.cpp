/*
 * Routes client frames to features and keeps the sessions they act on. `receive` cuts bytes into
 * frames, and `dispatch` decodes each one and runs the handler registered for its id, if the
 * session's stage allows it. Answers gather in each session's output until the connection's owner
 * takes them. `close` only marks a session and tells the features; the next `tick` removes it from
 * the list. Nothing here locks, so callers on several threads must take turns.
 */
#include "devserver/game/GameServer.h"

#include <random>

#include "data/proto/proto_100.h"
#include "data/wire/Codec.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace devserver {
namespace {

constexpr double kSaveInterval = 2;

std::minstd_rand& dice() {
    static std::minstd_rand generator;
    return generator;
}

}  // namespace

// `_lastSave` copies `_lastTick`, which works because `_lastTick` is declared first.
GameServer::GameServer(Store& store, Options options)
    : _store(store), _options(std::move(options)), _lastTick(store.clock()), _lastSave(_lastTick) {
    // Each server rolls the same dice from its start, so that what a run of it does hangs on nothing run before.
    dice().seed(std::minstd_rand::default_seed);
    for (const auto& [type, create] : GameFeature::factories()) {
        _features[type] = create();
        _features[type]->_server = this;
    }
    // A separate pass, so that an `init` can already reach any other feature through
    // `feature<F>()`.
    for (const auto& [type, feature] : _features) feature->init();
}

GameServer::LocalDay GameServer::localDayOf(int64_t time) const {
    constexpr int64_t kThursday = 4;  // 1970-01-01
    const int64_t local = time + _store.zone(time);
    // Division truncates toward zero, so a time before 1970 needs one day less. With a zone of 0,
    // time -1 gives day -1, second 86399 and midnight -86400.
    const int64_t days = local / kSecondsPerDay - (local % kSecondsPerDay < 0 ? 1 : 0);
    const int64_t seconds = local - days * kSecondsPerDay;
    return {.midnight = time - seconds,
            .seconds = static_cast<int>(seconds),
            .weekday = static_cast<int>(((days + kThursday - 1) % 7 + 7) % 7 + 1)};
}

int GameServer::roll(int low, int high) {
    return std::uniform_int_distribution(low, high)(dice());
}

GameServer::~GameServer() {
    if (!_stopped) stop();
}

std::vector<std::filesystem::path> GameServer::stop() {
    _stopped = true;
    // Walks a copy, so the loop stays valid even if a feature changes `_sessions` while a player
    // leaves. The save comes after, so it includes what the features do on leaving.
    for (const auto& session : std::vector(_sessions)) close(*session);
    std::vector<std::filesystem::path> unsaved;
    engine::guarded([&] { unsaved = _store.save(); });
    return unsaved;
}

std::shared_ptr<Session> GameServer::open() {
    const auto& session = _sessions.emplace_back(std::make_shared<Session>());
    session->send(proto::U10002{.sys_time = now(), .open_time = proto::fit(_store.openTime)});
    return session;
}

void GameServer::receive(Session& session, std::string_view bytes, size_t unsent) {
    if (session.isClosed()) return;
    session._input.feed(bytes);
    while (const auto frame = session._input.next()) {
        // The loop goes on after a close, so the remaining frames are taken out of the reader but
        // not handled.
        if (session.isClosed()) continue;
        engine::guarded([&] { dispatch(session, *frame); });
        // `unsent` stays fixed during the call while `_output` grows with each frame. With
        // 16,777,000 bytes unsent, 300 bytes of new answers pass the limit of 16,777,216 and close
        // the session.
        if (unsent + session._output.size() > kMaxPendingOutput) {
            engine::logWarning("closed a session that lets {} bytes pile up", unsent + session._output.size());
            close(session);
        }
    }
    if (session._input.isBroken()) close(session);
}

void GameServer::dispatch(Session& session, const proto::Frame& frame) {
    const auto message = proto::decode(frame, proto::Direction::ToServer);
    if (!message) return;
    const auto handler = _handlers.find(frame.id);
    // The comparison relies on the order of the `Stage` values, from `Connected` up to `Playing`.
    if (handler == _handlers.end() || session.stage() < handler->second.earliest) {
        engine::logDebug("ignored {}", message->type().name.text);
        return;
    }
    handler->second.run(session, message->ref());
}

void GameServer::close(Session& session) {
    // The flag is set before the features hear of it, so a nested or repeated close returns here
    // and `players` already leaves the session out. `_role` stays set, since `onLeavePlay` still
    // reads it.
    if (std::exchange(session._isClosed, true) || !session._role) return;
    forEachFeature([&](GameFeature& feature) { feature.onLeavePlay(session); });
}

void GameServer::tick() {
    // Only here are sessions let go of, so that a pointer to one holds through any handler.
    std::erase_if(_sessions, [](const auto& session) { return session->isClosed(); });

    const double time = _store.clock();
    // A clock that was set back counts as no time passed, so features never get negative seconds.
    const double seconds = std::max(0.0, time - std::exchange(_lastTick, time));
    forEachFeature([&](GameFeature& feature) { feature.tick(seconds); });

    // The absolute difference also covers a clock set back: from 100 to 40 it is 60, which saves
    // at once instead of waiting for the clock to pass 102.
    if (std::abs(time - _lastSave) < kSaveInterval) return;
    _lastSave = time;
    engine::guarded([this] { _store.save(); });
}

std::vector<std::pair<std::string, GameServer::GmListing>> GameServer::gmListings() const {
    std::vector<std::pair<std::string, GmListing>> listed;
    for (const auto& [word, entry] : _gmCommands) {
        if (!entry.listing.desc.empty()) listed.emplace_back(word, entry.listing);
    }
    return listed;
}

std::optional<int64_t> GameServer::gmNumber(const std::vector<std::string_view>& words, size_t index) {
    return index < words.size() ? engine::parseNumber<int64_t>(words[index]) : std::nullopt;
}

// The pointers are borrowed from `_sessions` and hold until a later `tick` drops the closed ones,
// so don't keep them across ticks.
std::vector<Session*> GameServer::players() const {
    std::vector<Session*> players;
    for (const auto& session : _sessions) {
        if (session->_role && !session->isClosed()) players.push_back(session.get());
    }
    return players;
}

Session* GameServer::findPlayer(Int64 roleId) const {
    for (Session* player : players()) {
        if (player->role().id == roleId) return player;
    }
    return nullptr;
}

Role* GameServer::findRole(Int64 roleId) const {
    if (Role* stored = _store.roles.find(roleId)) return stored;
    Session* wanderer = isWanderer(roleId) ? findPlayer(roleId) : nullptr;
    return wanderer ? &wanderer->role() : nullptr;
}

void GameServer::broadcast(proto::MessageRef message, const std::function<bool(Session&)>& isAudience) const {
    // Encoded once, and the same bytes are appended to each output. This goes past
    // `Session::send`, whose check for a closed session `players` has already made.
    const std::string bytes = proto::encode(message);
    for (Session* player : players()) {
        if (!isAudience || isAudience(*player)) player->_output += bytes;
    }
}

void GameServer::enterPlay(Session& session, Role& role) {
    // The earlier session must leave first: its `onLeavePlay` then runs before the new session's
    // `onEnterPlay`, and the role is never in play twice.
    if (Session* earlier = findPlayer(role.id)) kick(*earlier, proto::U10003::kLoggedInElsewhere);
    session._role = &role;
    role.lastLoginTime = now();
    forEachFeature([&](GameFeature& feature) { feature.onEnterPlay(session); });
}

void GameServer::kick(Session& session, uint8_t reason) {
    // Sent before closing, because `send` drops messages for a closed session.
    session.send(proto::U10003{.res = reason});
    close(session);
}

void GameServer::addHandler(uint16_t id, Stage earliest, std::function<void(Session&, proto::MessageRef)> run) {
    if (!_handlers.emplace(id, Handler{earliest, std::move(run)}).second) engine::fail("P{} has two handlers", id);
}

void GameServer::forEachFeature(const std::function<void(GameFeature&)>& step) {
    // Each feature has its own guard. The order is that of `std::type_index`, which can differ
    // between builds, so no feature may count on running before another.
    for (const auto& entry : _features) engine::guarded([&] { step(*entry.second); });
}

}  // namespace devserver
