/*
 * Puts a picture, and under it a line of text if one is given, over the centre of a list, and
 * shows it in turn with the nodes that belong to the rows. The last state passed to `update` is
 * kept, so a node registered later starts out right. `make` sets no visibility itself, so an
 * `update` has to follow it.
 */
#include "game/base/list/EmptyHint.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

namespace util {
namespace {

constexpr std::string_view kCommonSheet = "res/newui/common.csprite";
constexpr engine::Color kParchment{243, 233, 207, 255};
constexpr float kFontSize = 20;
constexpr float kTextGap = 8;

}  // namespace

void EmptyHint::make(engine::Node& list, std::string_view text) {
    if (_hint) _hint->removeFromParent();
    engine::Node* parent = list.getParent();
    if (!parent) return;
    auto& hint = parent->add<engine::Node>();
    hint.setName("emptyHint");
    hint.setLocalZOrder(list.getLocalZOrder() + 1);
    const engine::Size size = list.getContentSize();
    // Takes the anchor out of the position: at (300, 200), size 400 by 600, anchor (0.5, 0.5), the
    // corner is (100, -100), and half the size added gives the centre again.
    const engine::Vec2 corner =
        list.getPosition() - engine::Vec2{size.width * list.getAnchorPoint().x, size.height * list.getAnchorPoint().y};
    hint.setPosition(corner + engine::Vec2{size.width / 2, size.height / 2});

    auto& picture = hint.add<engine::Sprite>(kCommonSheet, text.empty() ? kFrame : kBareFrame);
    if (!text.empty()) {
        auto& line = hint.add<engine::Text>(text, engine::TextStyle{.fontSize = kFontSize, .color = kParchment});
        // The picture above the line, the two together centred.
        const float pictureHeight = picture.getContentSize().height;
        const float lineHeight = line.getContentSize().height;
        const float total = pictureHeight + kTextGap + lineHeight;
        // With a picture of 100 and a line of 24 the total is 132, which puts the picture at 16
        // and the line at -54.
        picture.setPositionY(total / 2 - pictureHeight / 2);
        line.setPositionY(lineHeight / 2 - total / 2);
    }
    _hint = hint;
}

EmptyHint& EmptyHint::hideWhileEmpty(engine::Node& node) {
    _withRows.emplace_back(node);
    node.setVisible(!_isEmpty);
    return *this;
}

void EmptyHint::update(bool isEmpty) {
    _isEmpty = isEmpty;
    if (_hint) _hint->setVisible(isEmpty);
    for (const engine::Handle<engine::Node>& node : _withRows) {
        if (node) node->setVisible(!isEmpty);
    }
}

}  // namespace util
