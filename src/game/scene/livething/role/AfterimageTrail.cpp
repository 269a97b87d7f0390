/*
 * Leaves fading copies of a figure's current frame at positions given in advance. `start()` loads
 * the positions and converts the preset's frame counts to seconds; `update()` then creates at most
 * one copy per call and fades or removes those that exist. The clock advances only while copies
 * are pending or shown.
 */
#include "game/scene/livething/role/AfterimageTrail.h"

#include "data/cfg/ShadowData.h"
#include "game/scene/livething/LivethingObj.h"

namespace game {

// `_num` starts as the number of positions and drops with each attempt, while an attempt removes
// one position at most, so `createShadow()` never reads an empty list.
void AfterimageTrail::start(const std::vector<Vec2>& positions, const config::ShadowRow& preset) {
    _posList.assign(positions.begin(), positions.end());
    _num = positions.size();
    _opacity = preset.opacity;
    _opaInterval = preset.val;
    _time = 0;
    _lastCreateTime = 0;
    _delayTime = framesToSeconds(preset.delay);
    _interval = framesToSeconds(preset.ctime);
    _aliveTime = framesToSeconds(preset.ltime);
}

void AfterimageTrail::clear() {
    _num = 0;
    _shadowList.clear();
}

void AfterimageTrail::update(float dt, LivethingObj& figure, engine::Node& parent) {
    if (_num == 0 && _shadowList.empty()) return;
    _time += dt;
    // With a delay of 0.2 s and an interval of 0.1 s, the first copy comes once the clock reaches
    // 0.2, and the next more than 0.1 s after it.
    if (_num > 0 && _time >= _delayTime && _time - _lastCreateTime > _interval) createShadow(figure, parent);
    updateShadow();
}

void AfterimageTrail::createShadow(LivethingObj& figure, engine::Node& parent) {
    --_num;
    _lastCreateTime = _time;
    const engine::Sprite& body = figure.getBody().getAnim();
    // Without a texture there is nothing to copy: the attempt is used up, but its position stays
    // for the next one.
    if (!body.getSpriteFrame().texture) return;

    const Vec2 position = _posList.front() + Vec2{0, figure.getBodyHeight()};
    _posList.pop_front();
    Afterimage& shadow = _shadowList.emplace_back();
    shadow.expiry = _time + _aliveTime;
    shadow.sprite->setSpriteFrame(body.getSpriteFrame());
    shadow.sprite->setAnchorPoint(engine::kAnchorCenter);
    shadow.sprite->setPosition(position);
    shadow.sprite->setScale(body.getScale());
    shadow.sprite->setFlippedX(util::facesLeft(figure.getDir()));
    shadow.sprite->setOpacity(_opacity);
    // A lower position is drawn further in front: y = 300 gives `MaxZ` - 300. The clamp keeps the
    // order between 0 and `MaxZ`.
    shadow.sprite.addTo(parent, MaxZ - static_cast<int>(std::clamp<float>(position.y, 0, MaxZ)));
}

void AfterimageTrail::updateShadow() {
    size_t expired = 0;
    for (const Afterimage& shadow : _shadowList) {
        if (shadow.expiry <= _time) {
            ++expired;
        } else {
            // The fade goes by calls, not by seconds, and begins in the call that creates the
            // copy: opacity 200 with a step of 10 is 190 after that call.
            shadow.sprite->setOpacity(shadow.sprite->getOpacity() - _opaInterval);
        }
    }
    for (; expired > 0; --expired) _shadowList.pop_front();
}

}  // namespace game
