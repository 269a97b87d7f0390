// Where the buttons of functions and events go on the main screen, and how they are found again.
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/main/ActivityPanel.h"
#include "game/main/BasicPanel.h"
#include "game/main/MainView.h"
#include "game/main/MenuSwitch.h"
#include "game/main/NewPanel.h"
#include "game/main/NoticeButtons.h"
#include "game/main/RightButtons.h"
#include "util/tools/RedPoint.h"

namespace game {

void MainView::createFunOpenButton(std::span<const FuncButtonRow> rows) {
    if (!isOpen()) return;
    for (const FuncButtonRow& row : rows) {
        switch (row.type) {
            case ButtonPlace::Fixed:
                // A fixed button already lies in the layout and is only made visible; an atom with
                // no such node is skipped.
                if (engine::Node* fixed = getNodeByName(row.atom)) fixed->setVisible(true);
                break;
            case ButtonPlace::NewPanel: _panels.preview->createButton({.atom = row.atom, .pos = row.pos}); break;
            case ButtonPlace::ActivityPanel: _panels.activity->addButton(row); break;
            case ButtonPlace::BasicPanel: _panels.menu->addButton(row); break;
        }
    }
}

engine::Node* MainView::addFunOpenButton(const FuncButtonRow& row, bool fly) {
    if (!isOpen()) return nullptr;
    switch (row.type) {
        // Goes through `getButton`, so the buttons kept by `RightButtons` are found as well. `fly`
        // has no effect here.
        case ButtonPlace::Fixed: return getButton(HudSlot::Fixed, row.atom);
        case ButtonPlace::NewPanel: return _panels.preview->createButton({.atom = row.atom, .pos = row.pos}, fly);
        case ButtonPlace::ActivityPanel: return _panels.activity->addButtonByMove(row, fly);
        case ButtonPlace::BasicPanel: return _panels.menu->addButtonByMove(row, fly);
    }
    // Reached only by a value outside the four places.
    return nullptr;
}

engine::Node* MainView::getButton(HudSlot panel, std::string_view atom, bool orMenuButton) const {
    // While the slots are being filled the modules do not exist yet. `_menuSwitch` is made before
    // `_rightButtons`, so this one test covers both.
    if (!isOpen() || !_rightButtons) return nullptr;
    switch (panel) {
        case HudSlot::Fixed:
            if (engine::Node* fixed = getNodeByName(atom)) return fixed;
            return _rightButtons->find(atom);
        case HudSlot::NewPanel: return _panels.preview->getButton(atom);
        case HudSlot::BasicPanel:
            // When the menu is folded and `orMenuButton` is set, the atom is not looked at: the
            // button that unfolds the menu is given for whichever was asked.
            return orMenuButton && _menuSwitch->isFolded() ? &node("basicOpenButton") : _panels.menu->getButton(atom);
        case HudSlot::ActivityPanel:
            // An icon that neither call finds falls to the search by name below. That is how a
            // control of the panel itself, such as `activityOpenButton`, can be reached.
            if (engine::Node* icon = _panels.activity->getButton(atom)) return icon;
            if (engine::Node* foldedAway = _panels.activity->getRowButton(atom)) return foldedAway;
            break;
        case HudSlot::Rocker: return nullptr;
        default: break;
    }
    // The holder's first child leads to the template that owns it, and the atom is sought among
    // that template's nodes. A slot without a holder, or with an empty one, gives null.
    const engine::Node* slot = findSlot(panel);
    return slot && slot->getChildrenCount() > 0 ? ownerOf(*slot->getChildren().front()).getNodeByName(atom) : nullptr;
}

engine::Node* MainView::getActBtn(int activityId) const {
    const ActivityPanel* rows = isOpen() ? _panels.activity.get() : nullptr;
    return rows ? rows->getButton(activityId) : nullptr;
}

void MainView::activityOpenButtonOnClick() {
    if (isOpen()) _panels.activity->activityOpenButtonOnClick();
}

void MainView::addActivityButton(const ActivityButton& record) {
    if (!isOpen()) return;
    // The index alone decides the panel. `removeActivityButton` makes the same test, so a record
    // must be removed with the index it was added with, or the wrong panel is asked.
    if (record.index == ActivityButton::kNewPanel) {
        _panels.preview->createButton(record);
    } else {
        _panels.activity->addActivityButton(record);
    }
}

void MainView::removeActivityButton(const ActivityButton& record) {
    if (!isOpen()) return;
    if (record.index == ActivityButton::kNewPanel) {
        // The preview panel needs only the atom, while the icon rows take the whole record.
        _panels.preview->removeButton(record.atom);
    } else {
        _panels.activity->removeActivityButton(record);
    }
}

void MainView::syncOperateIconRedPoint(int group, bool show) {
    // The event does not tell where the group's icon stands, so the icon rows and the preview
    // panel are both updated. `FuncOpenCtrl` is given the state too, under the same atom.
    const std::string atom = atomOfActivityGroup(group);
    _panels.activity->syncOperateIconRedPoint(atom, show);
    util::Tools::addRedPoint(_panels.preview->getButton(atom), show);
    FuncOpenCtrl::instance->setActivityRedStatus(atom, show);
}

void MainView::setIsVisibleMailButton(int mailCount) {
    // Any count but 0 shows the button; the number itself is not passed on.
    if (isOpen()) _rightButtons->setShown("fun_open_mail", mailCount != 0);
}

void MainView::setNoticeCount(std::string_view button, int count) {
    if (isOpen()) _noticeButtons->setCount(button, count);
}

}  // namespace game
