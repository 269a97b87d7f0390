// One layer of a figure (its body, wing, mount...): an animation on a node that the figure places and tints. Asking
// for what it already plays costs next to nothing, so a figure may refresh all its layers at will.
#pragma once

#include <memory>

#include "engine/base/Object.h"
#include "game/effect/AnimRequest.h"
#include "sys/Pooled.h"
#include "util/LivethingType.h"

namespace engine {
struct BlendFunc;
class Node;
class Sprite;
struct SpriteFrame;
}  // namespace engine

namespace game {

class AnimBase;

class AnimContainer : public engine::Object {
public:
    explicit AnimContainer(util::AnimType modelType, bool isUI = false);
    ~AnimContainer() override;

    void playAnim(std::string_view path, const ModelKey& key, AnimOptions options = {});
    /// From the sheet that this kind of layer has for `key.resId`; nothing for a kind without sheets of its own.
    void playAnim(const ModelKey& key, AnimOptions options = {});
    /// Runs each time an animation has started after a load.
    void setLoadComCallBack(std::function<void()> callback);
    void pause();
    void resume();
    void stopAnim();
    void rePlay();
    void setConceal(bool isConceal);

    void setIsUI(bool isUI);
    void setFlippedX(bool flipped);
    void setBlendFunc(engine::BlendFunc blend);
    void setOpacity(int opacity);

    void addTo(engine::Node& parent, int zOrder) { _layer.addTo(parent, zOrder); }
    void removeTo();
    engine::Node* getParent() const;
    /// For its place, drawing order, visibility, tint and actions.
    engine::Node& getLayer() const;
    engine::Sprite& getAnim() const;
    const engine::SpriteFrame& getCurFrame() const;
    float animOffy() const;

    /// Letting go of an owned container does the same.
    void dispose();

private:
    void onRetire() override { dispose(); }

    sys::Pooled<engine::Node> _layer;
    std::unique_ptr<AnimBase> _anim;
    util::AnimType _modelType;
    std::string _path;
    ModelKey _keyName;
    bool _isPlaying = false;
};

}  // namespace game
