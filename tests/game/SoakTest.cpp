// Hours of automatic battle in a few seconds. The client plays against the development server, held in this process on
// the same virtual clock, so that monsters fight back, die, come again and drop loot by the server's own rules. Each
// round enters the first map, opens the windows (every container tab, function and result screen that a feature has
// registered among them, so that a new one joins by itself) and closes them through their own buttons, fights there,
// walks through the door to the second map and fights there, plays a dungeon to its result and out, flies back, and is
// thrown out by the server, which restarts the client. After a warm-up
// round, what the client holds at each point of a round must be what it held at that point of the first measured round.
// With the sheet cache emptied of what nobody holds, the heap at the server choice of a late round and that of the last
// round must be the same but for a little.
//
// QUILLET_SOAK="MINUTES/RESTARTS" sets the minutes of battle and the number of restarts; "full" is 120 and 100.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include <malloc.h>
#include <unistd.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/GGrownData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/MiscData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_140.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_203.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/BossFights.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/TravelFeature.h"
#include "devserver/world/WorldFeature.h"
#include "engine/base/Log.h"
#include "engine/base/PackedHeap.h"
#include "engine/scene/Node.h"
#include "engine/sheet/SheetLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "game/HostedServer.h"
#include "game/arena/ArenaCtrl.h"
#include "game/base/BaseView.h"
#include "game/chat/ChatCtrl.h"
#include "game/common/CommonCtrl.h"
#include "game/common/TabHost.h"
#include "game/crossSrv/ladder/LadderWindows.h"
#include "game/exterior/AdvancedSuccessView.h"
#include "game/exterior/ExitPanel.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/UseDanPanel.h"
#include "game/friend/FriendCtrl.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/gamestate/GameState.h"
#include "game/hook/HookCtrl.h"
#include "game/interface/InterfaceCtrl.h"
#include "game/mail/MailCtrl.h"
#include "game/marry/MarryCtrl.h"
#include "game/network/GameNetWork.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "game/selectGift/SelectGiftCtrl.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/settlement/SettlementCtrl.h"
#include "game/shop/ShopCtrl.h"
#include "game/sit/SitCtrl.h"
#include "game/stronger/StrongerCtrl.h"
#include "game/stronger/StrongerView.h"
#include "game/sysSet/SysSetCtrl.h"
#include "game/team/TeamCtrl.h"
#include "game/tokenAwaken/TokenAwakenCtrl.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfareView.h"
#include "game/worldmap/WorldMapCtrl.h"
#include "game/worldmap/WorldMapSmallMapPanel.h"
#include "game/worldmap/WorldMapView.h"
#include "support/FakeAudio.h"
#include "support/FakeHttpClient.h"
#include "support/Finger.h"
#include "support/Scenario.h"
#include "sys/CSpriteConst.h"
#include "sys/CSpriteManager.h"
#include "sys/EventManager.h"
#include "sys/FrameRunner.h"
#include "sys/ModuleManager.h"
#include "sys/PathDefine.h"
#include "sys/PoolManager.h"
#include "sys/TimerManager.h"
#include "util/BtnTree.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLET_SOAK_ASAN 1
#endif
#endif
#ifdef QUILLET_SOAK_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace game {
namespace {

using State = GameState::State;
using engine::Vec2;

constexpr int kFirstMap = 1001;
constexpr int kSecondMap = 1002;
// Where each map's first group of monsters stands.
constexpr Vec2 kFirstMonsters{4140, 2780};
constexpr Vec2 kSecondMonsters{3660, 4100};
/// Long enough for numbers, hit effects and closing windows to end; well short of the wait after which a role that
/// stands still takes up its main task, or automatic battle, by itself.
constexpr double kQuietSeconds = 8;
/// A sheet that nobody holds any more is kept for at most this long, and let go of at the next purge.
constexpr double kLongestCacheSeconds = sys::CacheType::ROLE_MODEL + 2;
constexpr int64_t kTenPastMidnight = 10 * 60;
/// The first activity of the day begins to prepare at five to eleven.
constexpr int64_t kFirstActivityNear = (10 * 60 + 55) * 60;
/// The counts are the least that these frames show.
constexpr int kSampledFrames = 45;
constexpr float kCornerTouch = 8;
/// How close to its goal a walk may end; the last step lands on the centre of a cell of the grid.
constexpr float kArrivalSlack = 100;

struct Length {
    double minutes = 3;  ///< Of automatic battle; walks, loading and waits come on top.
    int restarts = 4;
};

/// Rounds after which what the process keeps once has filled: buffers and containers at the size that play needs,
/// glyphs and item names seen for the first time.
constexpr int kWarmUpRounds = 3;
/// How much the heap, settled at the server choice, may grow between two late rounds. What still grows is bounded: the
/// bag fills with drops (the server's copy, its saved file and the frames that carry it grow with it) and the glyph
/// atlas takes characters it has not drawn before. Over the second half of two hours this came to 28 KiB in debug; a
/// loss of a kilobyte a round shows over the full run, one of 64 KiB a round in the short one.
constexpr size_t kHeapSlack = 64 << 10;

Length soakLength() {
    const char* const given = std::getenv("QUILLET_SOAK");
    if (!given) return {};
    if (std::string_view(given) == "full") return {120, 100};
    Length length;
    if (std::sscanf(given, "%lf/%d", &length.minutes, &length.restarts) != 2)
        engine::fail("QUILLET_SOAK=\"{}\"", given);
    return length;
}

/// Bytes that the allocator has handed out and not had back.
size_t heapInUse() {
#ifdef QUILLET_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd + engine::packed::bytesInUse();
#endif
}

size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

double megabytes(size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

/// The requests that map tiles hold for the small map, which stands in for their picture while it loads. A tile that
/// found the small map loaded holds none, so their number follows the cache and not what is on show.
size_t standInRequests() {
    size_t count = 0;
    for (const int mapId : {kFirstMap, kSecondMap}) {
        const int resid = config::MapData.scene.at(mapId).resid;
        count += sys::CSpriteManager::instance->getRefCount(sys::PathDefine::getSmallMapPath(resid));
    }
    return count;
}

/// What the client holds, each counted by its owner. Sheets are objects too, but a cache keeps them for a while after
/// their last request ends, so they are counted apart. So are the nodes that the pools keep ready: a pool keeps as many
/// as were out at its busiest moment so far, up to its limit, and a longer fight on a crowded spot raises that.
struct Holdings {
    size_t objects = 0;  ///< Besides sheets and pooled nodes.
    size_t nodes = 0;    ///< Besides pooled nodes.
    size_t timers = 0;
    size_t listeners = 0;
    size_t loops = 0;
    size_t messageHandlers = 0;
    size_t sheetRequests = 0;  ///< Besides those of stand-ins.

    bool operator==(const Holdings&) const = default;

    /// Each the least of the two.
    Holdings floor(const Holdings& other) const {
        return {std::min(objects, other.objects),
                std::min(nodes, other.nodes),
                std::min(timers, other.timers),
                std::min(listeners, other.listeners),
                std::min(loops, other.loops),
                std::min(messageHandlers, other.messageHandlers),
                std::min(sheetRequests, other.sheetRequests)};
    }

    static Holdings now() {
        const size_t pooled = sys::PoolManager::instance->getFreeNodeCount();
        return {.objects = engine::Object::getLiveCount() - engine::SheetLoader::instance->getSheetCount() - pooled,
                .nodes = engine::Node::getLiveCount() - pooled,
                .timers = sys::TimerManager::instance->getLiveCount(),
                .listeners = sys::EventManager::instance->getListenerCount(),
                .loops = sys::FrameRunner::instance->getCount(),
                .messageHandlers = GameNetWork::instance->getProtoCallbackCount(),
                .sheetRequests = sys::CSpriteManager::instance->getRequestCount() - standInRequests()};
    }
    std::string text() const {
        return fmt::format(
            "{} objects besides sheets and pooled nodes, {} other nodes, {} timers, {} listeners, {} frame loops, "
            "{} message handlers, {} sheet requests",
            objects, nodes, timers, listeners, loops, messageHandlers, sheetRequests);
    }
};

/// The points of a round at which the counts are compared.
enum Point { kServerChoice, kOnFirstMap, kOnSecondMap, kBackOnFirstMap, kPointCount };
constexpr const char* kPointNames[] = {"at the server choice", "on the first map", "on the second map",
                                       "back on the first map"};

class Soak : public support::Scenario {
protected:
    void SetUp() override {
        // The day's activities start at eleven, and each changes the screen while it is on. Played from ten past
        // midnight, the soak has hours before the first; it checks that none has come.
        clock().setWallSeconds(kServerOpenTime + kTenPastMidnight);
        boot();
        server.start();
        server.game().feature<devserver::FightFeature>().killed.connect(
            [this](devserver::Session&, const config::MonsterRow&) { ++_kills; });
        server.game().feature<devserver::TravelFeature>().flew.connect([this](devserver::Session&) { ++_flights; });
    }

    static bool in(State state) { return GameState::instance->isIn(state); }

    void waitFor(std::string_view path, double seconds = 30) {
        runUntil([&] { return isShown(path); }, seconds);
        settle();
    }

    /// From the first start to the server choice, through the real screens.
    void registerAccount() {
        waitFor("LoginNoticeUI/closeBtn");
        tap("LoginNoticeUI/closeBtn");
        tap("registerBtn");
        type("nameInput", kAccount);
        type("pwdInput", kPassword);
        tap("registerBtn");
        reachServerChoice();
    }

    void reachServerChoice() {
        waitFor("LoginUI/enterGameBtn");
        if (isShown("LoginNoticeUI/closeBtn")) tap("LoginNoticeUI/closeBtn");
    }

    /// Ends with the role landed; a new account creates its role first.
    void enterGame() {
        tap("LoginUI/enterGameBtn");
        runUntil([this] { return isShown("CreateRoleUI/createBtn") || MainRole::instance; });
        if (!MainRole::instance) {
            settle();
            type("nameInput", kRoleName);
            tap("createBtn");
        }
        finishLoading();
    }

    /// The game takes up its main task by itself, on entering and when a window closes, so the player stops whatever
    /// runs, goes back to `spot`, the centre of a cell, and stands still there for a while.
    void quieten(std::optional<Vec2> spot = {}) {
        const auto hasMoved = [&] { return spot && MainRole::instance->getPixelPos() != *spot; };
        claimHangRewards();
        for (int tries = 0; tries < 3; ++tries) {
            closeOpenedWindows();
            OperateCtl::instance->clearOperate();
            if (hasMoved()) travel(SceneCtl::instance->getSceneId(), *spot, false, 0);
            OperateCtl::instance->clearOperate();
            advance(kQuietSeconds);
            closeOpenedWindows();
            OperateCtl::instance->clearOperate();
            settle();
            if (!hasMoved()) return;
        }
    }

    /// The kills of the fights reach a step of the hang's rewards now and then, and the task list then shows a dot
    /// until the player claims it as the hang's settings offer.
    void claimHangRewards() {
        constexpr int kMostSteps = 5;
        HookCtrl& hang = *HookCtrl::instance;
        const HookModelModel& model = hang.getModel();
        for (int steps = 0; steps < kMostSteps && hang.hasAward(); ++steps) {
            for (const config::HookRewardRow* row : model.getHookTempInfo(HookCtrl::role())) {
                if (row->step <= model.killsOf(row->type) && !model.getIsGot(row->type, row->step))
                    hang.send30503(*row);
            }
            settle();
        }
    }

    void travel(int mapId, Vec2 pos, bool byFlight, float slack = kArrivalSlack) {
        const auto isThere = [&] {
            return SceneCtl::instance->getSceneId() == mapId && MainRole::instance &&
                   MainRole::instance->getPixelPos().distance(pos) <= slack;
        };
        // What the game does by itself, a task taken up or a talk with someone passed by, may end the walk early.
        for (int tries = 0; tries < 3 && !isThere(); ++tries) {
            // A landing holds the scene until it ends, and no way can be planned in mid-air: automatic battle may have
            // ended in a leap after a monster.
            runUntil([] { return !SceneCtl::instance->isLock() && !MainRole::instance->isJump(); });
            bool arrived = false;
            if (!OperateCtl::instance->doFindWayToScenePos(
                    mapId, pos, {.useFlyShoes = byFlight, .callback = [&arrived] { arrived = true; }})) {
                engine::fail("no way to {},{} on {}", pos.x, pos.y, mapId);
            }
            settle();
            runUntil(
                [&] {
                    return arrived || isThere() ||
                           (!OperateCtl::instance->isFindingWay() && !SceneCtl::instance->isLock());
                },
                300);
            finishLoading();
            closeOpenedWindows();
        }
        if (!isThere())
            engine::fail("still on map {} at {},{}", SceneCtl::instance->getSceneId(),
                         MainRole::instance->getPixelPos().x, MainRole::instance->getPixelPos().y);
    }

    void fight(double seconds) {
        closeOpenedWindows();
        tap("autoNButton");
        for (double left = seconds; left > 0; left -= 1) {
            advance(std::min(left, 1.0));
            if (MainRole::instance->isDead()) engine::fail("the role has fallen");
        }
        OperateCtl::instance->stopHang();
    }

    /// Slides the chat window in on a private talk, opens the face picker and the friend picker, goes through the
    /// tabs and slides the window out again.
    void browseChat() {
        ChatCtrl& chat = *ChatCtrl::instance;
        chat.showOrHeightChat(ChatShow::privateWith({.rid = {kServerId << 6, 9001}, .name = "云游客", .lev = 30}));
        waitFor("back_siliao_btn");
        tap("FaceIconBtn");
        waitFor("ChatFaceIconUI/facePanel");
        chat.closeFaceView();
        tap("back_siliao_btn");
        tap("add_friend_btn");
        waitFor("ChatSiliaoFriendAddPanel/btnClose");
        tap("ChatSiliaoFriendAddPanel/btnClose");
        for (const char* tab : {"xitongTag_n", "fujingTag_n", "bangpaiTag_n", "duiwuTag_n", "shijieTag_n"}) tap(tab);
        chat.showOrHeightChat(false);
        advance(0.3);
    }

    /// Opens the mailbox and a mail in it, the friend window on each tab and the team's lists, and closes them again.
    void browseMailAndFriends() {
        MailCtrl& mail = *MailCtrl::instance;
        mail.openView();
        waitFor("mailListItem/0/tab_n");  // the welcome mail stays
        mail.openMail(mail.model().mails().front());
        FriendCtrl& friends = *FriendCtrl::instance;
        friends.openView();
        waitFor("FriendBgUI/tab_4");
        for (int tab = 2; tab <= 4; ++tab) friends.selectedTag(tab);
        settle();
        closeOpenedWindows();
        // The team's lists, which need no team.
        TeamCtrl& teams = *TeamCtrl::instance;
        teams.showInviteView();
        waitFor("InviteViewUI/Button_5_1");
        teams.showInviteListView();
        waitFor("TaPlistViewUI/title");
        settle();
        closeOpenedWindows();
        teams.showMyTeamView();
        waitFor("MyTeamViewUI/creatTeamBtn");
        closeOpenedWindows();
        // The pop-up of actions on a player, which a touch beside it closes.
        friends.showMoreView(ActionTarget{.rid = {kServerId << 6, 9001}, .name = "云游客", .lev = 30});
        waitFor("FriendMoreUI/Btn_1");
        touchBesidePanels();
        if (isOpen("FriendMoreUI")) engine::fail("the pop-up of actions stays after a touch beside it");
    }

    /// Opens the flower ranking and the market on each of its tabs, and closes them again.
    void browseRanksAndMarket() {
        // The flower ranking, on both of its boards.
        FuncOpenConfig::open("fun_open_flower_rank");
        waitFor("FlowerRankUI/Button_15");
        tap("FlowerRankUI/board/Button_1");
        settle();
        tap("FlowerRankUI/Button_14");
        SellMarketCtrl& market = *SellMarketCtrl::instance;
        for (const int tab : {SellMarketCtrl::kBuyTab, SellMarketCtrl::kSellTab, SellMarketCtrl::kListingsTab}) {
            market.openView(tab);
            waitFor("SellMarketBgUI/btnClose");
            closeTips();
            closeOpenedWindows();
        }
    }

    /// Opens the arena's records and its rank rewards, and closes them again.
    void browseArena() {
        ArenaCtrl& arena = *ArenaCtrl::instance;
        arena.sendArenaRecordReq();
        arena.openRecordView();
        waitFor("ArenaRecordUI/btnClose");
        closeOpenedWindows();
        arena.openAwardView();
        waitFor("ArenaAwardUI/closeBtn");
        settle();
        closeOpenedWindows();
    }

    /// A tip has no close button: a touch on the screen closes it.
    void closeTips() {
        const auto& open = sys::ModuleManager::instance->getOpenViews();
        if (std::ranges::any_of(open, [](const BaseView* view) { return view->getUIName().ends_with("TipUI"); })) {
            touchBesidePanels();
        }
    }

    /// In a corner of the screen, where the pop-ups' panels never reach.
    void touchBesidePanels() {
        support::tapAt({kCornerTouch, kCornerTouch});
        settle();
    }

    /// Opens the shop on two of its tabs and a quick purchase of fly shoes, and closes them again.
    void browseShop() {
        constexpr int kFlyShoes = 4000011;
        ShopCtrl& shop = *ShopCtrl::instance;
        shop.openView();
        waitFor("ShopUI/giftlistView/0/ImageBG");
        tap("ShopUI/tablistView/1/tab_n");
        shop.quickPurchase({.itemId = kFlyShoes, .num = 1});
        waitFor("QuickPurchaseUI/buyButton");
        closeOpenedWindows();
    }

    /// Opens the world map on the small map and on the world, and closes it again.
    void browseMaps() {
        if (!config::MapData.smallMap.contains(MapCtl::instance->curId())) return;
        WorldMapCtrl::instance->openView();
        waitFor("WorldMapPanel/Button_2");
        runUntil([] { return WorldMapCtrl::instance->shown<WorldMapView>()->getSmallMapPanel().isLoaded(); });
        tap("WorldMapPanel/Button_2");
        tap("WorldMapPanel/Button_1");
    }

    /// The offline hang's settings, the nearby players to sit with and the system settings, each opened and closed.
    void browseSceneExtras() {
        HookCtrl::instance->showSetView();
        waitFor("OnHookUI/t_2");
        closeOpenedWindows();
        SitCtrl::instance->openListView();
        waitFor("PlayerListUI/titleText");
        closeOpenedWindows();
        // The settings, with the screen locked over them and slid open again.
        SysSetCtrl::instance->openView();
        waitFor("SysSetView/Button_20_0");
        putGiftsAside();
        tap("SysSetView/Button_20_0");
        waitFor("SysLockView/unlockBar");
        const auto& knob = find<engine::Slider>("SysLockView/unlockBar");
        const engine::Size track = knob.getContentSize();
        support::drag(knob.getNodeToScreen() * engine::Vec2(0, track.height / 2),
                      knob.getNodeToScreen() * engine::Vec2(track.width, track.height / 2));
        settle();
        tap("SysSetView/Button_1");
    }

    /// The prompts of gifts in the corner stand over windows.
    void putGiftsAside() {
        constexpr int kMostGifts = 10;
        for (int gifts = 0; gifts < kMostGifts && isShown("NoticeGiftOpenUI/closeBtn_0"); ++gifts)
            tap("NoticeGiftOpenUI/closeBtn_0");
        // The ladder greets a first visit with a notice over everything.
        if (isShown("LadderJoinUI/button_1_2")) tap("LadderJoinUI/button_1_2");
    }

    /// The character window on every growth line's advancement screen; on the mount's, the next step browsed, the
    /// equipment and skill panels, the feeding panel, a step-up's popup and the warning of a blessing that runs out,
    /// each opened and closed; then the window is left by its return button.
    void browseAdvancement() {
        constexpr int kLines = 7;
        constexpr int kMount = 1;
        ExteriorCtrl& lines = *ExteriorCtrl::instance;
        InterfaceCtrl::instance->showView();
        waitFor("InterfaceUI/titleFrameNode/returnButton");
        putGiftsAside();
        for (int line = kLines; line >= kMount; --line) {
            // As a tab of the window does, which closes the page that it shows first.
            InterfaceCtrl::instance->closeTab();
            lines.openView(line);
            // The skills show with the first blessing record.
            waitFor("ExteriorUI/skillNode");
        }
        tap("ExteriorUI/rightArrowButton");
        tap("ExteriorUI/leftArrowButton");
        tap("ExteriorUI/equipButton");
        waitFor("ExteriorEquipUI/closeButton");
        tap("ExteriorEquipUI/closeButton");
        tap("ExteriorUI/skill_3_3");
        waitFor("ExteriorSkillUI/closeButton");
        tap("ExteriorSkillUI/closeButton");
        // The mount's first steps take no feeding, so the panels that a later step opens are opened as it would.
        const config::GrownLineRow& mount = config::GGrownData.DATA1.at(kMount);
        lines.addView<UseDanPanel>().open({.itemId = mount.cz_id, .type = kMount, .used = 0, .max = 1});
        waitFor("UseDanUI/closeButton");
        tap("UseDanUI/closeButton");
        lines.addView<AdvancedSuccessView>().open(successDataOf(lines.getData()));
        waitFor("AdvancedSuccess/receiveButton");
        tap("AdvancedSuccess/receiveButton");
        lines.addView<ExteriorExitPanel>().open();
        waitFor("ExteriorExitPanel/backButton");
        tap("ExteriorExitPanel/backButton");
        // No blessing runs out on the first step, so the window goes at once.
        tap("InterfaceUI/titleFrameNode/returnButton");
        if (isOpen("InterfaceUI")) engine::fail("the character window stays after its return button");
    }

    /// The role change from the role page's button, on each of its pages, closed by its own button.
    void browseRoleChange() {
        InterfaceCtrl::instance->showView();
        waitFor("RoleUI/btnRoleChange");
        putGiftsAside();
        tap("RoleUI/btnRoleChange");
        waitFor("RoleChangeUI/btnClose");
        for (const char* tab : {"nameTag_n", "sexTag_n", "headTag_n"}) tap(std::string("RoleChangeUI/") + tab);
        tap("RoleChangeUI/btnClose");
        if (isOpen("RoleChangeUI")) engine::fail("the role change stays after its close button");
    }

    /// The set-bonus tip of the forge's gem page, opened and closed by a touch beside it. The forge opens with a task
    /// that this role has not done, so the page is opened for it here.
    void browseForgeTip() {
        openForThisRole("EquipStone");
        CommonCtrl::instance->openContainer("EquipStone");
        waitFor("EquipStoneUI/imgStoneSuit");
        putGiftsAside();
        tap("EquipStoneUI/imgStoneSuit");
        waitFor("EquipStoneUI/layoutContent");
        touchBesidePanels();
        if (isShown("EquipStoneUI/layoutContent")) engine::fail("the set-bonus tip stays after a touch beside it");
        tap(*CommonCtrl::instance->getCommonCloseBtn());
        settle();
    }

    /// Opens token awakening on the group that it chooses, with its showcase, and closes it again.
    void browseTokenAwakening() {
        TokenAwakenCtrl::instance->openView();
        waitFor("TokenAwakenUI/closeButton");
        tap("TokenAwakenUI/closeButton");
        settle();
    }

    /// Opens the choose-one gift's window with its rows, and closes it through its close button.
    void browseChooseOneGift() {
        SelectGiftCtrl::instance->openView(5000003);
        waitFor("SelectGiftUI/Button_15");
        tap("SelectGiftUI/Button_15");
        settle();
    }

    /// Opens each window that the ladder lobby opens over itself, and closes it through its close button.
    void browseLadderWindows() {
        const auto& open = sys::ModuleManager::instance->getOpenViews();
        const std::function<void()> windows[] = {ladder_windows::openFabao, ladder_windows::openBuff,
                                                 [] { ladder_windows::openRank(1); },
                                                 [] { ladder_windows::openRank(2); }, ladder_windows::openReward};
        for (const std::function<void()>& show : windows) {
            const std::vector<BaseView*> before = open;
            show();
            runUntil([&] { return std::ranges::none_of(open, &BaseView::isLoading); });
            settle();
            closeThroughButtons(before, "the ladder lobby");
        }
    }

    /// Opens the hall of each group of the server's events whose button opens one, chooses each of its tabs, whose
    /// pages open with their lists, countdowns and showcases, and closes it again; a group with a window of its own
    /// opens that and closes it.
    void browseEventHalls() {
        OperateActivityCtrl& events = *OperateActivityCtrl::instance;
        std::set<int> groups;
        for (const auto& [id, look] : events.model().getAllCfgData()) groups.insert(look.group);
        for (const int group : groups) {
            const config::ActivityGroup* row = events.getCurActivityFunOpenCfg(group);
            if (row && row->act_type != 0) {
                // The group's own window, not a hall: the egg smash's or the turntable's.
                const std::string_view close = row->act_type == OperateActivityType::ACT_TURN_EGG
                                                   ? "TurnEggUI/window/btnClose"
                                                   : "OperateActivityTurnTableUI/window/btnClose";
                events.openView(group);
                waitFor(close);
                tap(close);
                settle();
                continue;
            }
            events.openView(group);
            waitFor("OperateActivityHall/closeButton");
            const int tabs = find<engine::ListView>("OperateActivityHall/ListView").getItemCount();
            for (int tab = 1; tab < tabs; ++tab) tap(fmt::format("OperateActivityHall/ListView/{}", tab));
            tap("OperateActivityHall/closeButton");
            settle();
        }
    }

    /// Opens the hall of the opening events, chooses each of its tabs, whose pages open with their rows, sub-tabs and
    /// countdowns, and closes it again.
    void browseOpeningHall() {
        OpenActivityCtrl::instance->openView({});
        waitFor("OpenActivityHall/closeButton");
        const int tabs = find<engine::ListView>("OpenActivityHall/ListView").getItemCount();
        for (int tab = 0; tab < tabs; ++tab) {
            const std::string plain = fmt::format("OpenActivityHall/ListView/{}/tab_n", tab);
            if (isShown(plain)) tap(plain);  // the chosen tab shows its other face
        }
        tap("OpenActivityHall/closeButton");
        settle();
    }

    /// Opens the welfare hall, chooses each tab that stands, whose pages open with their lists and counts, and closes
    /// it.
    void browseWelfareHall() {
        WelfareCtrl::instance->openView(WelfareTab::kSign);
        waitFor("WelfareHall/closeButton");
        for (const int tab : WelfareView::kTabOrder) {
            const std::string button = fmt::format("WelfareHall/Button_{}", tab);
            if (isShown(button) && find<engine::Widget>(button).isEnabled()) tap(button);
        }
        tap("WelfareHall/closeButton");
        settle();
    }

    /// Opens the daily first charge, which no function opens, and closes it through its own button.
    void browseDailyFirstCharge() {
        OpenActivityCtrl::instance->openEveryFirstView();
        waitFor("FirstChargeUI/closeButton");
        tap("FirstChargeUI/closeButton");
        settle();
    }

    /// Opens the confession, looks at its friends, and closes it, which brings back the marriage hall or, while that is
    /// gated, its guide, closed in turn; then the wedding's announcement, which only the server's report of a marriage
    /// opens, with a few bursts of its fireworks.
    void browseCourtship() {
        MarryCtrl::instance->openExpressSendView();
        waitFor("ExpressSendUI/close_btn");
        tap("ExpressSendUI/friend_btn");
        tap("ExpressSendUI/close_btn");
        settle();
        for (const char* close : {"MarryHallUI/closeButton", "MarryGuideUI/closeButton"}) {
            if (isShown(close)) tap(close);
        }
        settle();
        MarryCtrl::instance->openMarrySuccessView();
        waitFor("MarryPromiseUI/sure_btn");
        advance(3);
        tap("MarryPromiseUI/sure_btn");
        settle();
    }

    /// Opens the marriage hall at each of its activities (the show-love packets with their two send dialogs and the
    /// reward preview, the couple dungeon, the child and the toy) and closes it again.
    void browseMarryActivities() {
        for (const std::string_view key : {"gouliang", "fuben", "child", "toy"}) {
            MarryCtrl::instance->openView(MarryTab::kActivity, key);
            runUntil([&] { return isShown("MarryHallUI/closeButton") || isShown("MarryGuideUI/closeButton"); });
            if (isShown("MarryGuideUI/closeButton")) {
                tap("MarryGuideUI/closeButton");
                settle();
                return;
            }
            settle();
            if (key == "gouliang") {
                for (const auto& [button, close] : {std::pair{"normalBtn", "PlushDogFoodUseUI/closeBtn"},
                                                    std::pair{"plushBtn", "PlushDogFoodUseUI/cancelBtn"},
                                                    std::pair{"rewardBtn", "DogFoodRewardUI/closeBtn"}}) {
                    tap(button);
                    waitFor(close);
                    tap(close);
                    settle();
                }
            }
            tap("MarryHallUI/closeButton");
            settle();
        }
    }

    /// Opens the windows of the opening events that sell for yuanbao, each on what the role holds of it, looks at the
    /// yuanbao return's other tiers, and closes them again.
    void browseReturnWindows() {
        OpenActivityCtrl& events = *OpenActivityCtrl::instance;
        const std::pair<std::string_view, void (OpenActivityCtrl::*)()> windows[] = {
            {"InvestPlanView", &OpenActivityCtrl::openInvestPlanView},
            {"HundredReturnUI", &OpenActivityCtrl::openHundredReturnView},
            {"YuanbaoReturnUI", &OpenActivityCtrl::openYuanBaoReturnView},
        };
        for (const auto& [layout, opener] : windows) {
            (events.*opener)();
            waitFor(fmt::format("{}/btnClose", layout));
            if (layout == "YuanbaoReturnUI") {
                tap("YuanbaoReturnUI/Button_3");
                tap("YuanbaoReturnUI/Button_2");
            }
            tap(fmt::format("{}/btnClose", layout));
            settle();
        }
    }

    /// The server puts the role on a map of each kind of boss scene, whose HUD opens with that kind's panels, shows the
    /// share boss's result screen there, and brings the role back to where it stood.
    void browseBossScenes() {
        constexpr int kShareBossMap = 1121;
        constexpr int kBossMaps[] = {kShareBossMap, 1104, 1105, 1107, 2501};
        auto& world = server.game().feature<devserver::WorldFeature>();
        const Vec2 back = MainRole::instance->getPixelPos();
        for (const int map : kBossMaps) {
            world.changeScene(*server.session(), map, config::MapData.scene.at(map).revive);
            finishLoading();
            runUntil([] { return isOpen("FubenSceneView"); });
            if (map == kShareBossMap) {
                server.session()->send(
                    proto::U20305{.type = 1,
                                  .dmg_per = 100,
                                  .list = {{.base_id = static_cast<uint32_t>(config::MiscData.DATA1.fly_shoes_id.value),
                                            .quantity = 1}}});
                runUntil([] { return isOpen("SettlementShareBossView"); });
            }
            settle();
            world.changeScene(*server.session(), kFirstMap, back);
            finishLoading();
            runUntil([] { return !isOpen("FubenSceneView"); });
            closeOpenedWindows();
            settle();
        }
    }

    /// The beast valley's limited-time map, entered as its page's start button enters it, where the overlay opens and
    /// asks for the map's state, and left through the overlay's way out to the field place the role came from.
    void browseTimeMap() {
        constexpr int kValleyMap = 1400;
        server.game().feature<devserver::BossFights>().enter(*server.session(), kValleyMap,
                                                             config::MapData.scene.at(kValleyMap).revive);
        runUntil([] { return MapCtl::instance->curId() == kValleyMap; });
        finishLoading();
        runUntil([] { return !isOpen("LoadingUI"); });
        waitFor("OperateMapSceneView/exitBtn");
        tap("OperateMapSceneView/exitBtn");
        runUntil([] { return MapCtl::instance->curId() == kFirstMap; });
        finishLoading();
        closeOpenedWindows();
        settle();
    }

    /// An advancement dungeon, entered from its lobby, fought by automatic battle to its result, and left through the
    /// result's button for the field again, where the lobby opens once more and is closed by its button. The day's
    /// entries are raised so that every round can go in.
    void playDungeon() {
        constexpr int kEntriesADay = 1000;
        for (config::DungeonRow& row : config::edit(config::DungeonData).dungeon[config::kAdvanceDungeon]) {
            for (config::Condition& condition : row.conds) {
                if (condition.label == "dun_count") condition.target_value = kEntriesADay;
            }
        }
        const int field = MapCtl::instance->curId();
        FuBenMainCtrl::instance->openView(FuBenTab::kJinjie);
        waitFor("JinjieView/enterBtn");
        putGiftsAside();
        tap("JinjieView/enterBtn");
        runUntil([&] { return MapCtl::instance->curId() != field && isOpen("FubenSceneView"); });
        finishLoading();
        waitFor("SettlementJinjieView/Button_1", 300);
        tap("SettlementJinjieView/Button_1");
        runUntil([&] { return MapCtl::instance->curId() == field && !isOpen("FubenSceneView"); });
        finishLoading();
        waitFor("JinjieView/enterBtn");
        tap(*CommonCtrl::instance->getCommonCloseBtn());
        settle();
        if (isOpen("SettlementJinjieView")) engine::fail("the dungeon's result outlived the dungeon");
    }

    /// Every tab of every container whose page a feature supplies, each opened as a link of the tables opens it and
    /// closed again by the container's button. The tabs open with a task or a level that this role has not reached, so
    /// they are opened for it here.
    void browseContainerTabs() {
        for (const auto& [atom, tabs] : config::FunOpenData.DATA5) {
            for (const config::ContainerTab& row : tabs) {
                const TabHost* host = TabHost::find(row.ctrl);
                if (!host || !host->hasView(row.tab) || !config::FunOpenData.DATA4.find(row.tab)) continue;
                openForThisRole(row.tab);
                CommonCtrl::instance->openContainer(row.tab);
                runUntil([] {
                    const engine::Node* close = CommonCtrl::instance->getCommonCloseBtn();
                    return close && close->isVisible();
                });
                settle();
                putGiftsAside();
                tap(*CommonCtrl::instance->getCommonCloseBtn());
                settle();
            }
        }
    }

    /// Every function through its entry, as its button on the main screen opens it, and whatever that opened closed
    /// again through its own buttons.
    void browseFunctions() {
        const auto& open = sys::ModuleManager::instance->getOpenViews();
        for (const FuncOpenEntry& entry : FuncOpenConfig::entries()) {
            const std::vector<BaseView*> before = open;
            entry.openView({});
            runUntil([&] { return std::ranges::none_of(open, &BaseView::isLoading); });
            settle();
            closeThroughButtons(before, entry.atom);
            OperateCtl::instance->clearOperate();
            settle();
        }
    }

    /// The close button of a window, or its container's return button, where it shows one.
    std::optional<std::string> closeButtonOf(const BaseView& view) {
        // A few windows name their close button as their layout does.
        static const std::map<std::string_view, std::string_view> kOwnNames{
            {"FlowerRankUI", "Button_14"}, {"SysSetView", "Button_1"}, {"MonopolyUI", "Button_25"}};
        std::vector<std::string_view> names{"closeBtn", "closeButton", "btnClose", "returnButton"};
        if (const auto own = kOwnNames.find(view.getUIName()); own != kOwnNames.end()) names.push_back(own->second);
        for (const std::string_view name : names) {
            std::string path = fmt::format("{}/{}", view.getUIName(), name);
            if (isShown(path)) return path;
        }
        return std::nullopt;
    }

    /// Closes the windows opened since `before` as the player would: the front one that shows a close button through
    /// it, which closes the pages that its container holds too, and a pop-up without one by a touch beside it.
    void closeThroughButtons(const std::vector<BaseView*>& before, std::string_view opener) {
        constexpr int kMostClosings = 10;
        const auto& open = sys::ModuleManager::instance->getOpenViews();
        const auto opened = [&] {
            std::vector<BaseView*> views;
            for (BaseView* view : open) {
                if (std::ranges::find(before, view) == before.end()) views.push_back(view);
            }
            return views;
        };
        putGiftsAside();
        for (int closings = 0; closings < kMostClosings && !opened().empty(); ++closings) {
            const std::vector<BaseView*> left = opened();
            std::optional<std::string> button;
            for (auto view = left.rbegin(); view != left.rend() && !button; ++view) button = closeButtonOf(**view);
            button ? tap(*button) : touchBesidePanels();
            settle();
            if (opened().size() >= left.size()) {
                engine::fail("{} stays open after {} of {}", left.back()->getUIName(),
                             button ? "a tap on " + *button : std::string("a touch beside it"), opener);
            }
        }
    }

    /// Every result screen that a mode can name, opened with a reward as the mode's end opens it, and closed by the
    /// dispatcher as the next scene closes it.
    void browseResultScreens() {
        SettlementCtrl& results = *SettlementCtrl::instance;
        const auto& open = sys::ModuleManager::instance->getOpenViews();
        const config::Gains gains{{.base_id = config::MiscData.DATA1.fly_shoes_id.value, .bind = 1, .num = 1}};
        for (const SettlementType::Named& type : SettlementType::kAll) {
            if (!results.hasView(type.type)) continue;
            const size_t before = open.size();
            results.openView({}, {.viewType = type.type, .list = gains});
            runUntil([&] { return open.size() > before && std::ranges::none_of(open, &BaseView::isLoading); });
            settle();
            results.closeView();
            settle();
            if (open.size() != before) engine::fail("the result screen \"{}\" stays after the close", type.name);
        }
    }

    /// Opens the become-stronger guide, goes through its groups' tabs and closes it again.
    void browseStrongerGuide() {
        StrongerCtrl::instance->showView();
        waitFor("StrongerUI/btnClose");
        putGiftsAside();
        util::BtnTree& groups = *StrongerCtrl::instance->view<StrongerView>().getBtnTree();
        for (auto tab = static_cast<int>(StrongerCtrl::instance->getNameList().size()); tab >= 1; --tab) {
            tap(groups.getBigButton(tab));
        }
        tap("StrongerUI/btnClose");
        settle();
    }

    static void openForThisRole(const std::string& page) {
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[page]) = {config::UnlockType::Level, 1};
    }

    /// The server throws the client out, and the player closes the box, which restarts the client.
    void restart() {
        server.game().kick(*server.session());
        waitFor("PopMsgUI/closeButton");
        tap("PopMsgUI/closeButton");
        reachServerChoice();
    }

    void check(Point point, int round) {
        // Work in flight, a sheet answered in the next frame say, comes and goes; what outlives its owner stays in
        // every frame.
        Holdings held = Holdings::now();
        for (int frame = 0; frame < kSampledFrames; ++frame) {
            tick();
            held = held.floor(Holdings::now());
        }
        // The figures in view, and so what the scene holds, follow from where the role stands.
        const std::string place = MainRole::instance
                                      ? fmt::format("standing at {},{}", MainRole::instance->getPixelPos().x,
                                                    MainRole::instance->getPixelPos().y)
                                      : "out of the world";
        const std::string text = fmt::format("{}, {}", held.text(), place);
        fmt::print("round {} {}: {}; {} sheets held, {} textures, {} nodes pooled\n", round, kPointNames[point], text,
                   sys::CSpriteManager::instance->getSheetCount(), engine::SheetLoader::instance->getSheetCount(),
                   sys::PoolManager::instance->getFreeNodeCount());
        if (round == 1) _baseline[point] = text;
        if (round > 1) EXPECT_EQ(text, _baseline[point]) << "round " << round << " " << kPointNames[point];
    }

    /// The sheets held once the cache has let go of all that nobody asks for; then the heap holds only what the client
    /// keeps, and not what it happened to have looked at lately. A picture that was drawn at once, without a request,
    /// stays until the next login lets go of the unused textures, so that is done here as the login would.
    std::string sheetsAfterPurge() {
        advance(kLongestCacheSeconds);
        engine::SheetLoader::instance->removeUnusedTextures();
        settle();
        return fmt::format("{} sheets held, {} textures", sys::CSpriteManager::instance->getSheetCount(),
                           engine::SheetLoader::instance->getSheetCount());
    }

    /// Monsters of these maps give a role of that level too little to rise, so the server grants what the next level
    /// needs, through its usual way of gaining experience.
    void levelUp() {
        auto& roles = server.game().feature<devserver::RoleFeature>();
        devserver::Session& player = *server.session();
        roles.gainExp(player, roles.get(player, "role_exp_max") - roles.get(player, "assets_exp"));
    }

    /// Each flight uses up a fly-shoe item, and a role without one walks back through the doors instead, mounted. The
    /// player buys one for each flight, so that every round travels alike.
    void buyFlyShoes() {
        server.game().feature<devserver::BagFeature>().give(
            *server.session(), {{.base_id = config::MiscData.DATA1.fly_shoes_id.value, .bind = 1, .num = 1}});
    }

    /// What the fixture keeps for tests to look back on, which hours of play would pile up.
    void forgetRecords() {
        audio().playedEffects.clear();
        http().forgetRequests();
    }

    HostedServer server{*this};
    int _kills = 0;
    int _flights = 0;
    std::string _baseline[kPointCount];
};

TEST_F(Soak, HoursOfBattleScenesAndRestartsLeaveNothingBehind) {
    const Length length = soakLength();
    const double fightSeconds = std::max(10.0, length.minutes * 60 / (2 * (length.restarts + 1)));
    const auto realStart = std::chrono::steady_clock::now();
    const double virtualStart = clock().monotonicSeconds();

    const Vec2 firstRevive = config::MapData.scene.at(kFirstMap).revive;
    const Vec2 secondRevive = config::MapData.scene.at(kSecondMap).revive;
    registerAccount();
    // Two late rounds, the later the last, whose settled heaps are compared.
    const int firstSettled = std::max(kWarmUpRounds, length.restarts / 2);
    const bool judgesMemory = length.restarts > firstSettled;
    size_t heapAtFirst = 0, residentAtFirst = 0;
    std::string sheetsAtFirst;
    int startLevel = 0;
    for (int round = 0; round <= length.restarts; ++round) {
        forgetRecords();
        if (round > 0) {
            restart();
            quieten();
            check(kServerChoice, round);
        }
        if (judgesMemory && round == firstSettled) {
            sheetsAtFirst = sheetsAfterPurge();
            heapAtFirst = heapInUse();
            residentAtFirst = residentBytes();
        }
        if (judgesMemory && round == length.restarts) {
            EXPECT_EQ(sheetsAfterPurge(), sheetsAtFirst);
            const size_t heapAtLast = heapInUse();
            fmt::print(
                "settled heap in use {} bytes in round {}, {} bytes in round {}; resident {:.1f} MiB, then "
                "{:.1f} MiB\n",
                heapAtFirst, firstSettled, heapAtLast, round, megabytes(residentAtFirst), megabytes(residentBytes()));
            EXPECT_LE(heapAtLast, heapAtFirst + kHeapSlack) << "the heap grew from round " << firstSettled;
        }
        if (round > 0) {
            fmt::print("round {}: heap in use {:.2f} MiB, resident {:.1f} MiB\n", round, megabytes(heapInUse()),
                       megabytes(residentBytes()));
        }

        enterGame();
        if (round == 0) startLevel = MainRoleVo::instance->role_lev;
        quieten(firstRevive);
        browseMailAndFriends();
        browseChat();
        browseShop();
        browseRanksAndMarket();
        browseArena();
        browseMaps();
        browseSceneExtras();
        browseAdvancement();
        browseRoleChange();
        browseForgeTip();
        browseBossScenes();
        browseTimeMap();
        browseTokenAwakening();
        browseChooseOneGift();
        browseLadderWindows();
        browseEventHalls();
        browseOpeningHall();
        browseWelfareHall();
        browseDailyFirstCharge();
        browseReturnWindows();
        browseCourtship();
        browseMarryActivities();
        browseStrongerGuide();
        browseContainerTabs();
        browseFunctions();
        browseResultScreens();
        quieten(firstRevive);
        check(kOnFirstMap, round);
        travel(kFirstMap, kFirstMonsters, false);
        levelUp();
        fight(fightSeconds);

        travel(kSecondMap, secondRevive, false);
        quieten(secondRevive);
        check(kOnSecondMap, round);
        travel(kSecondMap, kSecondMonsters, false);
        fight(fightSeconds);
        // Its rewards, which fall by chance, show in the chat's system lines, which are full by the last point.
        playDungeon();

        buyFlyShoes();
        travel(kFirstMap, firstRevive, true);
        EXPECT_EQ(_flights, round + 1) << "round " << round << " came back without flying";
        quieten(firstRevive);
        check(kBackOnFirstMap, round);
        if (HasFailure()) break;
    }

    const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    fmt::print(
        "{:.0f} virtual minutes, {:.0f} of them in battle, in {:.0f} s: {} restarts, {} scene loads, "
        "{} monsters killed, {} casts answered, {} drops, level {} to {}\n",
        (clock().monotonicSeconds() - virtualStart) / 60, 2 * (length.restarts + 1) * fightSeconds / 60, realSeconds,
        length.restarts, server.countSent<proto::U13001>() + length.restarts + 1, _kills,
        server.countSent<proto::U14001>(), server.countSent<proto::U16099>(), startLevel,
        MainRoleVo::instance->role_lev);
    if (!judgesMemory) fmt::print("too few restarts to judge memory after {} rounds of warm-up\n", kWarmUpRounds);
    EXPECT_LT(clock().wallSeconds(), kServerOpenTime + kFirstActivityNear);
    EXPECT_GT(_kills, length.restarts);
    EXPECT_GE(server.countSent<proto::U13001>(), 2 * (length.restarts + 1));
    EXPECT_EQ(MainRoleVo::instance->role_lev, startLevel + length.restarts + 1);
}

}  // namespace
}  // namespace game
