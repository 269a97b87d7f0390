// The soak's fixture: a client and the development server in one process on one virtual clock, and what a round of
// the soak does with them. `SoakTest.cpp` plays the rounds; the windows that a round opens and closes are spread over
// the files beside this one by kind.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/HostedServer.h"
#include "support/Scenario.h"
#include "sys/CSpriteConst.h"

namespace engine {
class Node;
}

namespace game {
class BaseView;
}

namespace game::soak {

using engine::Vec2;

inline constexpr int kFirstMap = 1001;
inline constexpr int kSecondMap = 1002;
// Where each map's first group of monsters stands.
inline constexpr engine::Vec2 kFirstMonsters{4140, 2780};
inline constexpr engine::Vec2 kSecondMonsters{3660, 4100};
/// Long enough for numbers, hit effects and closing windows to end; well short of the wait after which a role that
/// stands still takes up its main task, or automatic battle, by itself.
inline constexpr double kQuietSeconds = 8;
/// A sheet that nobody holds any more is kept for at most this long, and let go of at the next purge.
inline constexpr double kLongestCacheSeconds = sys::CacheType::ROLE_MODEL + 2;
inline constexpr int64_t kTenPastMidnight = 10 * 60;
/// The first activity of the day begins to prepare at five to eleven.
inline constexpr int64_t kFirstActivityNear = (10 * 60 + 55) * 60;
/// The counts are the least that these frames show.
inline constexpr int kSampledFrames = 45;
inline constexpr float kCornerTouch = 8;
/// How close to its goal a walk may end; the last step lands on the centre of a cell of the grid.
inline constexpr float kArrivalSlack = 100;
/// Where the role waits beside the escort's start, well within its area.
inline constexpr float kEscortStartOffset = 100;

struct Length {
    double minutes = 3;  ///< Of automatic battle; walks, loading and waits come on top.
    int restarts = 4;
};

/// Rounds after which what the process keeps once has filled: buffers and containers at the size that play needs,
/// glyphs and item names seen for the first time.
inline constexpr int kWarmUpRounds = 3;
/// How much the heap, settled at the server choice, may grow between two late rounds. What still grows is bounded: the
/// bag fills with drops (the server's copy, its saved file and the frames that carry it grow with it) and the glyph
/// atlas takes characters it has not drawn before. Over the second half of two hours this came to 25 KiB in debug; a
/// loss of a kilobyte a round shows over the full run, one of 64 KiB a round in the short one.
inline constexpr size_t kHeapSlack = 64 << 10;

Length soakLength();
/// Bytes that the allocator has handed out and not had back.
size_t heapInUse();
size_t residentBytes();
double megabytes(size_t bytes);

/// The points of a round at which the counts are compared.
enum Point { kServerChoice, kOnFirstMap, kOnSecondMap, kBackOnFirstMap, kPointCount };
inline constexpr const char* kPointNames[] = {"at the server choice", "on the first map", "on the second map",
                                              "back on the first map"};

/// What the counts are made of, each by its owner, so that a point whose counts differ from the first round's says
/// where to look: each open window, the figures (monsters by their row), the sheet requests by folder, and the nodes
/// under each place of the scene's first few levels, a place named by its nodes' names, or their types where unnamed.
struct Census {
    std::map<std::string, size_t> counts;

