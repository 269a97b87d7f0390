#include "game/scene/livething/state/StateMove.h"

#include <cmath>

#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingObj.h"
#include "sys/AudioManager.h"

namespace game {

void StateMove::onEnter(const MoveParam& move) {
    _move = move;
    _startPoint = _ltObj.getPixelPos();
    _dist = _startPoint.distance(move.target);
    _dirDelta = (move.target - _startPoint).normalized();
    _curDist = 0;

    const GridPos cells = GridPos::ofPixel(move.target) - _ltObj.getGridPos();
    _emptyRun = cells == GridPos{};
    if (move.dir) {
        _ltObj.setDir(*move.dir);
    } else {
        _ltObj.faceAlong(cells.toVec2());
    }
    _ltObj.playStateAnim();
    playSound();
}

void StateMove::playSound() {
    if (!_ltObj.isMainRole() || _ltObj.isOnChassis()) return;
    const auto sound =
        sys::AudioManager::instance->playSoundEffect(_ltObj.isOnMount() ? "mount1" : "move", {.loop = true});
    scope().onEnd([sound] { sys::AudioManager::instance->stopSoundEffect(sound); });
}

void StateMove::loop(float, double) {
    if (SceneCtl::instance->getSceneId() == 0) return;
    if (_emptyRun) return moveCom(true);

    _curDist += _ltObj.getSpeed(_move.forceSpeed);
    if (std::floor(_curDist) < _dist) return _ltObj.setPixelPos(_startPoint + _dirDelta * _curDist);
    arrive();
}

void StateMove::moveCom(bool autoStop) {
    if (autoStop) {
        _ltObj.doStand();
    } else {
        _ltObj.doIdle();
    }
}

void StateMove::arrive() {
    _ltObj.setPixelPos(_move.target);
    _emptyRun = true;
    // Either state starts the next queued step, which enters this one again with new data; the step after that then
    // takes its place, so that a figure that lags behind the server cuts corners to catch up.
    moveCom(_move.autoStop);
    _ltObj.checkNextMove();
    if (const auto callback = _move.callback) callback();
    _ltObj.checkInSafeArea();
}

}  // namespace game
