// The round's own steps: the login, standing still, travelling, fighting, the restart, and the counts that each point
// of a round compares with the first measured round.

#include "game/soak/Soak.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>
#include <malloc.h>
#include <unistd.h>

#include "data/cfg/MapData.h"
#include "data/cfg/MiscData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MailFeature.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/TravelFeature.h"
#include "engine/base/Log.h"
#include "engine/base/PackedHeap.h"
#include "engine/scene/Node.h"
#include "engine/sheet/SheetLoader.h"
#include "engine/text/Fonts.h"
#include "game/base/BaseView.h"
#include "game/hook/HookCtrl.h"
#include "game/network/GameNetWork.h"
#include "game/operate/OperateCtl.h"
#include "game/operateActivity/timeMap/OperateTimeMapCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/livething/MainRole.h"
#include "support/FakeAudio.h"
#include "support/FakeHttpClient.h"
#include "sys/CSpriteManager.h"
#include "sys/EventManager.h"
#include "sys/FrameRunner.h"
#include "sys/ModuleManager.h"
#include "sys/PathDefine.h"
#include "sys/PoolManager.h"
#include "sys/TimerManager.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLET_SOAK_ASAN 1
#endif
#endif
#ifdef QUILLET_SOAK_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace game::soak {

namespace {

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

std::string nameOf(const engine::Node& node) {
    if (!node.getName().empty()) return node.getName();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> type(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), &std::free);
    return fmt::format("({})", status == 0 ? type.get() : typeid(node).name());
}

/// The nodes of the tree under `node`, itself included, added to the count of its place and of each place above it,
/// down to `depth` levels from the scene.
size_t countNodes(const engine::Node& node, const std::string& place, int depth, Census& census) {
    size_t count = 1;
    for (const auto& child : node.getChildren())
        count += countNodes(*child, depth > 0 ? fmt::format("{}/{}", place, nameOf(*child)) : place, depth - 1, census);
    if (depth >= 0) census.counts[fmt::format("nodes under {}", place)] += count;
    return count;
}

}  // namespace

Census Census::now(const engine::Node& root) {
    Census census;
    for (const BaseView* view : sys::ModuleManager::instance->getOpenViews())
        ++census.counts[fmt::format("window {}", view->getUIName())];
    if (LivethingCtl::instance) {
        const LivethingCtl& figures = *LivethingCtl::instance;
        census.counts["figures"] = figures.getObjCount();
        census.counts["other players"] = figures.getRoleList().size();
        for (const LivethingObj* monster : figures.getMonsterList())
            ++census.counts[fmt::format("monster {}", monster->getVo().base_id)];
    }
    for (const auto& [path, requests] : sys::CSpriteManager::instance->getRequests()) {
        const size_t folder = path.rfind('/');
        census.counts[fmt::format("requests of {}", path.substr(0, folder == std::string_view::npos ? 0 : folder))] +=
            static_cast<size_t>(requests);
    }
    constexpr int kPlaceDepth = 7;  // deep enough to name a window's or a figure's own node
    const size_t inScene = countNodes(root, "the scene", kPlaceDepth, census);
    // Windows kept for their next opening, and anything that outlived its place.
    census.counts["nodes outside the scene"] =
        engine::Node::getLiveCount() - sys::PoolManager::instance->getFreeNodeCount() - inScene;
    return census;
}

std::string Census::differenceFrom(const Census& before) const {
    using Counts = std::pair<size_t, size_t>;  // then, now
    std::map<std::string, Counts> both;
    for (const auto& [key, count] : before.counts) both[key].first = count;
    for (const auto& [key, count] : counts) both[key].second = count;
    std::erase_if(both, [](const auto& entry) { return entry.second.first == entry.second.second; });
    const auto change = [](const Counts& counts) {
        return static_cast<int64_t>(counts.second) - static_cast<int64_t>(counts.first);
    };
    // A place is left out where a line already tells it: a place above it that did not stand then or does not stand
    // now, or a place below it that changed by as much.
    const auto isTold = [&](const std::string& key) {
        const Counts& counts = both.at(key);
        for (size_t slash = key.rfind('/'); slash != std::string::npos; slash = key.rfind('/', slash - 1)) {
            const auto above = both.find(key.substr(0, slash));
            if (above != both.end() && (above->second.first == 0 || above->second.second == 0)) return true;
            if (slash == 0) break;
        }
        for (auto below = both.upper_bound(key + "/"); below != both.end() && below->first.starts_with(key + "/");
             ++below) {
            if (change(below->second) == change(counts)) return true;
        }
        return false;
    };
    std::string text;
    for (const auto& [key, counts] : both) {
        if (!key.starts_with("nodes under ") || !isTold(key))
            text += fmt::format("\n  {}: {} then, {} now", key, counts.first, counts.second);
    }
    return text.empty() ? "\n  nothing that the census tells apart" : text;
}

