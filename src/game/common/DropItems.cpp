/*
 * Shows up to nine dropped items as icons and sends them to a target on another part of the screen
 * in two legs. In fly they drift inside this template for the first 0.2 of the time; then handOver
 * moves them into the target's parent for the remaining 0.7 of flight and 0.1 of rest. The
 * template closes at the handover, and the icons remove themselves at the end.
 */
#include "game/common/DropItems.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/bag/ItemRecord.h"
#include "sys/AudioManager.h"

namespace game {
namespace {

namespace action = engine::action;

constexpr size_t kIconCount = 9;

// In shares of the flight's time.
constexpr double kDrift = 0.2;
constexpr double kSecondLeg = 0.7;
constexpr double kLinger = 0.1;

/// Where a point of `from` is seen, in the space of `to`, whichever cameras draw the two.
engine::Vec2 carry(const engine::Node& from, engine::Vec2 point, const engine::Node& to) {
    // The gap between where the origin of `to` is drawn and where it lies in the world. With the
    // origin at x 500 drawn at 200 the shift is -300, so a point seen at 250 is at 550 in the
    // world, 50 inside an unscaled `to`.
    const engine::Vec2 cameraShift = to.getNodeToScreen() * engine::Vec2{} - to.convertToWorldSpace({});
    return to.convertToNodeSpace(from.getNodeToScreen() * point - cameraShift);
}

}  // namespace

void DropItems::init() {
    _uiPath = "src/data/ui/common/DropItems";
}

void DropItems::openViewCallBack() {
    _icons.clear();
    for (size_t i = 0; i < std::min(_param.size(), kIconCount); ++i) {
        const auto item = ItemRecord::from(ItemInfo(_param[i].id));
        if (!item) continue;
        // The slot follows the drop's own position, so the third drop uses "item_3" even if the
        // second was skipped.
        auto& icon = get<engine::Sprite>(fmt::format("item_{}", i + 1));
        icon.loadCSprite(kItemSheet, getIconFrame(item->row()));
        icon.setVisible(true);
        _icons.emplace_back(icon);
    }
}

void DropItems::fly(engine::Handle<engine::Node> target, double seconds) {
    if (!isOpen()) return;
    if (!target) return close();
    const engine::Vec2 aim = carry(*target, {}, root()) + root().getContentSize().center();
    for (const auto& icon : _icons) icon->runAction(action::moveTo(seconds, aim));
    // The drift is aimed over the full time but cut short: with 2 seconds, handOver stops it after
    // 400 ms. The handle is read only then, as the target may be gone.
    addTimer(seconds * kDrift * 1000, [this, target, seconds] { handOver(target.get(), seconds); });
}

void DropItems::handOver(engine::Node* target, double seconds) {
    engine::Node* screen = target ? target->getParent() : nullptr;
    if (!screen) return close();

    for (const auto& icon : _icons) {
        icon->stopAllActions();
        // Worked out before detach, while the icon's position still counts in this template's
        // space.
        icon->setPosition(carry(root(), icon->getPosition(), *screen));
        screen->addChild(icon->detach()).setCameraMask(engine::CameraMask::UI);
        const auto arrive = [isFirst = icon == _icons.front()] {
            if (isFirst) sys::AudioManager::instance->playSoundEffect("gain_item");
        };
        icon->runAction(action::sequence(action::moveTo(seconds * kSecondLeg, target->getPosition()),
                                         action::delay(seconds * kLinger), action::call(arrive), action::removeSelf()));
    }
    close();
}

}  // namespace game
