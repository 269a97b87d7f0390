/*
 * Lets a template take a refresh or a selection at any time, but touches its nodes only while it
 * is open.
 */
#include "game/base/ItemTemplate.h"

#include "engine/ui/ImageView.h"

namespace game {
namespace {

constexpr int kSelectBoxOrder = 99;

}  // namespace

void ItemTemplate::flush() {
    if (isOpen()) onFlush();
}

void ItemTemplate::setSelect(bool selected) {
    // Kept even while closed, when no box is drawn and selectChange() does not run.
    _isSelect = selected;
    if (!isOpen()) return;
    if (_isShowSelect) {
        // Made on first need, and made again when the old box does not hang on the present root.
        if (!_selectRes || _selectRes->getParent() != getRoot()) _selectRes = createSelectBox();
        _selectRes->setVisible(selected);
    }
    selectChange(selected);
}

engine::Node& ItemTemplate::createSelectBox() {
    auto& box = root().addChild(engine::make<engine::ImageView>("res/newui/common.csprite", "frame_select_s.png"),
                                kSelectBoxOrder);
    box.setScale9Enabled(true);
    box.setContentSize(root().getContentSize());
    box.setPosition(root().getContentSize().center());
    return box;
}

void ItemTemplate::addClickEventListener(std::function<void()> listener) {
    rootWidget().setTouchEnabled(true);
    rootWidget().addClickEventListener(std::move(listener));
}

}  // namespace game
