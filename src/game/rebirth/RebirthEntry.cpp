// The function of the rebirth: its button stands in the preview of the next unlock, and it opens the window at the
// first tab with something to do, else at the role's rebirth.
#include "game/common/CommonCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/guide/GuideRegistration.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/guide/GuideTipsCtrl.h"
#include "game/rebirth/RebirthCtrl.h"
#include "game/rebirth/RebirthGuideTargets.h"
#include "game/rebirth/ReincarnationEvent.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry(
    "fun_open_rebirth", {.button = FuncButton::Preview, .hasTabDots = true, .openView = [](const Value& param) {
                             CommonCtrl::instance->openContainer(RebirthCtrl::instance->tabToOpen(), param);
                         }});
const GuideTargetRegistration kButton(REBIRTH_MAIN_BTN,
                                      [](const Value&) { return FuncOpenConfig::findButton("fun_open_rebirth"); });
const GuideTargetRegistration kCollect(REBIRTH_GET_BTN, [](const Value&) {
    return RebirthCtrl::instance->getRoleViewNode("receiveButton");
});
const GuideTargetRegistration kRebirth(REBIRTH_BTN, [](const Value&) {
    return RebirthCtrl::instance->getRoleViewNode("rebirthButton");
});
const GuideTargetRegistration kStepUp(REINCARNATION_BTN, [](const Value&) {
    return RebirthCtrl::instance->getBeautyViewNode("reincarnationButton");
});
const GuideTargetRegistration kDouble(REBIRTH_GET_BTN2, [](const Value&) {
    return RebirthCtrl::instance->getRoleViewNode("receiveDoubleButton");
});

const GuideTriggerRegistration kRebirthCollectable([](sys::Scope& scope) {
    scope.listen(ReincarnationEvent::RECEIVE_STATE, [](bool canCollect) {
        if (GuideTipsCtrl::instance) GuideTipsCtrl::instance->onRebirthState(canCollect);
    });
});
}  // namespace
}  // namespace game
