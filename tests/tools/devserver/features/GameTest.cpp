/*
 * Runs a whole server inside the test, with no socket and with a clock that moves when the test
 * says so. Clients put encoded messages straight into the server's receive call and decode what
 * the session has written, keeping what was not asked for in an inbox. The fixture owns the
 * folder, the store and the server: a restart rebuilds the last two over the same folder, which is
 * how tests see what was really saved. Logging in follows the real exchange of messages, from the
 * signed ticket to the entered role.
 */
#include "tools/devserver/GameTest.h"

#include <algorithm>

#include "data/wire/Codec.h"
#include "devserver/store/RoleIds.h"
#include "engine/io/Encoding.h"
#include "support/ShippedTables.h"

namespace devserver {
namespace {

constexpr const char* kLoginKey = "login-key";
// A sixteenth is exact in binary, so adding up many ticks gathers no rounding error of its own.
constexpr double kTick = 1.0 / 16;

}  // namespace

void GameClient::send(proto::MessageRef message) {
    _server->receive(*_session, proto::encode(message));
}

// Frames join the end of the inbox, so the order of arrival holds across several reads. The reader
// lasts for one call, which needs the session's output to end with a whole frame.
void GameClient::readOutput() {
    proto::FrameReader reader;
    reader.feed(_session->takeOutput());
    while (const auto frame = reader.next()) _inbox.push_back(decode(*frame, proto::Direction::ToClient).value());
}

std::vector<uint16_t> GameClient::waiting() {
    readOutput();
    std::vector<uint16_t> ids;
    for (const proto::AnyMessage& message : _inbox) ids.push_back(message.id());
    return ids;
}

std::vector<proto::AnyMessage> GameClient::takeAll(uint16_t id) {
    readOutput();

    std::vector<proto::AnyMessage> taken;
    // The inbox is emptied before the loop, as the loop puts the other messages back into it;
    // pushing into the vector being walked would break the iteration. Both parts keep their order.
    for (auto& message : std::exchange(_inbox, {})) (message.id() == id ? taken : _inbox).push_back(std::move(message));
    return taken;
}

// The error hook is replaced before anything is loaded, so that an error reported by the tables or
// by the first server fails the test too.
GameTest::GameTest()
    : _outerErrorHook(engine::setErrorHook([](const engine::ErrorReport& error) { ADD_FAILURE() << error.message; })) {
    support::loadShippedTables();
    restart();
}

// The server goes down while the fixture's hook is still set, so errors reported in its shutdown
// also count as failures.
GameTest::~GameTest() {
    _server.reset();
    engine::setErrorHook(_outerErrorHook);
}

// The clock moves first and the tick follows, and the last step is cut to end on time:
// advance(0.1) ticks at 0.0625 and at 0.1.
void GameTest::advance(double seconds) {
    for (const double end = _now + seconds; _now < end;) {
        _now = std::min(_now + kTick, end);
        _server->tick();
    }
}

// One tick sees the whole leap at once, unlike advance, which plays the time through step by step.
void GameTest::skip(double seconds) {
    _now += seconds;
    _server->tick();
}

void GameTest::restart(size_t bots, bool veteran, bool gm) {
    restart(GameServer::Options{.bots = bots, .veteran = veteran, .gm = gm});
}

void GameTest::restart(GameServer::Options options) {
    restart(std::move(options), {});
}

void GameTest::restartWithoutServerFile(GameServer::Options options) {
    restart(std::move(options),
            [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "server.json"); });
}

// The step in between runs with server and store both gone, so it can change files that neither
// holds or writes back. The clock is not reset: time goes on over a restart.
void GameTest::restart(GameServer::Options options,
                       const std::function<void(const std::filesystem::path&)>& whileStopped) {
    // The server was built on a reference to the store, so it has to go first.
    _server.reset();
    _store.reset();
    if (whileStopped) whileStopped(_folder.path());
    // The store asks for the time through this function, so a change of _now takes effect without
    // telling it. The zone works alike: the test's offset if one is set, otherwise the machine's.
    _store.emplace(
        _folder.path(), [this] { return _now; }, 0,
        [this](int64_t time) { return _utcOffset ? *_utcOffset : Store::machineZone(time); });
    options.loginKey = kLoginKey;
    _server.emplace(*_store, std::move(options));
}

// The signed text is time, account, key and ticket with nothing between them. At time 1000 for
// account "a" it begins with "1000alogin-key", and the ticket follows.
proto::P10011 GameTest::signedLogin(const std::string& account, std::string_view ticket) {
    const uint32_t now = _store->now();
    const std::string signText = fmt::format("{}{}{}{}", now, account, kLoginKey, ticket);
    return {.timestamp = now, .user_name = account, .sign = engine::md5(signText)};
}

GameClient GameTest::logIn(const std::string& account) {
    const std::string ticket = _store->accounts.issueTicket(account, _store->now());
    GameClient client(*_server);
    client.send(signedLogin(account, ticket));
    client.take<proto::U10012>();
    return client;
}

// The role is made, listed and then entered by the id from the list. Tests call this again for a
// name whose role was saved before a restart; the first role of the list is then the old one.
GameClient GameTest::play(const std::string& name, uint8_t sex, uint32_t srvId) {
    GameClient client = logIn(name);
    client.send(proto::P10017{.role_name = name, .sex = sex, .srv_id = srvId});
    client.send(proto::P10013{.srv_id = srvId});
    client.send(proto::P10019{.role_id = client.take<proto::U10014>().role_list.at(0).id});
    client.take<proto::U10020>();
    return client;
}

std::filesystem::path GameTest::fileOf(const Role& role) {
    return engine::Files::instance->getWritablePath() / "roles" / fmt::format("{}.json", role.id);
}

std::filesystem::path GameTest::fileOf(const Guild& guild) {
    return engine::Files::instance->getWritablePath() / "guilds" / fmt::format("{}.json", guild.serial);
}

// What the file held stays aside meanwhile, as a write that fails on a full disk leaves the file as it was.
void GameTest::blockWritesTo(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) std::filesystem::rename(file, file.string() + ".held");
    // A folder that is not empty stands where the file belongs, so neither opening that path for
    // writing nor renaming a file onto it can work.
    std::filesystem::create_directories(file / "blocked");
}

void GameTest::unblockWritesTo(const std::filesystem::path& file) {
    // The folder has to go before the rename, which cannot put a file where a folder stands. If
    // nothing was held aside, the path simply ends up free.
    std::filesystem::remove_all(file);
    const std::filesystem::path held = file.string() + ".held";
    if (std::filesystem::exists(held)) std::filesystem::rename(held, file);
}

std::vector<Session*> GameTest::wanderers() const {
    std::vector<Session*> found;
    std::ranges::copy_if(_server->players(), std::back_inserter(found),
                         [](const Session* each) { return isWanderer(each->role().id); });
    return found;
}

}  // namespace devserver
