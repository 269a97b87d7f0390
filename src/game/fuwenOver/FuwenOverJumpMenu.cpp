/*
 * Lays out one button per place in a frame sized to their number, shifts the frame when it would
 * stand too high or too low, and jumps to the place of the button pressed. Names and targets come
 * in as parameters, matched by index. Both a button and a touch outside end in closeView, which
 * leaves the closing to a short timer.
 */
#include "game/fuwenOver/FuwenOverJumpMenu.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "game/jump/JumpManager.h"

namespace game {
namespace {

constexpr double kClosingMs = 100;
constexpr std::string_view kFuwenOverJumpMenuCommonSheet = "res/newui/common.csprite";
constexpr std::string_view kButtonFrame = "button1.png";
constexpr float kTitleSize = 22;

}  // namespace

void FuwenOverJumpMenu::init() {
    _uiPath = "src/data/ui/fuwenOver/MenuUI";
    setLayer(sys::Layer::MSG);
    on("btnClick", [this](engine::Widget& sender) { btnClick(sender.getTag()); });
    on("blockTouch", &FuwenOverJumpMenu::blockTouch);
}

void FuwenOverJumpMenu::openViewCallBack() {
    engine::Button& model = button("button");
    model.setVisible(false);
    engine::Node& frame = node("panelMenu");
    // The shorter list decides, so every button has both a name and a target.
    const size_t count = std::min(getParam().btnName.size(), getParam().view.size());
    // Three buttons give 3 * 55 + 15 = 180.
    const float height = static_cast<float>(count) * kStep + kPadding;
    frame.setContentSize({kWidth, height});
    for (size_t i = 1; i <= count; ++i) {
        auto& copy = frame.add<engine::Button>();
        copy.loadCSpriteNormal(kFuwenOverJumpMenuCommonSheet, kButtonFrame);
        copy.setScale9Enabled(true);
        copy.setContentSize(model.getContentSize());
        copy.setTitleFontSize(kTitleSize);
        copy.setTitleText(getParam().btnName[i - 1]);
        copy.setAnchorPoint(model.getAnchorPoint());
        // Heights count up from the bottom, so the first of three stands at 165 and the last at
        // 55.
        copy.setPosition(model.getPosition().x, static_cast<float>(count - i + 1) * kStep);
        copy.setTag(static_cast<int>(i));
        copy.setName(fmt::format("button{}", i));
        copy.addClickEventListener([this, index = static_cast<int>(i)] { btnClick(index); });
    }
    float x = getParam().x;
    float y = getParam().y;
    if (getParam().tag > 5) x -= kWidth;
    if (y + height > kTopLimit) {
        y = engine::kDesignSize.height - height - kTopMargin;
    } else if (y < kBottomLimit) {
        y = kBottomLimit;
    }
    frame.setPosition(x, y);
}

void FuwenOverJumpMenu::btnClick(int index) {
    if (index < 1 || index > std::ssize(getParam().view)) return;
    // Copied out before closing starts, so the jump does not depend on the menu's parameters.
    const config::Jump target = getParam().view[static_cast<size_t>(index - 1)];
    closeView();
    sys::JumpManager::jumpToView(target);
}

void FuwenOverJumpMenu::blockTouch(engine::Widget&, engine::TouchPhase phase) {
    // Only the start of a touch counts; its later phases would otherwise ask for the closing
    // again.
    if (phase == engine::TouchPhase::BEGAN) closeView();
}

void FuwenOverJumpMenu::closeView() {
    addTimer(kClosingMs, &FuwenOverJumpMenu::shut);
}

}  // namespace game
