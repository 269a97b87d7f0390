/*
 * Forwards the scene's calls to the newest registered set of function pointers. The set is looked
 * up afresh at each call, so no pointer to it is kept past a registration's end. Each function
 * tests the set and then its own entry, which lets a queue register with some entries left null.
 */
#include "game/scene/ActionQueue.h"

#include <utility>

namespace game {
namespace {

/// The newest registration; null while none lives.
const ActionQueueCalls* actionQueue() {
    return sys::Registry<ActionQueueCalls>::newest();
}

}  // namespace

bool ActionQueue::isHang() {
    const ActionQueueCalls* queue = actionQueue();
    // A null entry in the newest registration answers false here; no older registration is asked
    // in its place.
    return queue && queue->isHang && queue->isHang();
}

bool ActionQueue::doHang() {
    const ActionQueueCalls* queue = actionQueue();
    return queue && queue->doHang && queue->doHang();
}

void ActionQueue::stopHang() {
    const ActionQueueCalls* queue = actionQueue();
    if (queue && queue->stopHang) queue->stopHang();
}

bool ActionQueue::isFindingWay() {
    const ActionQueueCalls* queue = actionQueue();
    return queue && queue->isFindingWay && queue->isFindingWay();
}

void ActionQueue::clearOperate() {
    const ActionQueueCalls* queue = actionQueue();
    if (queue && queue->clearOperate) queue->clearOperate();
}

bool ActionQueue::doFindWay(engine::Vec2 pos) {
    const ActionQueueCalls* queue = actionQueue();
    // False means either that the queue refused or that nothing answers, and the caller cannot
    // tell which.
    return queue && queue->doFindWay && queue->doFindWay(pos);
}

bool ActionQueue::walkInsteadOfFlying(int mapId, engine::Vec2 pos) {
    const ActionQueueCalls* queue = actionQueue();
    return queue && queue->walkInsteadOfFlying && queue->walkInsteadOfFlying(mapId, pos);
}

void ActionQueue::doAttackMonster(int objId) {
    const ActionQueueCalls* queue = actionQueue();
    if (queue && queue->doAttackMonster) queue->doAttackMonster(objId);
}

bool ActionQueue::doGather(int objId) {
    const ActionQueueCalls* queue = actionQueue();
    return queue && queue->doGather && queue->doGather(objId);
}

void ActionQueue::doKillSpMonster(std::vector<engine::Handle<LivethingObj>> monsters, engine::Vec2 from,
                                  engine::Vec2 to) {
    const ActionQueueCalls* queue = actionQueue();
    // The list came in by value and is moved on to the queue; with no queue it is dropped when the
    // call ends.
    if (queue && queue->doKillSpMonster) queue->doKillSpMonster(std::move(monsters), from, to);
}

std::optional<double> ActionQueue::getLastTouchTime() {
    const ActionQueueCalls* queue = actionQueue();
    return queue && queue->getLastTouchTime ? queue->getLastTouchTime() : std::nullopt;
}

void ActionQueue::setLastTouchTime(std::optional<double> time) {
    const ActionQueueCalls* queue = actionQueue();
    // Nothing is stored on this side, so a time set while no queue answers is lost.
    if (queue && queue->setLastTouchTime) queue->setLastTouchTime(time);
}

}  // namespace game
