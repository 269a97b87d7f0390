/*
 * Lays the words out once when the view opens, then places the bubble anew for each step from that
 * step's row.
 */
#include "game/guide/GuideFairyView.h"

#include "data/cfg/GuideData.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kTextMargin = 30;
constexpr float kTextShift = 40;

}  // namespace

void GuideFairyView::init() {
    _uiPath = "src/data/ui/guide/GuideFairyUI";
}

void GuideFairyView::openViewCallBack() {
    // The words fill the bubble but for the part that the fairy covers.
    const engine::Size bubble = node("bg1").getContentSize();
    const engine::Size fairy = node("fairy").getContentSize();
    // With a bubble 200 wide and a fairy 100 wide, the words get 400 - 50 - 30 = 320.
    text("desc").setContentSize({2 * bubble.width - fairy.width / 2 - kTextMargin, bubble.height - kTextMargin});
}

void GuideFairyView::setData(int stepId) {
    // A bad row only hides the content and a good one never shows it again, so the caller must
    // call setVisible(true) first, as GuideCtrl::showFairy does.
    const config::GuideStep* step = config::GuideData.guide.find(stepId);
    // {side, x, y}
    if (!step || step->beauty.size() < 3) return setVisible(false);
    const int side = step->beauty[0];
    node("content").setPosition(static_cast<float>(step->beauty[1]), static_cast<float>(step->beauty[2]));
    setText("desc", step->bdesc);
    const float bubbleWidth = node("bg1").getContentSize().width;
    engine::Node& fairy = node("fairy");
    const bool onLeft = side == kFairyOnLeft;
    fairy.setPositionX(onLeft ? -bubbleWidth : bubbleWidth);
    fairy.setFlippedX(!onLeft);
    node("desc").setPositionX(onLeft ? kTextShift : -kTextShift);
}

void GuideFairyView::setVisible(bool visible) {
    node("content").setVisible(visible);
}

}  // namespace game
