/*
 * Registers, by static objects built before play, two lookups that turn a tutorial code and its
 * parameter into a node of the main screen.
 */
#include "game/main/MainGuideTargets.h"

#include "game/guide/GuideTargetCtrl.h"
#include "game/main/MainCtrl.h"

namespace game {
namespace {

// Text is taken as an atom, a number as an activity id.
engine::Node* activityButton(const Value& param) {
    if (param.isText()) return MainCtrl::instance->getActBtn(param.asText());
    if (param.isNumber()) return MainCtrl::instance->getActBtn(param.asInt());
    return nullptr;
}

const GuideTargetRegistration kTalent(MAIN_TANLENT_BTN,
                                      [](const Value&) { return MainCtrl::instance->getTanlentBtn(); });
const GuideTargetRegistration kActivity(MAIN_ICON, &activityButton);

}  // namespace
}  // namespace game
