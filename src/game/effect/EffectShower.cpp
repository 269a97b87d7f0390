#include "game/effect/EffectShower.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/effect/EffectCtl.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

constexpr int kScreenWidth = 1280;
constexpr int kTopBand = 500;  ///< Particles start between here and the top of the screen.
constexpr int kScreenHeight = 720;
constexpr double kSwaySeconds = 3;

/// A {min, max} pair of the table, or none when it lacks either number or its range is empty.
std::optional<std::pair<int, int>> rangeOf(const std::vector<int>& pair) {
    if (pair.size() < 2 || pair[0] > pair[1]) return std::nullopt;
    return std::pair{pair[0], pair[1]};
}

}  // namespace

int showerCountAt(const std::vector<int>& pair, int frame) {
    if (pair.size() < 2 || pair[0] <= 0 || pair[1] < 0 || frame % pair[0] != 0) return 0;
    return pair[1] + 1;
}

bool dropShowerParticle(const ShowerFall& fall) {
    engine::Random& random = *engine::Random::instance;
    const int x = random.between(1, kScreenWidth);
    const int y = random.between(kTopBand, kScreenHeight);
    engine::Handle<Effect> effect = EffectCtl::playNormalEff(
        fall.effId, {.position = {x, y}, .parent = &sys::LayerManager::instance->getBarrageLayer(), .isUI = true});
    if (!effect) return false;
    if (fall.scale != 1) effect->setScale(fall.scale);
    const auto drop = rangeOf(fall.dropTime);
    const auto sway = rangeOf(fall.moveRound);
    using namespace engine::action;
    // A particle that does not move still goes, so that a looping effect does not stay on the layer for good.
    if (!drop || !sway || drop->first < 0) {
        effect->runAction(sequence(delay(drop && drop->second > 0 ? drop->second : 1), removeSelf()));
        return true;
    }
    const int fallTo = -random.between(1, y);
    const int seconds = random.between(drop->first, drop->second);
    const float reach = static_cast<float>(random.between(sway->first, sway->second));
    // By steps, as the sway is, so that neither undoes the other.
    effect->runAction(sequence(moveBy(seconds, {0, fallTo - y}), removeSelf()));
    effect->runAction(forever(sequence(moveBy(kSwaySeconds, {reach, 0}), moveBy(kSwaySeconds, {-reach, 0}))));
    return true;
}

void EffectShower::playEff(std::optional<uint32_t> kind) {
    if (kind && _queue.size() < kMostWaiting) _queue.push_back(*kind);
    if (isPlaying()) return;
    while (!_queue.empty()) {
        const uint32_t next = _queue.front();
        _queue.pop_front();
        const std::optional<int> steps = begin(next);
        if (!steps) continue;
        _stepsLeft = *steps;
        _frame = 0;
        // One callback for every shower, so that a shower begun by the last frame of the one before takes that
        // timer over and starts on the next frame rather than in the same one.
        const sys::Callback<> step{[this] { enterFrame(); }, sys::CallbackId(this, &EffectShower::enterFrame)};
        _timer = _scope.addFrame(1, step, {.loop = true, .token = _token});
        return;
    }
}

void EffectShower::dispose() {
    if (_timer) sys::Scope::removeTimer(*_timer);
    const bool wasPlaying = _timer.has_value();
    _timer.reset();
    _stepsLeft = 0;
    _frame = 0;
    if (wasPlaying) end();
}

void EffectShower::enterFrame() {
    if (_frame % kFramesPerStep == 0) {
        // A shower of no steps ends here on its first frame, before any particle, and the next starts at once.
        if (_stepsLeft <= 0) {
            dispose();
            return playEff();
        }
        _frame = 0;
        --_stepsLeft;
    }
    _spawned += spawnAt(_frame);
    ++_frame;
}

}  // namespace game
