/*
 * Shows one heart filled or empty through the visibility of its "xinUp" node, and pops it in when
 * it is new. `update` makes the node opaque first, then either starts the pop or sets the
 * visibility directly.
 */
#include "game/guide/GuideXinItem.h"

#include "engine/action/Actions.h"

namespace game {
namespace {

const TemplateRegistration<GuideXinItem> kTemplate("game/guide/GuideXinItem");

constexpr int kRaisedZ = 100;
constexpr int kOpaque = 255;
constexpr double kPopSeconds = 0.2;
constexpr float kPopScale = 3;

}  // namespace

void GuideXinItem::init() {
    _uiPath = "src/data/ui/guide/GuideXinItemUI";
}

void GuideXinItem::update(bool isAct, bool isShow) {
    _isAct = isAct;
    _isShow = isShow;
    engine::Node& filled = node("xinUp");
    filled.setOpacity(kOpaque);
    if (isShow) {
        root().setLocalZOrder(kRaisedZ);
        playShowAnim();
    } else {
        filled.setVisible(isAct);
    }
}

void GuideXinItem::playShowAnim() {
    using namespace engine::action;
    engine::Node& filled = node("xinUp");
    // A pop still running would change scale and opacity against the new one, so it ends before
    // both are reset.
    filled.stopAllActions();
    filled.setVisible(true);
    filled.setOpacity(0);
    filled.setScale(1);
    filled.runAction(sequence(parallel(scaleTo(kPopSeconds, kPopScale), fadeIn(kPopSeconds)), scaleTo(kPopSeconds, 1)));
}

}  // namespace game