Length soakLength() {
    const char* const given = std::getenv("QUILLET_SOAK");
    if (!given) return {};
    if (std::string_view(given) == "full") return {120, 100};
    Length length;
    if (std::sscanf(given, "%lf/%d", &length.minutes, &length.restarts) != 2)
        engine::fail("QUILLET_SOAK=\"{}\"", given);
    return length;
}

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

void Soak::SetUp() {
    // The day's activities start at eleven, and each changes the screen while it is on. Played from ten past
    // midnight, the soak has hours before the first; it checks that none has come.
    clock().setWallSeconds(kServerOpenTime + kTenPastMidnight);
    boot();
    server.start({.gameMaster = true});  // the console is among the windows
    server.game().feature<devserver::FightFeature>().killed.connect(
        [this](devserver::Session&, const config::MonsterRow&) { ++_kills; });
    server.game().feature<devserver::TravelFeature>().flew.connect([this](devserver::Session&) { ++_flights; });
}

void Soak::waitFor(std::string_view path, double seconds) {
    runUntil([&] { return isShown(path); }, seconds);
    settle();
}

void Soak::registerAccount() {
    waitFor("LoginNoticeUI/closeBtn");
    tap("LoginNoticeUI/closeBtn");
    tap("registerBtn");
    type("nameInput", kAccount);
    type("pwdInput", kPassword);
    tap("registerBtn");
    reachServerChoice();
}

void Soak::reachServerChoice() {
    waitFor("LoginUI/enterGameBtn");
    if (isShown("LoginNoticeUI/closeBtn")) tap("LoginNoticeUI/closeBtn");
}

void Soak::enterGame() {
    tap("LoginUI/enterGameBtn");
    runUntil([this] { return isShown("CreateRoleUI/createBtn") || MainRole::instance; });
    if (!MainRole::instance) {
        settle();
        type("nameInput", kRoleName);
        tap("createBtn");
    }
    finishLoading();
}

