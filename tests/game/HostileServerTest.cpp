// The client in play against a server that sends well-formed messages of every declared id, with random and extreme
// values in random order, between random taps, window openings and restarts. It follows the field lists, the function
// entries and the jump table, so a new feature is covered as soon as its messages and its windows are declared.
//
// Errors may reach the hook; a crash, a hang or a sanitizer's report may not. QUILLET_HOSTILE_MESSAGES makes each run
// longer, and then lists the errors that were seen; QUILLET_HOSTILE_SEED replaces the seed, so that long runs can be
// spread over processes; QUILLET_HOSTILE_SECONDS ends a long run after so many seconds, at the count it has reached,
// with the same list.
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/RoleLevData.h"
#include "data/proto/proto_150.h"
#include "data/wire/BigEndian.h"
#include "data/wire/Registry.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/ui/Widget.h"
#include "game/base/GameState.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/jinDi/JindiBossCtrl.h"
#include "game/boss/miJing/RealmTokenCtrl.h"
#include "game/boss/rankBoss/RankBossCtrl.h"
#include "game/boss/shareBoss/ShareBossCtrl.h"
#include "game/boss/worldBoss/WorldBossCtrl.h"
#include "game/common/CommonCtrl.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/jingyan/FuBenJingyanCtrl.h"
#include "game/fuben/meiren/FuBenMeirenCtrl.h"
#include "game/fuben/pata/FuBenPataCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/jump/JumpManager.h"
#include "game/main/MainView.h"
#include "game/network/GameNetWork.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Scrambler.h"
#include "sys/ModuleManager.h"

namespace game {
namespace {

using config::FunOpenData;
using support::Scrambler;

constexpr int kUsualMessages = 1500;
constexpr int kMessagesBetweenRestarts = 500;
/// Of the disruptive messages that come up, the share that is sent.
constexpr int kDisruptionsKept = 12;

/// The ids whose handlers, as they declared when they registered, pass the test.
std::set<uint16_t> handledIds(bool (*passes)(MessageReach reach, const Controller* owner)) {
    std::set<uint16_t> ids;
    for (const uint16_t id : GameNetWork::instance->getProtoCallbackIds()) {
        if (passes(*GameNetWork::instance->getProtoCallbackReach(id), GameNetWork::instance->getProtoCallbackOwner(id)))
            ids.insert(id);
    }
    return ids;
}

/// What ends the scene or the session.
bool isDisruptive(MessageReach reach, const Controller*) {
    return reach == MessageReach::Scene || reach == MessageReach::Session;
}

/// The bosses' lists, fights and scenes, the dungeon's panels that a boss scene shares, and whatever opens a result.
bool isBossOrResult(MessageReach reach, const Controller* owner) {
    return reach == MessageReach::Result || dynamic_cast<const BossMainCtrl*>(owner) ||
           dynamic_cast<const ShareBossCtrl*>(owner) || dynamic_cast<const RankBossCtrl*>(owner) ||
           dynamic_cast<const WorldBossCtrl*>(owner) || dynamic_cast<const RealmTokenCtrl*>(owner) ||
           dynamic_cast<const JindiBossCtrl*>(owner) || dynamic_cast<const FuBenMainCtrl*>(owner) ||
           dynamic_cast<const FuBenJingyanCtrl*>(owner) || dynamic_cast<const FuBenPataCtrl*>(owner) ||
           dynamic_cast<const FuBenMeirenCtrl*>(owner);
}

/// One map of each kind of boss scene.
std::vector<int> bossMaps() {
    std::map<game::BossType, int> byKind;
    for (const auto& [id, row] : config::MapData.scene) {
        if (const auto kind = game::BossMainCtrl::bossTypeOf(row.type)) byKind.try_emplace(*kind, id);
    }
    std::vector<int> maps;
    for (const auto& [kind, id] : byKind) maps.push_back(id);
    return maps;
}

/// The messages that a long run asks for, and when it must stop if it has not sent them: a run to a deadline ends
/// early rather than be killed, so that it can still list what it saw.
struct RunLength {
    RunLength() {
        if (const char* asked = std::getenv("QUILLET_HOSTILE_MESSAGES")) {
            messages = engine::parseNumber<int>(asked).value();
            isLong = true;
        }
        if (const char* seconds = std::getenv("QUILLET_HOSTILE_SECONDS")) {
            deadline =
                std::chrono::steady_clock::now() + std::chrono::seconds(engine::parseNumber<int>(seconds).value());
            isLong = true;
        }
    }

