// The whole client without a display: on a virtual clock, with a scripted peer for a game server, and played by naming
// widgets. Scenarios use it through the `Scenario` fixture; benchmarks use it as it is.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "native/Settings.h"
#include "support/ScriptedPeer.h"
#include "support/TestEngine.h"

namespace engine {
class Json;
}
namespace game {
class LivethingObj;
class Role;
class Startup;
}  // namespace game
namespace proto {
struct MonsterInfo;
struct PlayerInfo;
struct U12011;
}  // namespace proto
namespace native {
class Bridge;
}

namespace support {

class TestClient : public TestEngine {
public:
    explicit TestClient(Pixels pixels = Pixels::Off, Network network = Network::Scripted);
    virtual ~TestClient();

    /// What the next `boot` or `launch` gives to `Bridge`.
    native::Settings settings;

    /// Starts the game, passing over the updater. Called again, it is the next run on the same device.
    void boot();
    /// Starts as the program does, with the updater.
    void launch();
    void shutDown();
    game::Startup& startup() const { return *_startup; }

    /// Runs the few frames that a message or a tap needs to take effect, views that it opens included.
    void settle();
    /// Runs frames until `done`; throws when that takes longer than `seconds`.
    void runUntil(const std::function<bool()>& done, double seconds = 30);

    // The login, without its screens. From `reachServerChoice` on, each step takes the earlier ones that are still due.

    static constexpr const char* kAccount = "tester";
    static constexpr const char* kPassword = "secret";
    static constexpr int kServerId = 10001;
    static constexpr uint32_t kServerOpenTime = 1'699'891'200;  ///< The start of the virtual clock's first day.
    static constexpr Int64 kRoleId{kServerId << 6, 1};
    static constexpr const char* kRoleName = "慕容青丘";

    /// An item of the server list.
    static engine::Json listedServer(int srvId, int status = 1);
    /// Scripts the server-list reply; `moreMembers`, an object, is added to it. A test that builds these includes
    /// Json.h.
    static void replyWithServers(const engine::Json& all);
    static void replyWithServers(const engine::Json& all, const engine::Json& moreMembers);
    /// Ends with the server list asked for.
    void signIn();
    void reachServerChoice();
    /// Ends with an attempt that the peer has not answered.
    void startConnecting();
    /// Ends with the connection usable and the account's login sent.
    void connect();
    /// Ends with the role logged in and its information asked for.
    void logIn();

    // The world, as the server would fill it. Attributes are named by their labels.

    static constexpr int kStartMap = 1001;
    /// Open ground outside the safe areas, with no NPC in sight.
    static constexpr engine::Vec2 kStartPos{3500, 3820};
    static constexpr int kRoleLev = 50;
    static constexpr int kRoleHp = 10'000;
    using Numbers = std::vector<std::pair<std::string_view, int64_t>>;

    /// A man of `kRoleLev` on foot at `kStartPos`, with `changes`.
    static proto::U12011 roleInfo(const Numbers& changes = {});
    /// Takes the login too when it is still due. Ends with the role landed and the scene unlocked.
    void enterWorld(const Numbers& changes = {});
    /// Ends with the role landed there; by default at the map's revive point.
    void changeScene(int mapId, std::optional<engine::Vec2> pos = {});
    /// Runs frames until the scene that is loading has let the role in.
    void finishLoading();

    void setAttr(std::string_view label, int64_t value) { setAttrs({{label, value}}); }
    void setAttr(std::string_view label, std::string_view text);
    void setAttr(std::string_view label, Int64 id);
    void setAttrs(const Numbers& numbers);
    /// For another figure.
    void setAttrs(Int64 id, const Numbers& numbers);

    // Records with a new id, `offset` from where the role stands, to change before they are sent.
    proto::MonsterInfo monsterInfo(int baseId, engine::Vec2 offset = {200, 0});
    proto::PlayerInfo playerInfo(engine::Vec2 offset = {-200, 0});
    // Each returns once the figure shows. A door is no `LivethingObj`: send it with `receive`.
    game::LivethingObj& addMonster(int baseId, engine::Vec2 offset = {200, 0});
    game::LivethingObj& addMonster(const proto::MonsterInfo& monster);
    game::Role& addPlayer(engine::Vec2 offset = {-200, 0});
    /// A template only so that a pair of numbers in braces means the offset.
    template <std::same_as<proto::PlayerInfo> Info>
    game::Role& addPlayer(const Info& player) {
        return showPlayer(player);
    }
    /// Places the NPC on the present map, until the tables are loaded again.
    game::LivethingObj& addNpc(int npcId, engine::Vec2 offset = {0, 200});
    /// Runs frames until every figure that has been reported shows.
    void showFigures();

    // The game server's side

    /// Throws when the network is real or the transport replaced.
    ScriptedPeer& peer() const { return dynamic_cast<ScriptedPeer&>(*_transport); }
    /// Puts the end of a game server that the test holds in place of the scripted peer. Before `boot`.
    void replaceTransport(const std::function<std::unique_ptr<native::Transport>()>& make);
    /// Delivers a message from the server, and settles.
    void receive(proto::MessageRef message);
    template <proto::ClientMessage P>
    P sent() const {
        return peer().sent<P>();
    }
    template <proto::ClientMessage P>
    bool hasSent() const {
        return peer().hasSent<P>();
    }
    template <proto::ClientMessage P>
    int countSent() const {
        return peer().countSent<P>();
    }

    // The player's side. A path is widget names, each somewhere below the one before, as in "mailListItem/0/btnGet".
    // A number is a list's item, counted from 0, and the first name may be a layout's, as in "MailUI/btnClose". Of
    // several widgets with one name, a visible one in front is taken.

    engine::Node* findNode(std::string_view path);
    /// Throws when there is none.
    template <class T = engine::Node>
    T& find(std::string_view path) {
        return engine::checkedCast<T>(requireNode(path));
    }
    bool isShown(std::string_view path);
    /// Whether a view with this layout, as in "MailUI", is open.
    static bool isOpen(std::string_view layoutName);
    /// Every visible text at or below the widget, in drawing order, joined by "|".
    std::string textOf(std::string_view path);
    /// The same for the whole screen.
    std::string screenText();
    /// The open views and the screen's text, for a message.
    std::string describeScreen();

    /// Touches the widget's middle and settles. Throws when it is hidden, off the screen, disabled or covered.
    void tap(std::string_view path) { tap(requireNode(path)); }
    void tap(engine::Node& node);
    /// Taps an input field and replaces its text as the keyboard would.
    void type(std::string_view path, std::string_view text);
    /// Closes, front first, every open window but the main screen that has a close button: what the game opened by
    /// itself (rewards, prompts, offers) waits for its player to close it.
    void closeOpenedWindows();

protected:
    /// The screen is about to change because of a tap.
    virtual void beforeTap() {}

private:
    engine::Node& requireNode(std::string_view path);
    void powerOn();
    game::Role& showPlayer(const proto::PlayerInfo& player);

    std::unique_ptr<native::Transport> _transport;
    uint32_t _lastFigure = 0;
    std::unique_ptr<native::Bridge> _bridge;
    std::unique_ptr<game::Startup> _startup;
};

}  // namespace support
