/*
 * Marks a node with a dot, a child sprite found again by its name, so the node itself holds the
 * state. Both forms of `addRedPoint` show a dot through `showDot`, and the `bool` form also
 * removes it.
 */
#include "util/tools/RedPoint.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace util::Tools {

namespace {

constexpr std::string_view kDotName = "redPoint";
constexpr float kNumberFontSize = 18;

void showDot(engine::Node& node, std::optional<int> number, const RedPointPlace& place) {
    if (hasRedPoint(node)) return;
    // A dot that is there but hidden does not count as showing, so it is removed first; otherwise
    // the node would get two children of the same name.
    addRedPoint(node, false);

    auto& dot = node.add<engine::Sprite>("res/newui/main.csprite", "warning_point.png");
    const auto* home = node.findAttachment<HomePosition>();
    dot.setName(std::string(kDotName));
    dot.setVisible(!home || !home->position);
    dot.setAnchorPoint(place.anchor);
    dot.setPosition(node.getContentSize().at(place.position) + place.offset);
    if (number) {
        dot.add<engine::Label>(std::to_string(*number), engine::TextStyle{.fontSize = kNumberFontSize})
            .setPosition(dot.getContentSize().center());
    }
}

}  // namespace

void addRedPoint(engine::Handle<engine::Node> node, bool show, const RedPointPlace& place) {
    if (!node) return;
    if (show) {
        showDot(*node, std::nullopt, place);
    } else if (engine::Node* dot = node->findChild(kDotName)) {
        dot->removeFromParent();
    }
}

// The argument's type picks the overload: an int 0 shows a dot reading "0", whereas `false`
// removes the dot.
void addRedPoint(engine::Handle<engine::Node> node, int number, const RedPointPlace& place) {
    if (node) showDot(*node, number, place);
}

bool hasRedPoint(const engine::Node& node) {
    const engine::Node* dot = node.findChild(kDotName);
    return dot && dot->isVisible();
}

}  // namespace util::Tools