    /// Whether the run goes on to its message `count`; a long run says how far it has come now and then.
    bool goesOn(int count) const {
        if (count > messages) return false;
        if (!isLong) return true;
        if (count % 10'000 == 0) {
            fmt::print("{} messages\n", count);
            std::fflush(stdout);
        }
        if (deadline && std::chrono::steady_clock::now() >= *deadline) {
            fmt::print("Ended at the deadline, after {} of {} messages\n", count - 1, messages);
            return false;
        }
        return true;
    }

    int messages = kUsualMessages;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    bool isLong = false;
};

bool isResultOrBossHud(const game::BaseView& view) {
    return view.getUIName().starts_with("Settlement") || view.getUIName() == "FubenSceneView";
}

void collectControls(engine::Node& node, std::vector<engine::Node*>& controls) {
    if (!node.isVisible()) return;
    const auto* widget = dynamic_cast<engine::Widget*>(&node);
    if (widget && widget->isTouchEnabled()) controls.push_back(&node);
    for (const auto& child : node.getChildren()) collectControls(*child, controls);
}

template <class Rows>
std::vector<int> keysOf(const Rows& rows) {
    std::vector<int> keys;
    for (const auto& [key, row] : rows) keys.push_back(key);
    return keys;
}

std::vector<const proto::MessageType*> typesToClient() {
    std::vector<const proto::MessageType*> types = proto::allMessageTypes();
    std::erase_if(types, [](const auto* type) { return type->name.direction != proto::Direction::ToClient; });
    return types;
}

/// The tasks that some function or jump waits for.
proto::U15004 everyUnlockingTask() {
    proto::U15004 finished;
    const auto add = [&](const config::Unlock& condition) {
        if (condition.type == config::UnlockType::Task) finished.task.push_back({proto::fit(condition.value)});
    };
    for (const auto& [atom, row] : FunOpenData.DATA1) add(row);
    for (const auto& [id, row] : FunOpenData.DATA3) add(row);
    for (const auto& [id, row] : FunOpenData.DATA6) add(row);
    return finished;
}

class HostileServer : public support::InGame, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        InGame::SetUp();
        disruptive = handledIds(isDisruptive);
        bossOrResult = handledIds(isBossOrResult);
    }

    void send(Scrambler& chance, const proto::MessageType& type) {
        const bool disrupts = disruptive.contains(type.name.id);
        if (disrupts && !chance.oneIn(kDisruptionsKept)) return;
        proto::AnyMessage message(type);
        chance.fill(message.fields());
        peer().receive(message.ref());
        if (disrupts) ++disruptions[type.name.text];
    }

    /// A whole frame of an id that no message to the client has: the client skips it.
    void sendUnknown(Scrambler& chance) {
        uint16_t id = 0;
        do {
            id = static_cast<uint16_t>(chance.between(0, UINT16_MAX));
        } while (proto::findMessageType(id) &&
                 proto::findMessageType(id)->name.direction == proto::Direction::ToClient);
        std::string frame;
        const std::string body(static_cast<size_t>(chance.between(0, 40)), '\x7f');
        proto::appendBigEndian(frame, static_cast<uint32_t>(proto::kIdBytes + body.size()));
        proto::appendBigEndian(frame, id);
        peer().receiveBytes(frame + body);
    }

    void tapSomething(Scrambler& chance) {
        std::vector<engine::Node*> controls;
        collectControls(scene(), controls);
        if (controls.empty() || chance.oneIn(4))
            return support::tapAt({chance.between(0, 1280), chance.between(0, 720)});
        support::tapOn(*chance.pick(controls));
    }

