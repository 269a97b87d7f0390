#include "game/scene/livething/anim/AnimContainer.h"

#include "sys/PathDefine.h"

namespace game {

AnimContainer::AnimContainer(util::AnimType modelType, bool isUI) : _anim(isUI), _modelType(modelType) {
    _anim.addTo(*_layer);
}

void AnimContainer::playAnim(std::string_view path, const ModelKey& key, AnimOptions options) {
    if (_isPlaying && !options.force && key == _keyName && path == _path) {
        if (options.callback) _anim.setEndCallback(std::move(options.callback));
        return;
    }
    _path = path;
    _keyName = key;
    _isPlaying = true;
    _anim.playAnim(path, key, std::move(options));
}

void AnimContainer::playAnim(const ModelKey& key, AnimOptions options) {
    if (key.resId == _keyName.resId && !_path.empty()) return playAnim(_path, key, std::move(options));
    if (const auto path = sys::PathDefine::getAnimPath(_modelType, key.resId)) playAnim(*path, key, std::move(options));
}

void AnimContainer::pause() {
    _isPlaying = false;
    _anim.pause();
}

void AnimContainer::resume() {
    _isPlaying = true;
    _anim.resume();
}

void AnimContainer::stopAnim() {
    _isPlaying = false;
    _anim.stopAnim();
}

void AnimContainer::removeTo() {
    _isPlaying = false;
    _layer.takeBack();
}

void AnimContainer::dispose() {
    removeTo();
    _anim.dispose();
}

}  // namespace game
