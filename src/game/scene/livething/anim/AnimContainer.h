// One layer of a figure (its body, wing, mount...): an animation on a node that the figure places and tints. Asking
// for what it already plays costs next to nothing, so a figure may refresh all its layers at will.
#pragma once

#include "game/scene/livething/anim/AnimBase.h"
#include "util/LivethingType.h"

namespace game {

class AnimContainer : public engine::Object {
public:
    explicit AnimContainer(util::AnimType modelType, bool isUI = false);

    void playAnim(std::string_view path, const ModelKey& key, AnimOptions options = {});
    /// From the sheet that this kind of layer has for `key.resId`; nothing for a kind without sheets of its own.
    void playAnim(const ModelKey& key, AnimOptions options = {});
    /// Runs each time an animation has started after a load.
    void setLoadComCallBack(std::function<void()> callback) { _anim.setLoadComCallBack(std::move(callback)); }
    void pause();
    void resume();
    void stopAnim();
    void rePlay() { _anim.rePlay(); }
    void setConceal(bool isConceal) { _anim.setConceal(isConceal); }

    void setIsUI(bool isUI) { _anim.setIsUI(isUI); }
    void setFlippedX(bool flipped) { _anim.setFlippedX(flipped); }
    void setBlendFunc(engine::BlendFunc blend) { getAnim().setBlendFunc(blend); }
    void setOpacity(int opacity) { getAnim().setOpacity(opacity); }

    void addTo(engine::Node& parent, int zOrder) { _layer.addTo(parent, zOrder); }
    void removeTo();
    engine::Node* getParent() const { return _layer->getParent(); }
    /// For its place, drawing order, visibility, tint and actions.
    engine::Node& getLayer() const { return *_layer; }
    engine::Sprite& getAnim() const { return _anim.getAnim(); }
    const engine::SpriteFrame& getCurFrame() const { return _anim.getCurFrame(); }
    float animOffy() const { return _anim.getAnimOffY(); }

    /// Letting go of an owned container does the same.
    void dispose();

private:
    void onRetire() override { dispose(); }

    sys::Pooled<engine::Node> _layer;
    AnimBase _anim;
    util::AnimType _modelType;
    std::string _path;
    ModelKey _keyName;
    bool _isPlaying = false;
};

}  // namespace game