    static Census now(const engine::Node& root);
    /// A line for each count that differs, or a line that says none does.
    std::string differenceFrom(const Census& before) const;
};

class Soak : public support::Scenario {
protected:
    // The round: logging in, standing still, travelling, fighting, restarting and counting.
    void SetUp() override;
    void waitFor(std::string_view path, double seconds = 30);
    /// From the first start to the server choice, through the real screens.
    void registerAccount();
    void reachServerChoice();
    /// Ends with the role landed; a new account creates its role first.
    void enterGame();
    /// The game takes up its main task by itself, on entering and when a window closes, so the player stops whatever
    /// runs, goes back to `spot`, the centre of a cell, and stands still there for a while.
    void quieten(std::optional<Vec2> spot = {});
    /// The kills of the fights reach a step of the hang's rewards now and then, and the task list then shows a dot
    /// until the player claims it as the hang's settings offer.
    void claimHangRewards();
    void travel(int mapId, Vec2 pos, bool byFlight, float slack = kArrivalSlack);
    void fight(double seconds);
    /// The server throws the client out, and the player closes the box, which restarts the client.
    void restart();
    void check(Point point, int round);
    /// The sheets held once the cache has let go of all that nobody asks for; then the heap holds only what the client
    /// keeps, and not what it happened to have looked at lately. A picture that was drawn at once, without a request,
    /// stays until the next login lets go of the unused textures, so that is done here as the login would. The glyph
    /// atlas starts over too, so that the heap holds the characters on show and not every one drawn so far, and the
    /// pools let go of the nodes they keep ready.
    std::string sheetsAfterPurge();
    /// Monsters of these maps give a role of that level too little to rise, so the server grants what the next level
    /// needs, through its usual way of gaining experience.
    void levelUp();
    /// Each flight uses up a fly-shoe item, and a role without one walks back through the doors instead, mounted. The
    /// player buys one for each flight, so that every round travels alike.
    void buyFlyShoes();
    /// Once the bag is full, what a drop cannot put in it comes by mail. A role that has played for long starts with a
    /// full box, so that what the mails hold has filled before the rounds whose heaps are compared.
    void fillMailbox();
    /// The server keeps every mail that still carries something, so the drops that find the bag full would swell the
    /// box for as long as the soak plays. A player who claims them keeps it at its size; the fixture takes out the
    /// mails that came since the box was filled, so that it holds at each late round what it held at the first. The
    /// client reads the box afresh at its next login.
    void clearOutMailbox();
    /// What the fixture keeps for tests to look back on, which hours of play would pile up.
    void forgetRecords();

    // Closing what opened as the player would, and what the registries name.
    /// A tip has no close button: a touch on the screen closes it.
    void closeTips();
    /// In a corner of the screen, where the pop-ups' panels never reach.
    void touchBesidePanels();
    /// The prompts of gifts in the corner stand over windows.
    void putGiftsAside();
    static void openForThisRole(const std::string& page);
    /// Neither the loading screen nor a window that is still loading shows.
    static bool noneLoading();
    /// The close button of a window, or its container's return button, where it shows one.
    std::optional<std::string> closeButtonOf(const BaseView& view);
    /// Closes the windows opened since `before` as the player would: the front one that shows a close button through
    /// it, which closes the pages that its container holds too, and a pop-up without one by a touch beside it.
    void closeThroughButtons(const std::vector<BaseView*>& before, std::string_view opener);
    /// Every tab of every container whose page a feature supplies, each opened as a link of the tables opens it and
    /// closed again by the container's button. The tabs open with a task or a level that this role has not reached, so
    /// they are opened for it here.
    void browseContainerTabs();
    /// Every function through its entry, as its button on the main screen opens it, and whatever that opened closed
    /// again through its own buttons.
    void browseFunctions();
    /// Every result screen that a mode can name, opened with a reward as the mode's end opens it, and closed by the
    /// dispatcher as the next scene closes it.
    void browseResultScreens();

    // The windows of the world, the character and the trade.
    /// Slides the chat window in on a private talk, opens the face picker and the friend picker, goes through the
    /// tabs and slides the window out again.
    void browseChat();
    /// Opens the mailbox and a mail in it, the friend window on each tab and the team's lists, and closes them again.
    void browseMailAndFriends();
    /// Opens the flower ranking and the market on each of its tabs, and closes them again.
    void browseRanksAndMarket();
    /// Opens the arena's records and its rank rewards, and closes them again.
    void browseArena();
    /// Opens the shop on two of its tabs and a quick purchase of fly shoes, and closes them again.
    void browseShop();
    /// Opens the world map on the small map and on the world, and closes it again.
    void browseMaps();
    /// The offline hang's settings, the nearby players to sit with and the system settings, each opened and closed.
    void browseSceneExtras();
    /// The character window on every growth line's advancement screen; on the mount's, the next step browsed, the
    /// equipment and skill panels, the feeding panel, a step-up's popup and the warning of a blessing that runs out,
    /// each opened and closed; then the window is left by its return button.
    void browseAdvancement();
    /// The role change from the role page's button, on each of its pages, closed by its own button.
    void browseRoleChange();
    /// The set-bonus tip of the forge's gem page, opened and closed by a touch beside it. The forge opens with a task
    /// that this role has not done, so the page is opened for it here.
    void browseForgeTip();
    /// Opens token awakening on the group that it chooses, with its showcase, and closes it again.
    void browseTokenAwakening();
    /// Opens the choose-one gift's window with its rows, and closes it through its close button.
    void browseChooseOneGift();
    /// Opens the become-stronger guide, goes through its groups' tabs and closes it again.
    void browseStrongerGuide();

