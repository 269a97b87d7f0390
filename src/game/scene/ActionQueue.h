// What the scene asks of the action queue, which walks, fights and gathers on the player's behalf and stands above the
// scene. The queue answers from its own source file:
//
//     const ActionQueueRegistration kOperateCtlActionQueue({
//         .isHang = [] { return OperateCtl::instance->isHang(); },
//         ...});
//
// The newest registration answers. While none lives, the scene's asks do nothing, and the queue is idle: it neither
// battles nor walks, and refuses what it is asked to do.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "sys/Registry.h"

namespace game {

class LivethingObj;

struct ActionQueueCalls {
    // Automatic battle
    bool (*isHang)() = nullptr;
    bool (*doHang)() = nullptr;
    /// Leaves any other operation running.
    void (*stopHang)() = nullptr;

    // Walking
    /// A walk to a point of any map, or a task's, is under way or waits for the landing.
    bool (*isFindingWay)() = nullptr;
    /// Stops whatever runs.
    void (*clearOperate)() = nullptr;
    /// To a point of this map, by its jump links too. Refused for a blocked point.
    bool (*doFindWay)(engine::Vec2 pos) = nullptr;
    /// Walks to a point of any map in place of a trip by the fly shoes, which the arrival completes.
    bool (*walkInsteadOfFlying)(int mapId, engine::Vec2 pos) = nullptr;

    // Errands
    /// Fights the figure that has just been selected.
    void (*doAttackMonster)(int objId) = nullptr;
    bool (*doGather)(int objId) = nullptr;
    /// Walks from one point to another and fights these monsters on the way, for the tutorial.
    void (*doKillSpMonster)(std::vector<engine::Handle<LivethingObj>> monsters, engine::Vec2 from,
                            engine::Vec2 to) = nullptr;

    /// When a tap on the ground last only warned that it would stop automatic battle or way finding.
    std::optional<double> (*getLastTouchTime)() = nullptr;
    void (*setLastTouchTime)(std::optional<double> time) = nullptr;
};

struct ActionQueueRegistration : sys::Registration<ActionQueueCalls> {
    explicit ActionQueueRegistration(const ActionQueueCalls& calls) : Registration(calls) {}
};

namespace ActionQueue {

bool isHang();
bool doHang();
void stopHang();
bool isFindingWay();
void clearOperate();
bool doFindWay(engine::Vec2 pos);
bool walkInsteadOfFlying(int mapId, engine::Vec2 pos);
void doAttackMonster(int objId);
bool doGather(int objId);
void doKillSpMonster(std::vector<engine::Handle<LivethingObj>> monsters, engine::Vec2 from, engine::Vec2 to);
std::optional<double> getLastTouchTime();
void setLastTouchTime(std::optional<double> time);

}  // namespace ActionQueue
}  // namespace game
