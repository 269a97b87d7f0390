/*
 * Opens the waiting screen with its ring turning by 360 degrees again and again, without an end.
 */
#include "game/login/WaitingView.h"

#include "engine/action/Actions.h"

namespace game {

void WaitingView::init() {
    _uiPath = "src/data/ui/login/WaitingUI";
    _uiOrder = 99;
    setNeedPlaySoundEffect(false);
}

void WaitingView::openViewCallBack() {
    node("quan").runAction(engine::action::forever(engine::action::rotateBy(1, 360)));
}

}  // namespace game
