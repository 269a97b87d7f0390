/*
 * Turns a task's row and progress into a short queue: a walk where one is needed, then a callback
 * that starts the work or hands the task in. plan() chooses between planRun(), for work still to
 * do, and planSubmission(), for the hand-in. The callbacks run when their turn comes, so they look
 * up the map, the gatherable and the NPC at that moment and not while planning. They refer to the
 * row in the config table, which must therefore outlive the sequence.
 */
#include "game/operate/OperateTask.h"

#include "data/cfg/TaskData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/TaskOperations.h"
#include "game/jump/JumpManager.h"
#include "game/operate/OperateCtl.h"
#include "game/operate/OperateFindWayScenePos.h"
#include "game/operate/OperateSimple.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

using config::TaskAim;
using config::TaskRow;
using config::TaskType;

void workOn(const TaskRow& task) {
    if (MapCtl::instance->curId() != task.aim_map) return;
    if (task.aim_type == TaskAim::Kill) {
        OperateCtl::instance->doHang({.baseId = task.aim_target});
    } else if (const int objId = LivethingCtl::instance->searchGather(task.aim_target); objId != 0) {
        OperateCtl::instance->doGather(objId);
    } else {
        engine::logInfo("Task {} finds no gatherable {}", task.id, task.aim_target);
    }
}

/// The walk ends beside the NPC, facing whichever way it came from.
void faceTheNpc(const TaskRow& task) {
    // Without an NPC to find, the role keeps its direction and the hand-in still goes ahead.
    const LivethingObj* npc = task.end_npc.isNpc() ? LivethingCtl::instance->getNpc(task.end_npc.npc_id) : nullptr;
    MainRole* role = MainRole::instance.get();
    if (npc && role) role->faceAlong(npc->getPixelPos() - role->getPixelPos());
}

void handIn(const TaskRow& task) {
    // An aim_map of 0 binds the hand-in to no map; any other value must be the present map, or
    // nothing is sent.
    if (task.aim_map != 0 && MapCtl::instance->curId() != task.aim_map) return;
    faceTheNpc(task);
    TaskRegistration::tasks().handIn(task);
}

}  // namespace

bool OperateTask::plan() {
    const TaskRow* const task = config::TaskData.DATA1.find(_taskId);
    if (!task) {
        engine::logWarning("Task {} has no row and cannot be run", _taskId);
        return false;
    }
    if (!MapCtl::instance->getMapData()) return false;

    const bool isMet = _taskValue >= task->aim_value;
    const bool repeats = task->type == TaskType::Daily || task->type == TaskType::Guild;
    switch (task->aim_type) {
        case TaskAim::Talk: planSubmission(*task); break;
        case TaskAim::Kill:
        // With a goal of 10 and 10 reached, a Daily or Guild task still goes to planRun(), while a
        // task of another type is handed in.
        case TaskAim::Gather: isMet && !repeats ? planSubmission(*task) : planRun(*task); break;
        case TaskAim::OpenView:
        case TaskAim::Count:
            if (isMet) {
                planSubmission(*task);
            } else if (task->aim_jump) {
                // The jump happens during planning and queues no step, so the sequence does not
                // start even though plan() returns true.
                sys::JumpManager::jumpToView(*task->aim_jump);
            }
            break;
    }
    return true;
}

void OperateTask::planRun(const TaskRow& task) {
    // Queues nothing, so the sequence does not start. It also keeps the upper bound of the random
    // pick below from becoming -1.
    if (task.aim_pos.empty()) return;
    const bool hasEnemy =
        task.aim_type == TaskAim::Kill && LivethingCtl::instance->getTarMonsterLen(task.aim_target) > 0;
    // With a wanted monster already counted, the walk is left out and the fight starts from where
    // the role stands. Gathering tasks take the walk regardless.
    if (!hasEnemy) {
        const int place = engine::Random::instance->between(0, static_cast<int>(task.aim_pos.size()) - 1);
        insertToOperateSequence<OperateFindWayScenePos>(task.aim_map, task.aim_pos[static_cast<size_t>(place)]);
    }
    insertToOperateSequence<OperateCallBack>([&task] { workOn(task); });
}

void OperateTask::planSubmission(const TaskRow& task) {
    if (const TaskRow::EndNpc& npc = task.end_npc; npc.isNpc()) {
        insertToOperateSequence<OperateFindWayScenePos>(task.aim_map, engine::Vec2{npc.x, npc.y},
                                                        std::function<void()>{}, false, kBesideNpc);
    }
    insertToOperateSequence<OperateCallBack>([&task] { handIn(task); });
}

}  // namespace game