    // The events, the courtship, the boss scenes and the dungeon.
    /// Opens each window that the ladder lobby opens over itself, and closes it through its close button.
    void browseLadderWindows();
    /// Opens the hall of each group of the server's events whose button opens one, chooses each of its tabs, whose
    /// pages open with their lists, countdowns and showcases, and closes it again; a group with a window of its own
    /// opens that and closes it.
    void browseEventHalls();
    /// Opens the hall of the opening events, chooses each of its tabs, whose pages open with their rows, sub-tabs and
    /// countdowns, and closes it again.
    void browseOpeningHall();
    /// Opens the welfare hall, chooses each tab that stands, whose pages open with their lists and counts, and closes
    /// it.
    void browseWelfareHall();
    /// Opens the daily first charge, which no function opens, and closes it through its own button.
    void browseDailyFirstCharge();
    /// Opens the windows of the opening events that sell for yuanbao, each on what the role holds of it, looks at the
    /// yuanbao return's other tiers, and closes them again.
    void browseReturnWindows();
    /// Opens the confession, looks at its friends, and closes it, which brings back the marriage hall or, while that is
    /// gated, its guide, closed in turn; then the wedding's announcement, which only the server's report of a marriage
    /// opens, with a few bursts of its fireworks.
    void browseCourtship();
    /// Opens the marriage hall at each of its activities (the show-love packets with their two send dialogs and the
    /// reward preview, the couple dungeon, the child and the toy) and closes it again.
    void browseMarryActivities();
    /// The server puts the role on a map of each kind of scene that the map table names besides the field, the dungeon
    /// and the limited-time map (the bosses', the events', the guild's, the arena's, the ladder's and the towers'),
    /// whose HUD opens with that kind's panels, shows the share boss's result screen there, and brings the role back
    /// to where it stood.
    void browseSceneKinds();
    /// The server puts the role on `map`, and back where it stood once `meanwhile` has run there.
    void stayOn(int map, const std::function<void()>& meanwhile = {});
    /// The beast valley's limited-time map, entered as its page's start button enters it, where the overlay opens and
    /// asks for the map's state, and left through the overlay's way out to the field place the role came from.
    void browseTimeMap();
    /// An advancement dungeon, entered from its lobby, fought by automatic battle to its result, and left through the
    /// result's button for the field again, where the lobby opens once more and is closed by its button. The day's
    /// entries are raised so that every round can go in.
    void playDungeon();

    // The windows that only the world reaches.
    /// Runs `show`, waits for `layout` to open, and closes what opened through its buttons.
    void openAndClose(const std::function<void()>& show, std::string_view layout, std::string_view opener);
    /// The list of who grabbed a show-love packet, as the server's record of a grab opens it, closed by a touch beside
    /// it.
    void browseShowLoveGrabs();
    /// The game master's console, on the server's list of commands, and the table editor over it, each closed by its
    /// button.
    void browseGameMasterConsole();
    /// The board game, its log and its reward preview, each closed by its button.
    void browseBoardGame();
    /// The treasure map's window on the spot that the server names, closed by its button.
    void browseDigWindow();
    /// The escort's window, which opens only near where escorts start, on the second map; closed by its button.
    void browseEscortWindow();

    HostedServer server{*this};
    int _kills = 0;
    int _flights = 0;
    std::string _baseline[kPointCount];
    Census _baselineCensus[kPointCount];
};

}  // namespace game::soak