    /// As a button of the main screen would, or a link through the jump table, with its conditions. Both need the
    /// main screen.
    void openSomething(Scrambler& chance) {
        if (!MainView::instance) return;
        const std::span<const FuncOpenEntry> entries = FuncOpenConfig::entries();
        const Value param = chance.oneIn(2) ? Value() : Value(chance.between(0, 5));
        const int way = chance.between(1, 3);
        const std::string_view atom = entries[static_cast<size_t>(chance.between(0, int(entries.size()) - 1))].atom;
        const config::Jump jump = way == 2
                                      ? config::Jump{config::Jump::kFunction, chance.pick(keysOf(FunOpenData.DATA3))}
                                      : config::Jump{config::Jump::kTab, chance.pick(keysOf(FunOpenData.DATA6))};
        engine::guarded([&] { way == 1 ? FuncOpenConfig::open(atom, param) : sys::JumpManager::jumpToView(jump); });
        settle();
        for (const BaseView* view : sys::ModuleManager::instance->getOpenViews()) windows.emplace(view->getUIName());
    }

    /// Half the time as a newcomer, for whom most windows are still locked, and half as a veteran. A few messages may
    /// come before the role's information, as pushes of a session that is starting do.
    void restart(Scrambler& chance, bool veteran = false) {
        GameState::instance->changeState(GameState::State::RESTART);
        settle();
        if (judgesLeftovers) {
            for (const BaseView* view : sys::ModuleManager::instance->getOpenViews())
                EXPECT_FALSE(isResultOrBossHud(*view)) << view->getUIName() << " outlived its session";
        }
        noteErrors();
        logIn();
        for (int early = chance.between(0, 3); early > 0; --early) {
            const proto::MessageType& type = *chance.pick(types);
            if (!disruptive.contains(type.name.id)) send(chance, type);
        }
        if (!veteran && chance.oneIn(2)) return enterWorld();
        enterWorld({{"role_lev", config::RoleLevData.max_lev}});
        receive(everyUnlockingTask());
    }

    void noteErrors() {
        for (const std::string& error : takeErrors()) ++errors[error];
    }

    const std::vector<const proto::MessageType*> types = typesToClient();
    std::set<uint16_t> disruptive;
    std::set<uint16_t> bossOrResult;
    std::map<std::string, int> errors;
    std::map<std::string_view, int> disruptions;
    std::set<std::string, std::less<>> windows;
    /// Whether a restart looks for a boss scene's HUD or a result screen left from the session that it ends.
    bool judgesLeftovers = false;
};

TEST_P(HostileServer, CannotBringTheClientDown) {
    RunLength length;
    const char* seed = std::getenv("QUILLET_HOSTILE_SEED");
    Scrambler chance(seed ? engine::parseNumber<uint64_t>(seed).value() : static_cast<uint64_t>(GetParam()));
    for (int count = 1; length.goesOn(count); ++count) {
        if (!peer().isOpen() || count % kMessagesBetweenRestarts == 0) restart(chance);
        if (chance.oneIn(100)) sendUnknown(chance);
        send(chance, *chance.pick(types));
        if (chance.oneIn(5)) tapSomething(chance);
        if (chance.oneIn(25)) openSomething(chance);
        if (chance.oneIn(3)) advance(chance.oneIn(20) ? 0.5 : 0.02);
        peer().clearSent();
    }

    // Whatever happened, a restart gives a working client.
    restart(chance);
    // The restart's early messages may reach the hook too, as any message may.
    noteErrors();
    EXPECT_FALSE(sceneCtl().isLock());
    takeMissing();  // Random looks have no art.
    if (!length.isLong) return;
    fmt::print("Drawn from {} ids, {} of them handled\n", types.size(),
               GameNetWork::instance->getProtoCallbackIds().size());
    for (const auto& [error, times] : errors) fmt::print("{:6} {}\n", times, error);
    for (const auto& [name, times] : disruptions) fmt::print("{:6} sent of {}\n", times, name);
    fmt::print("Windows open after an opening: {}\n", fmt::join(windows, " "));
}

