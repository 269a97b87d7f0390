// The task windows' control at which the tutorial points.
#include "game/guide/GuideTargetCtrl.h"
#include "game/task/TaskCtrl.h"

namespace game {
namespace {

const GuideTargetRegistration kClaim(GuideTarType::COM_TASK_BTN,
                                     [](const Value&) { return TaskCtrl::instance->getComTackViewNode("btn_1"); });

}  // namespace
}  // namespace game
