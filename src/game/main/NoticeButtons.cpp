/*
 * Shows and hides buttons that already exist in the frame's layout, and keeps the visible ones in
 * `_shown` in the order in which they appeared. `setCount` is the one place that changes
 * visibility and the row. `beckon` goes through it and adds a halo and perhaps an arrow, of which
 * the module holds one each, so they mark one button at a time.
 */
#include "game/main/NoticeButtons.h"

#include "engine/action/Actions.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutOwner.h"
#include "game/effect/EffectCtl.h"
#include "game/main/HudRegistration.h"
#include "game/scene/SceneEvent.h"

namespace game {
namespace {

constexpr engine::Vec2 kFirstPlace{455, 137};
constexpr float kSpacing = 80;

constexpr int kHaloEffect = 30034;
constexpr engine::Vec2 kHaloOffset{0, 5};
constexpr int kArrowEffect = 30066;
constexpr float kArrowRotation = -90;
constexpr engine::Vec2 kArrowStart{150, 30};
constexpr engine::Vec2 kArrowFar{240, 35};
constexpr engine::Vec2 kArrowNear{150, 35};
constexpr double kArrowSeconds = 1;

}  // namespace

void NoticeButtons::init() {
    for (const NoticeButton& button : HudRegistry::noticeButtons()) {
        // A button may come without a watch function.
        if (button.watch) button.watch(*this);
    }
    listen(SceneEvent::CHANGE_SCENE, &NoticeButtons::stopBeckoning);
}

void NoticeButtons::setCount(std::string_view name, int count) {
    engine::Node& button = _frame.node(name);
    const bool show = count > 0;
    // Done before the early return, so that a change from 3 to 5 updates the badge of a button
    // that already shows.
    if (show && button.findChild("Text_1")) button.child<engine::Text>("Text_1").setString(std::to_string(count));
    if (show == button.isVisible()) return;

    button.setVisible(show);
    std::erase(_shown, &button);
    if (show) _shown.emplace_back(button);
    // The whole row is laid out again, which closes the gap of a hidden button: the places are x
    // 455, 535, 615 and so on.
    engine::Vec2 place = kFirstPlace;
    for (const auto& shown : _shown) {
        shown->setPosition(place);
        place.x += kSpacing;
    }
}

void NoticeButtons::beckon(std::string_view name, bool show, bool (*withArrow)()) {
    engine::Node& button = _frame.node(name);
    // A repeated request ends here, so the running effects do not start over.
    if (button.isVisible() == show) return;
    setCount(name, show ? 1 : 0);
    stopBeckoning();
    if (!show) return;

    _halo = EffectCtl::playUiEff(kHaloEffect, button, button.getContentSize().center() + kHaloOffset);
    // Asked only once the button shows; the function pointer must not be null.
    if (!withArrow()) return;
    _arrow = EffectCtl::playNormalEff(
        kArrowEffect, {.position = kArrowStart, .rotation = kArrowRotation, .parent = &button, .isUI = true});
    using namespace engine::action;
    // The arrow moves out to x 240 and back to 150, one second each way, until `stopBeckoning`
    // drops it.
    if (_arrow)
        _arrow->runAction(forever(sequence(moveTo(kArrowSeconds, kArrowFar), moveTo(kArrowSeconds, kArrowNear))));
}

void NoticeButtons::stopBeckoning() {
    _halo.reset();
    _arrow.reset();
}

}  // namespace game
