// The client in play against a server that sends well-formed messages of every declared id, with random and extreme
// values in random order, between random taps, window openings and restarts. It follows the field lists, the function
// entries and the jump table, so a new feature is covered as soon as its messages and its windows are declared.
//
// Errors may reach the hook; a crash, a hang or a sanitizer's report may not. QUILLET_HOSTILE_MESSAGES makes each run
// longer, and then lists the errors that were seen; QUILLET_HOSTILE_SEED replaces the seed, so that long runs can be
// spread over processes.
#include <cstdlib>
#include <map>
#include <set>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/RoleLevData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_150.h"
#include "data/wire/BigEndian.h"
#include "data/wire/Registry.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/ui/Widget.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/gamestate/GameState.h"
#include "game/jump/JumpManager.h"
#include "game/main/MainView.h"
#include "game/scene/SceneCtl.h"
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

/// These end the scene or the session, and most messages should meet a client that has had time to fill up.
bool isDisruptive(uint16_t id) {
    using namespace proto;
    return id == U10002::kName.id || id == U10003::kName.id || id == U12011::kName.id || id == U13001::kName.id ||
           (id >= U10012::kName.id && id <= U10020::kName.id);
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
    void send(Scrambler& chance, const proto::MessageType& type) {
        if (isDisruptive(type.name.id) && !chance.oneIn(kDisruptionsKept)) return;
        proto::AnyMessage message(type);
        chance.fill(message.fields());
        peer().receive(message.ref());
        if (isDisruptive(type.name.id)) ++disruptions[type.name.text];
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
    void restart(Scrambler& chance) {
        GameState::instance->changeState(GameState::State::RESTART);
        settle();
        noteErrors();
        logIn();
        for (int early = chance.between(0, 3); early > 0; --early) {
            const proto::MessageType& type = *chance.pick(types);
            if (!isDisruptive(type.name.id)) send(chance, type);
        }
        if (chance.oneIn(2)) return enterWorld();
        enterWorld({{"role_lev", config::RoleLevData.max_lev}});
        receive(everyUnlockingTask());
    }

    void noteErrors() {
        for (const std::string& error : takeErrors()) ++errors[error];
    }

    const std::vector<const proto::MessageType*> types = typesToClient();
    std::map<std::string, int> errors;
    std::map<std::string_view, int> disruptions;
    std::set<std::string, std::less<>> windows;
};

TEST_P(HostileServer, CannotBringTheClientDown) {
    const char* asked = std::getenv("QUILLET_HOSTILE_MESSAGES");
    const int messages = asked ? engine::parseNumber<int>(asked).value() : kUsualMessages;
    const char* seed = std::getenv("QUILLET_HOSTILE_SEED");
    Scrambler chance(seed ? engine::parseNumber<uint64_t>(seed).value() : static_cast<uint64_t>(GetParam()));
    for (int count = 1; count <= messages; ++count) {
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
    EXPECT_FALSE(sceneCtl().isLock());
    takeMissing();  // Random looks have no art.
    if (!asked) return;
    for (const auto& [error, times] : errors) fmt::print("{:6} {}\n", times, error);
    for (const auto& [name, times] : disruptions) fmt::print("{:6} sent of {}\n", times, name);
    fmt::print("Windows open after an opening: {}\n", fmt::join(windows, " "));
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileServer, testing::Range(1, 5));

}  // namespace
}  // namespace game
