/*
 * Keeps the layers in an array with one slot for each animation type, where an empty slot means
 * that the layer does not exist. Position, depth and tint go straight to an existing layer and are
 * not remembered, so callers must set them again once addExAnim() has made one. Opacity alone is
 * stored, and handed to later layers.
 */
#include "game/scene/livething/role/RoleLayers.h"

#include "engine/render/Paint.h"
#include "game/scene/livething/Obj.h"

namespace game {

AnimContainer& RoleLayers::addExAnim(AnimType type) {
    engine::Owned<AnimContainer>& layer = _layers[indexOf(type)];
    if (!layer) {
        layer = engine::make<AnimContainer>(type, _figure.isUIShow());
        layer->addTo(_figure.getLayer(), AnimTypeIdx(type));
        layer->setOpacity(_opacity);
    }
    // The layer may have been hidden, which also stopped its animation, so the caller has to play
    // one.
    layer->getLayer().setVisible(true);
    return *layer;
}

void RoleLayers::hide(AnimType type) {
    AnimContainer* layer = find(type);
    if (!layer || !layer->getLayer().isVisible()) return;
    layer->getLayer().setVisible(false);
    layer->stopAnim();  // so that it starts in step with the body when it comes back
}

void RoleLayers::rePlayExAnim(AnimType type) {
    // A hidden layer is passed over, as its animation was stopped on purpose.
    if (AnimContainer* layer = find(type); layer && layer->getLayer().isVisible()) layer->rePlay();
}

void RoleLayers::setPosition(AnimType type, Vec2 position) {
    if (AnimContainer* layer = find(type)) layer->getLayer().setPosition(position);
}

void RoleLayers::setZOrder(AnimType type, int zOrder) {
    if (AnimContainer* layer = find(type)) layer->getLayer().setLocalZOrder(zOrder);
}

void RoleLayers::setTint(AnimType type, engine::Color color, engine::BlendFunc blend) {
    if (AnimContainer* layer = find(type)) {
        layer->getLayer().setColor(color);
        layer->setBlendFunc(blend);
    }
}

void RoleLayers::setOpacity(int opacity) {
    _opacity = opacity;
    for (const auto& layer : _layers) {
        if (layer) layer->setOpacity(opacity);
    }
}

}  // namespace game
