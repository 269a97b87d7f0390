/*
 * Lays the function icons out from the bottom right corner and slides them between there and their
 * places. Both ways to add an icon use createButton to make and record it, and takePlace to deal
 * it the next free place from the shared cursor. The place is kept as the icon's home, which show
 * and hide later slide it to or from.
 */
#include "game/main/BasicPanel.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "game/effect/EffectCtl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/main/HudButtons.h"
#include "game/main/HudRegistration.h"
#include "game/main/MainView.h"

namespace game {
namespace {

using namespace engine::action;

constexpr float kGap = 10;
constexpr int kFirstColumnPos = 20;
constexpr int kFirstUpperRowPos = 30;
constexpr double kFanSeconds = 0.2;
constexpr double kMakeRoomSeconds = 0.6;
constexpr engine::Vec2 kBasicPanelEffectPosition{35, 35};

// The icon's name is its atom. An action registered for this slot under that name takes precedence
// over opening the function.
void onIconClick(engine::Widget& icon) {
    MainView::instance->checkAuto();
    const std::string& atom = icon.getName();
    for (const HudAction& action : HudRegistry::actionsOf(HudSlot::BasicPanel)) {
        if (action.handler == atom) return action.onTap();
    }
    FuncOpenConfig::open(atom);
}

}  // namespace

engine::Node* BasicPanel::getButton(std::string_view atom) const {
    return isOpen() ? root().findChild(atom) : nullptr;
}

engine::Node* BasicPanel::createButton(const FuncButtonRow& row) {
    if (getButton(row.atom)) return nullptr;
    engine::Button& button = addHudButton(root(), row.atom);
    button.addClickEventListener(onIconClick);
    if (const auto* config = config::FunOpenData.DATA7.find(row.atom); config && config->effect_id != 0) {
        EffectCtl::playUiEff(config->effect_id, button, kBasicPanelEffectPosition, -1);
    }
    _icons.push_back({.button = button, .pos = row.pos});
    return &button;
}

engine::Vec2 BasicPanel::takePlace(const Icon& icon) {
    const engine::Size size = icon.button->getContentSize();
    const auto at = [&](int left, int up) {
        return node("Node").getPosition() + engine::Vec2{-(size.width + kGap) * static_cast<float>(left),
                                                         (size.height + kGap) * static_cast<float>(up)};
    };
    // The corner counts as the start of both the bottom row and the column, so it advances both;
    // the first icon gets it whatever its pos. Icons with pos 0, 1, 2 and 21 land 0, 1 and 2 steps
    // left, and then 1 step up.
    if (icon.pos == 0 || (_next.row == 0 && _next.column == 0)) {
        ++_next.row;
        ++_next.column;
        return at(0, 0);
    }
    if (icon.pos < kFirstColumnPos) return at(_next.row++, 0);
    if (icon.pos < kFirstUpperRowPos) return at(0, _next.column++);
    return at(_next.upperRow++, 1);
}

void BasicPanel::addButton(const FuncButtonRow& row) {
    if (!createButton(row)) return;
    Icon& icon = _icons.back();
    icon.home = takePlace(icon);
    icon.button->setPosition(icon.home);
}

engine::Node* BasicPanel::addButtonByMove(const FuncButtonRow& row, bool fly) {
    engine::Node* added = createButton(row);
    if (!added) return nullptr;

    // A low pos pushes back the icons after it, so all places are dealt anew from an empty cursor.
    // The stable sort keeps icons of equal pos in the order they came.
    std::ranges::stable_sort(_icons, {}, &Icon::pos);
    _next = {};
    for (Icon& icon : _icons) {
        icon.home = takePlace(icon);
        icon.button->stopAllActions();
        // A flying icon stands at its home at once, though hidden; without the flight it slides
        // there like the others.
        if (fly && icon.button == added) {
            added->setPosition(icon.home);
        } else {
            icon.button->runAction(moveTo(kMakeRoomSeconds, icon.home));
        }
    }
    added->setVisible(!fly);
    return added;
}

void BasicPanel::show(std::function<void()> done) {
    slide(true, std::move(done));
}

void BasicPanel::hide(std::function<void()> done) {
    slide(false, std::move(done));
}

void BasicPanel::slide(bool isOut, std::function<void()> done) {
    for (const Icon& icon : _icons) {
        icon.button->stopAllActions();
        icon.button->runAction(moveTo(kFanSeconds, isOut ? icon.home : node("Node").getPosition()));
    }
    // The callback waits on the root, not on an icon, so it runs even when there are no icons.
    root().stopAllActions();
    root().runAction(sequence(delay(kFanSeconds), call(std::move(done))));
}

}  // namespace game
