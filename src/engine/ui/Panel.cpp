/*
 * Paints a plain or graded ground with a picture over it, and can confine its children to its
 * bounds. One flag governs both sides of clipping: drawing is wrapped in a clip, and touches must
 * also pass the panel's own hit test.
 */
#include "engine/ui/Panel.h"

#include "engine/render/DrawList.h"

namespace engine {

Panel::Panel() {
    setAnchorPoint({});
}

Panel::Panel(Size size) : Panel() {
    Widget::setContentSize(size);
}

void Panel::setBackGroundGradient(Color start, Color end, Vec2 direction) {
    _ground = Ground{start, end, direction};
}

void Panel::draw(DrawList& list, const DrawState& state) {
    if (_ground) drawGround(list, state);
    if (!_background.empty()) drawPicture(list, state, _background);
}

void Panel::drawGround(DrawList& list, const DrawState& state) const {
    const Size size = getContentSize();
    const float reach = std::abs(_ground->direction.x) + std::abs(_ground->direction.y);
    // A zero direction would divide by zero below, so it gives a plain ground in the start colour.
    if (_ground->start == _ground->end || reach == 0) {
        return list.fill({{}, size}, state.transform, _ground->start * state.color);
    }

    const auto corner = [&](Vec2 fraction) {
        // Runs from 0 to 1 between the outermost corners. For {0, -1}, the top corners give 0.5 -
        // 0.5 = 0, the start colour, and the bottom ones 1.
        const float along = 0.5f + (fraction - kAnchorCenter).dot(_ground->direction) / reach;
        return Vertex{size.at(fraction), lerp(_ground->start, _ground->end, along) * state.color};
    };
    const std::array vertices{corner({0, 0}), corner({1, 0}), corner({1, 1}),
                              corner({0, 0}), corner({1, 1}), corner({0, 1})};
    list.triangles(nullptr, vertices, state.transform);
}

void Panel::drawTree(DrawList& list, const DrawState& state) {
    if (!_clips) return Widget::drawTree(list, state);

    const Rect bounds{{}, getContentSize()};
    // Skipping the children too is right because the clip would hide them anyway.
    if (!list.isVisible(bounds, state.transform)) return;
    list.pushClip(bounds, state.transform);
    Widget::drawTree(list, state);
    list.popClip();
}

bool Panel::admitsTouchAt(Vec2 screenPoint) const {
    return Widget::admitsTouchAt(screenPoint) && (!_clips || hitTest(screenPoint));
}

}  // namespace engine
