// The corner that the skill bar and the function menu share: which of them shows, the timer that brings the skill bar
// back, and the red dot that stands for all those in the folded menu.
#pragma once

#include <set>
#include <string>

#include "sys/Module.h"

namespace game {

class BasicPanel;
class LayoutOwner;

class MenuSwitch final : public sys::Module {
public:
    MenuSwitch(LayoutOwner& frame, BasicPanel& menu) : _frame(frame), _menu(menu) {}

    bool isFolded() const;
    void unfold(bool isLong);
    void fold();
    /// Replaces the time at which the menu folds by itself.
    void foldLater(bool isLong);
    /// Shows the slot of whichever is in use, and hides the other.
    void showActiveSlot();

private:
    void init() override;
    void setFolded(bool folded);
    void onButtonRedPoint(const std::string& atom, bool show);
    void onExteriorRedPoint(int line, bool show);
    void updateRedPoint();

    LayoutOwner& _frame;
    BasicPanel& _menu;
    std::set<std::string> _dottedAtoms;
    std::set<int> _dottedLines;
};

}  // namespace game
