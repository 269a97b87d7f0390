/*
 * Keeps the fold state in the visibility of two buttons, with no flag beside it. `unfold` and
 * `fold` flip that state, start the menu's animation and disable the button just shown until the
 * animation reports its end. Each `unfold` also starts the timer that calls `fold`. Separately,
 * two red point events fill two sets, and the open button carries a dot while either set holds
 * something.
 */
#include "game/main/MenuSwitch.h"

#include "game/base/Hud.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/main/BasicPanel.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr double kShortStayMs = 10'000;
constexpr double kLongStayMs = 60'000;
constexpr std::string_view kOpenButton = "basicOpenButton";
constexpr std::string_view kCloseButton = "skillOpenButton";
/// Any line's atom would do: they share one button.
constexpr const char* kLinesAtom = "fun_open_steed_c";

}  // namespace

void MenuSwitch::init() {
    listen(MainEvent::MAIN_BUTTON_RED_POINT, &MenuSwitch::onButtonRedPoint);
    listen(MainEvent::EXTERIOR_RED_POINT, &MenuSwitch::onExteriorRedPoint);
    showActiveSlot();
}

bool MenuSwitch::isFolded() const {
    return _frame.node(kOpenButton).isVisible();
}

void MenuSwitch::setFolded(bool folded) {
    _frame.setVisible(kOpenButton, folded);
    _frame.setVisible(kCloseButton, !folded);
}

// Follows the buttons, so `setFolded` has to come first.
void MenuSwitch::showActiveSlot() {
    _frame.setVisible("SkillPanelNode", isFolded());
    _frame.setVisible("BasicPanelNode", !isFolded());
}

void MenuSwitch::unfold(bool isLong) {
    setFolded(false);
    // The menu's slot must be visible before its opening animation plays.
    showActiveSlot();
    _frame.widget(kCloseButton).setEnabled(false);
    _menu.show(guard([this] { _frame.widget(kCloseButton).setEnabled(true); }));
    foldLater(isLong);
}

void MenuSwitch::fold() {
    // Drops the pending timer, so that a fold by hand is not followed by a second one.
    removeTimer(&MenuSwitch::fold);
    setFolded(true);
    _frame.widget(kOpenButton).setEnabled(false);
    _menu.hide(guard([this] {
        _frame.widget(kOpenButton).setEnabled(true);
        // Here the swap waits for the animation, or the menu would vanish before it had slid away.
        // `isFolded` is true from the start of the animation.
        showActiveSlot();
    }));
}

void MenuSwitch::foldLater(bool isLong) {
    // Removing first leaves one pending fold at most, so a later call counts its 10 or 60 seconds
    // anew.
    removeTimer(&MenuSwitch::fold);
    addTimer(isLong ? kLongStayMs : kShortStayMs, &MenuSwitch::fold);
}

void MenuSwitch::onButtonRedPoint(const std::string& atom, bool show) {
    const engine::Node* button = FuncOpenConfig::findButton(atom);
    // An atom counts only if its button sits directly in the menu's root. A dot on a button
    // elsewhere takes the other branch, but the event below still passes `show` on unchanged.
    if (show && button && button->getParent() == _menu.getRoot()) {
        _dottedAtoms.insert(atom);
    } else {
        _dottedAtoms.erase(atom);
    }
    sys::fire(MainEvent::CHECK_RED_POINT, atom, show);
    updateRedPoint();
}

void MenuSwitch::onExteriorRedPoint(int line, bool show) {
    if (show) {
        _dottedLines.insert(line);
    } else {
        _dottedLines.erase(line);
    }
    sys::fire(MainEvent::CHECK_RED_POINT, kLinesAtom, !_dottedLines.empty());
    updateRedPoint();
}

void MenuSwitch::updateRedPoint() {
    util::Tools::addRedPoint(_frame.node(kOpenButton), !_dottedAtoms.empty() || !_dottedLines.empty());
}

}  // namespace game
