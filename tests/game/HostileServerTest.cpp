// The client in play against a server that sends well-formed messages of every declared id, with random and extreme
// values in random order, between random taps and restarts. It follows the field lists, so a new feature is covered as
// soon as its messages are declared.
//
// Errors may reach the hook; a crash, a hang or a sanitizer's report may not. QUILLET_HOSTILE_MESSAGES makes each run
// longer, and then lists the errors that were seen.
#include <cstdlib>
#include <map>

#include "data/wire/Registry.h"
#include "engine/base/Strings.h"
#include "engine/ui/Widget.h"
#include "game/gamestate/GameState.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Scrambler.h"

namespace game {
namespace {

using support::Scrambler;

constexpr int kUsualMessages = 1500;
constexpr int kMessagesBetweenRestarts = 500;

/// These end the scene or the session, and most messages should meet a client that has had time to fill up.
bool isDisruptive(uint16_t id) {
    return id == 10002 || id == 10003 || id == 12011 || id == 13001 || (id >= 10012 && id <= 10020);
}

void collectControls(engine::Node& node, std::vector<engine::Node*>& controls) {
    if (!node.isVisible()) return;
    const auto* widget = dynamic_cast<engine::Widget*>(&node);
    if (widget && widget->isTouchEnabled()) controls.push_back(&node);
    for (const auto& child : node.getChildren()) collectControls(*child, controls);
}

class HostileServer : public support::InGame, public testing::WithParamInterface<int> {
protected:
    void send(Scrambler& chance, const proto::MessageType& type) {
        if (isDisruptive(type.name.id) && !chance.oneIn(12)) return;
        proto::AnyMessage message(type);
        chance.fill(message.fields());
        peer().receive(message.ref());
    }

    void tapSomething(Scrambler& chance) {
        std::vector<engine::Node*> controls;
        collectControls(scene(), controls);
        if (controls.empty() || chance.oneIn(4))
            return support::tapAt({chance.between(0, 1280), chance.between(0, 720)});
        support::tapOn(*chance.pick(controls));
    }

    void restart() {
        GameState::instance->changeState(GameState::State::RESTART);
        settle();
        noteErrors();
        enterWorld();
    }

    void noteErrors() {
        for (const std::string& error : takeErrors()) ++errors[error];
    }

    std::map<std::string, int> errors;
};

TEST_P(HostileServer, CannotBringTheClientDown) {
    const char* asked = std::getenv("QUILLET_HOSTILE_MESSAGES");
    const int messages = asked ? engine::parseNumber<int>(asked).value() : kUsualMessages;
    std::vector<const proto::MessageType*> types = proto::allMessageTypes();
    std::erase_if(types, [](const auto* type) { return type->name.direction != proto::Direction::ToClient; });

    Scrambler chance(static_cast<uint64_t>(GetParam()));
    for (int count = 1; count <= messages; ++count) {
        if (!peer().isOpen() || count % kMessagesBetweenRestarts == 0) restart();
        send(chance, *chance.pick(types));
        if (chance.oneIn(5)) tapSomething(chance);
        if (chance.oneIn(3)) advance(chance.oneIn(20) ? 0.5 : 0.02);
        peer().clearSent();
    }

    // Whatever happened, a restart gives a working client.
    restart();
    EXPECT_FALSE(sceneCtl().isLock());
    takeMissing();  // Random looks have no art.
    if (!asked) return;
    for (const auto& [error, times] : errors) fmt::print("{:6} {}\n", times, error);
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileServer, testing::Range(1, 5));

}  // namespace
}  // namespace game