// The boss and result messages alone, as a veteran, with the boss window open on each of its lobbies and the role
// taken into each kind of boss scene and back to the field, so that empty maxima, unknown bosses and stale results meet
// the lobbies, the boss scene's panels and the result screens. No scene's HUD and no result screen outlives its scene.
TEST_P(HostileServer, CannotBringTheBossScreensDown) {
    RunLength length;
    const char* seed = std::getenv("QUILLET_HOSTILE_SEED");
    Scrambler chance(seed ? engine::parseNumber<uint64_t>(seed).value() : static_cast<uint64_t>(GetParam()));
    std::vector<const proto::MessageType*> bossTypes = types;
    std::erase_if(bossTypes, [&](const auto* type) { return !bossOrResult.contains(type->name.id); });
    const std::vector<int> maps = bossMaps();
    ASSERT_GE(maps.size(), 7u) << "a map of each kind of boss scene";
    constexpr std::string_view kTabs[] = {BossTab::kShare,  BossTab::kRank,  BossTab::kWorld,   BossTab::kMijing,
                                          BossTab::kMojing, BossTab::kJindi, BossTab::kHuanjing};
    constexpr int kFieldMap = 1001;
    std::set<std::string, std::less<>> seen;
    const auto noteViews = [&] {
        for (const BaseView* view : sys::ModuleManager::instance->getOpenViews()) seen.emplace(view->getUIName());
    };
    // Only between scenes: a load under way is left to finish.
    const auto canTravel = [] { return MainRole::instance && !sceneCtl().isLock(); };

    judgesLeftovers = true;
    restart(chance, true);
    for (int count = 1; length.goesOn(count); ++count) {
        if (!peer().isOpen() || count % kMessagesBetweenRestarts == 0) {
            restart(chance, true);
        }
        if (chance.oneIn(40) && canTravel()) {
            const int map = chance.oneIn(3) ? kFieldMap : chance.pick(maps);
            engine::guarded([&] { changeScene(map); });
            settle();
            noteViews();
            if (map == kFieldMap && MapCtl::instance->curId() == kFieldMap) {
                EXPECT_FALSE(isOpen("FubenSceneView")) << "the boss scene's HUD outlived its scene";
            }
        }
        if (chance.oneIn(30) && MainView::instance) {
            const std::string_view tab =
                kTabs[static_cast<size_t>(chance.between(0, static_cast<int>(std::size(kTabs)) - 1))];
            engine::guarded([&] { CommonCtrl::instance->openContainer(tab); });
            settle();
            noteViews();
        }
        send(chance, *chance.pick(bossTypes));
        if (chance.oneIn(5)) tapSomething(chance);
        if (chance.oneIn(3)) advance(chance.oneIn(20) ? 0.5 : 0.02);
        peer().clearSent();
    }

    restart(chance, true);
    noteErrors();
    EXPECT_FALSE(sceneCtl().isLock());
    takeMissing();
    if (!length.isLong) return;
    for (const auto& [error, times] : errors) fmt::print("{:6} {}\n", times, error);
    fmt::print("Windows seen: {}\n", fmt::join(seen, " "));
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileServer, testing::Range(1, 5));

class HostileServerDraws : public support::InGame {};

// The server draws from the declared messages, so a handler of an id that none declares is never reached; and it holds
// back or gathers messages by what their handlers declared.
TEST_F(HostileServerDraws, FromEveryHandledMessageAndByTheReachOfItsHandler) {
    for (const uint16_t id : GameNetWork::instance->getProtoCallbackIds()) {
        const proto::MessageType* type = proto::findMessageType(id);
        EXPECT_TRUE(type && type->name.direction == proto::Direction::ToClient) << id << " is handled but not declared";
    }
    std::set<MessageReach> reaches;
    for (const uint16_t id : GameNetWork::instance->getProtoCallbackIds())
        reaches.insert(*GameNetWork::instance->getProtoCallbackReach(id));
    EXPECT_EQ(reaches.size(), 4u) << "some handler of each reach";
}

}  // namespace
}  // namespace game
