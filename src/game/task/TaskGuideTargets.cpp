/*
 * Ties three tutorial target codes to lookups that run when a target is asked for, so a rebuilt
 * list entry is found afresh instead of a stale node being kept.
 */
#include "game/task/TaskGuideTargets.h"

#include "game/guide/GuideTargetCtrl.h"
#include "game/task/TaskCtrl.h"
#include "game/task/TaskHud.h"

namespace game {
namespace {

const GuideTargetRegistration kMainTask(MAIN_TASK_PANEL, [](const Value&) { return TaskHud::getMainTaskItem(); });
const GuideTargetRegistration kDailyTask(DAILY_TASK_PANEL, [](const Value&) { return TaskHud::getDaliyTaskItem(); });
const GuideTargetRegistration kClaim(COM_TASK_BTN,
                                     [](const Value&) { return TaskCtrl::instance->getComTackViewNode("btn_1"); });

}  // namespace
}  // namespace game