void Soak::quieten(std::optional<Vec2> spot) {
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

void Soak::claimHangRewards() {
    constexpr int kMostSteps = 5;
    // Read afresh after each wait: a login that the wait brings makes the controllers anew.
    for (int steps = 0; steps < kMostSteps && HookCtrl::instance && HookCtrl::instance->hasAward(); ++steps) {
        HookCtrl& hang = *HookCtrl::instance;
        const HookModelModel& model = hang.getModel();
        for (const config::HookRewardRow* row : model.getHookTempInfo(HookCtrl::role())) {
            if (row->step <= model.killsOf(row->type) && !model.getIsGot(row->type, row->step)) hang.send30503(*row);
        }
        settle();
    }
}

void Soak::travel(int mapId, Vec2 pos, bool byFlight, float slack) {
    const auto isThere = [&] {
        return SceneCtl::instance->getSceneId() == mapId && MainRole::instance &&
               MainRole::instance->getPixelPos().distance(pos) <= slack;
    };
    // What the game does by itself, a task taken up or a talk with someone passed by, may end the walk early.
    for (int tries = 0; tries < 3 && !isThere(); ++tries) {
        // A landing holds the scene until it ends, and no way can be planned in mid-air: automatic battle may have
        // ended in a leap after a monster.
        runUntil([] { return !SceneCtl::instance->isLock() && !MainRole::instance->isJump(); });
        // The walk may outlive this call, which returns once the role is near enough, and a flight's callback runs
        // whenever its walk is replaced later on: the flag is the walk's own, not a local of this frame.
        const auto arrived = std::make_shared<bool>(false);
        if (!OperateCtl::instance->doFindWayToScenePos(
                mapId, pos, {.useFlyShoes = byFlight, .callback = [arrived] { *arrived = true; }})) {
            engine::fail("no way to {},{} on {}", pos.x, pos.y, mapId);
        }
        settle();
        runUntil(
            [&] {
                return *arrived || isThere() ||
                       (!OperateCtl::instance->isFindingWay() && !SceneCtl::instance->isLock());
            },
            300);
        finishLoading();
        closeOpenedWindows();
    }
    if (!isThere())
        engine::fail("still on map {} at {},{}", SceneCtl::instance->getSceneId(), MainRole::instance->getPixelPos().x,
                     MainRole::instance->getPixelPos().y);
}

void Soak::fight(double seconds) {
    closeOpenedWindows();
    tap("autoNButton");
    for (double left = seconds; left > 0; left -= 1) {
        advance(std::min(left, 1.0));
        if (MainRole::instance->isDead()) engine::fail("the role has fallen");
    }
    OperateCtl::instance->stopHang();
}

void Soak::restart() {
    server.game().kick(*server.session());
    waitFor("PopMsgUI/closeButton");
    tap("PopMsgUI/closeButton");
    reachServerChoice();
}

void Soak::check(Point point, int round) {
    // The beast valley's icon counts down to the map's next opening, on the half hour, and then stays until the next
    // report of that time, which new data of the event brings. The player asks for it as that data would, so that a
    // half hour passing between two points of a round is not taken for a timer lost.
    if (MainRole::instance) {
        for (const EventTerm& map : OperateTimeMapCtrl::instance->getMapCountTimeData())
            OperateTimeMapCtrl::instance->getMapCountTime(static_cast<uint32_t>(map.id));
        settle();
    }
    // Work in flight, a sheet answered in the next frame say, comes and goes; what outlives its owner stays in
    // every frame.
    Holdings held = Holdings::now();
    for (int frame = 0; frame < kSampledFrames; ++frame) {
        tick();
        held = held.floor(Holdings::now());
    }
    // The figures in view, and so what the scene holds, follow from where the role stands.
    const std::string place = MainRole::instance ? fmt::format("standing at {},{}", MainRole::instance->getPixelPos().x,
                                                               MainRole::instance->getPixelPos().y)
                                                 : "out of the world";
    const std::string text = fmt::format("{}, {}", held.text(), place);
    const int64_t dayTime = (clock().wallSeconds() - kServerOpenTime) % (24 * 3600);
    fmt::print("round {} {} at {:02}:{:02}: {}; {} sheets held, {} textures, {} nodes pooled\n", round,
               kPointNames[point], dayTime / 3600, dayTime / 60 % 60, text,
               sys::CSpriteManager::instance->getSheetCount(), engine::SheetLoader::instance->getSheetCount(),
               sys::PoolManager::instance->getFreeNodeCount());
    const Census census = Census::now(scene());
    if (round == 1) {
        _baseline[point] = text;
        _baselineCensus[point] = census;
    }
    if (round > 1) {
        EXPECT_EQ(text, _baseline[point])
            << "round " << round << " " << kPointNames[point]
            << "; what differs from round 1:" << census.differenceFrom(_baselineCensus[point]);
    }
}

std::string Soak::sheetsAfterPurge() {
    advance(kLongestCacheSeconds);
    engine::SheetLoader::instance->removeUnusedTextures();
    // Without a display the glyphs' pixels wait for a device that never takes them, so every character drawn so far
    // would stay in the heap. The atlas starts over, as it does when full, and keeps only what is on show.
    engine::Fonts::instance->getAtlas().clear();
    // A pool keeps as many nodes as were out at its busiest moment so far, up to its limit: a fight with more numbers
    // and names on show than any before it raises that, as late as the last rounds. The pools let go of what they keep,
    // so that the heap holds what is in use.
    sys::PoolManager::instance->clear();
    settle();
    return fmt::format("{} sheets held, {} textures", sys::CSpriteManager::instance->getSheetCount(),
                       engine::SheetLoader::instance->getSheetCount());
}

void Soak::levelUp() {
    auto& roles = server.game().feature<devserver::RoleFeature>();
    devserver::Session& player = *server.session();
    // A level a round, past the level at which a rebirth is due as well: a full soak's hundred rounds go beyond it.
    roles.setLevel(player, static_cast<int>(roles.get(player, "role_lev")) + 1);
    roles.set(player, "assets_exp", 0);
}

void Soak::buyFlyShoes() {
    server.game().feature<devserver::BagFeature>().give(
        *server.session(), {{.base_id = config::MiscData.DATA1.fly_shoes_id.value, .bind = 1, .num = 1}});
}

void Soak::fillMailbox() {
    devserver::Session& player = *server.session();
    const proto::MailRecord gift{
        .from_name = "系统",
        .subject = "背包已满",
        .items = {
            {.base_id = static_cast<int32_t>(config::MiscData.DATA1.fly_shoes_id.value), .bind = 1, .quantity = 1}}};
    auto& mail = server.game().feature<devserver::MailFeature>();
    while (player.state<devserver::Mailbox>().mails.size() < devserver::Mailbox::kMostMails)
        mail.deliver(player.role().id, gift);
    settle();
}

void Soak::clearOutMailbox() {
    std::vector<proto::MailRecord>& mails = server.session()->state<devserver::Mailbox>().mails;
    if (mails.size() > devserver::Mailbox::kMostMails)
        mails.erase(mails.begin() + devserver::Mailbox::kMostMails, mails.end());
}

void Soak::forgetRecords() {
    audio().playedEffects.clear();
    http().forgetRequests();
}

}  // namespace game::soak
