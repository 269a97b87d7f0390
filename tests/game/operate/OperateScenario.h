// The fixture for scenarios about the action queue.
#pragma once

#include "data/proto/proto_130.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/MainRole.h"
#include "support/Finger.h"
#include "support/InGame.h"

namespace game {

class Operating : public support::InGame {
protected:
    static OperateCtl& queue() { return *OperateCtl::instance; }

    void runToTheEnd(double seconds = 30) {
        runUntil([] { return queue().isIdle(); }, seconds);
    }
    /// `offset` is from the player's feet.
    static void tapWorld(Vec2 offset) { support::tapAt(role().getLayer().getNodeToScreen() * offset); }
    /// Puts the player there, and the camera with it.
    void place(Vec2 pos) {
        receive(proto::U13013{static_cast<uint32_t>(pos.x), static_cast<uint32_t>(pos.y)});
        advance(0.5);
        peer().clearSent();
    }
    static bool standsAt(Vec2 pos) { return role().isStand() && role().getGridPos() == GridPos::ofPixel(pos); }

    void TearDown() override {
        scope.end();
        InGame::TearDown();
    }

    sys::Scope scope;
};

}  // namespace game
