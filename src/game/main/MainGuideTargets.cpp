// The controls of the main screen at which the tutorial and the tips point.
#include "game/guide/GuideTargetCtrl.h"
#include "game/main/MainCtrl.h"

namespace game {
namespace {

engine::Node* activityButton(const Value& param) {
    if (param.isText()) return MainCtrl::instance->getActBtn(param.asText());
    if (param.isNumber()) return MainCtrl::instance->getActBtn(param.asInt());
    return nullptr;
}

const GuideTargetRegistration kTalent(GuideTarType::MAIN_TANLENT_BTN,
                                      [](const Value&) { return MainCtrl::instance->getTanlentBtn(); });
const GuideTargetRegistration kMainTask(GuideTarType::MAIN_TASK_PANEL,
                                        [](const Value&) { return MainCtrl::instance->getMainTaskItem(); });
const GuideTargetRegistration kDailyTask(GuideTarType::DAILY_TASK_PANEL,
                                         [](const Value&) { return MainCtrl::instance->getDaliyTaskItem(); });
const GuideTargetRegistration kActivity(GuideTarType::MAIN_ICON, &activityButton);
const GuideTargetRegistration kRebirth(GuideTarType::REBIRTH_MAIN_BTN,
                                       [](const Value&) { return MainCtrl::instance->getRebirthBtn(); });
const GuideTargetRegistration kPrivilege(GuideTarType::JINZHUAN_MAIN_BTN,
                                         [](const Value&) { return MainCtrl::instance->getJinzhuanBtn(); });

}  // namespace
}  // namespace game
