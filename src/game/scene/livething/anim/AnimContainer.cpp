/*
 * Wraps an animation in a pooled node and remembers the path, key and playing flag of the last
 * request, so that a repeated request returns early. Calls that halt or detach the animation clear
 * the flag, which lets the same request start it again. Most other methods pass straight through
 * to the animation or its node.
 */
#include "game/scene/livething/anim/AnimContainer.h"

#include "game/effect/AnimBase.h"
#include "sys/PathDefine.h"

namespace game {

AnimContainer::AnimContainer(util::AnimType modelType, bool isUI)
    : _anim(std::make_unique<AnimBase>(isUI)), _modelType(modelType) {
    _anim->addTo(*_layer);
}

// Defined here because the header only declares `AnimBase`, and `unique_ptr` needs the complete
// type to delete it.
AnimContainer::~AnimContainer() = default;

void AnimContainer::playAnim(std::string_view path, const ModelKey& key, AnimOptions options) {
    if (_isPlaying && !options.force && key == _keyName && path == _path) {
        // A skipped request still hands over its end callback, or its caller would not be told of
        // the end. Without a callback, the one already set stays.
        if (options.callback) _anim->setEndCallback(std::move(options.callback));
        return;
    }
    _path = path;
    _keyName = key;
    _isPlaying = true;
    _anim->playAnim(path, key, std::move(options));
}

void AnimContainer::playAnim(const ModelKey& key, AnimOptions options) {
    // The last path is kept for as long as `resId` stays the same, so a path once given explicitly
    // also serves later requests that pass only a key.
    if (key.resId == _keyName.resId && !_path.empty()) return playAnim(_path, key, std::move(options));
    // Without a path for this kind of layer, the request is dropped and the present animation goes
    // on.
    if (const auto path = sys::PathDefine::getAnimPath(_modelType, key.resId)) playAnim(*path, key, std::move(options));
}

void AnimContainer::pause() {
    _isPlaying = false;
    _anim->pause();
}

void AnimContainer::resume() {
    _isPlaying = true;
    _anim->resume();
}

void AnimContainer::stopAnim() {
    _isPlaying = false;
    _anim->stopAnim();
}

void AnimContainer::setLoadComCallBack(std::function<void()> callback) {
    _anim->setLoadComCallBack(std::move(callback));
}

void AnimContainer::rePlay() {
    _anim->rePlay();
}

void AnimContainer::setConceal(bool isConceal) {
    _anim->setConceal(isConceal);
}

void AnimContainer::setIsUI(bool isUI) {
    _anim->setIsUI(isUI);
}

void AnimContainer::setFlippedX(bool flipped) {
    _anim->setFlippedX(flipped);
}

void AnimContainer::setBlendFunc(engine::BlendFunc blend) {
    getAnim().setBlendFunc(blend);
}

void AnimContainer::setOpacity(int opacity) {
    getAnim().setOpacity(opacity);
}

engine::Node* AnimContainer::getParent() const {
    return _layer->getParent();
}

engine::Node& AnimContainer::getLayer() const {
    return *_layer;
}

engine::Sprite& AnimContainer::getAnim() const {
    return _anim->getAnim();
}

const engine::SpriteFrame& AnimContainer::getCurFrame() const {
    return _anim->getCurFrame();
}

float AnimContainer::animOffy() const {
    return _anim->getAnimOffY();
}

// The path and key survive, but the cleared flag makes the next request play even if it is the
// same one.
void AnimContainer::removeTo() {
    _isPlaying = false;
    _layer.takeBack();
}

void AnimContainer::dispose() {
    removeTo();
    _anim->dispose();
}

}  // namespace game
