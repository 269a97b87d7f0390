/*
 * Hides part of the HUD whenever the main UI opens, and resumes automatic battle after a revival
 * if it was running before.
 */
#include "game/scene/logic/CommonSceneLogic.h"

#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/scene/ActionQueue.h"
#include "game/scene/RoleStatusEvent.h"

namespace game {

void CommonSceneLogic::enter(int, int) {
    listen(GameEvent::MAIN_UI_IS_OPEN, &CommonSceneLogic::mainUIopen);
    listen(RoleStatusEvent::RoleReborn, &CommonSceneLogic::onReborn);
}

void CommonSceneLogic::leave() {
    // Ended first, so that no late `MAIN_UI_IS_OPEN` can hide the HUD again once it is back.
    scope().end();
    Hud::showAllUI();
}

void CommonSceneLogic::doHang() {
    ActionQueue::doHang();
}

void CommonSceneLogic::mainUIopen() {
    Hud::hideUI({HudSlot::ActivityPanel, HudSlot::NewPanel, HudSlot::BasicPanel, HudSlot::TaskPanel});
}

void CommonSceneLogic::onReborn(bool wasHanging) {
    if (wasHanging) doHang();
}

}  // namespace game
