#include "game/operateActivity/OperateActivityEffectControl.h"

#include "data/cfg/ActSrvEffectData.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/effect/EffectCtl.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

constexpr std::string_view kFrameToken = "act_effect_enter_frame";
constexpr int kPlayed = 1;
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

int particlesAt(const config::EffectRainRow& row, int frame) {
    // An interval of 0 or less spawns nothing rather than dividing by it.
    const std::vector<int>& pink = row.pink_num;
    if (pink.size() < 2 || pink[0] <= 0 || pink[1] < 0 || frame % pink[0] != 0) return 0;
    return pink[1] + 1;
}

void OperateActivityEffectControl::playEff(std::optional<uint32_t> eff) {
    if (eff && _queue.size() < kMostWaiting) _queue.push_back(*eff);
    if (isPlaying()) return;
    // An id that cannot play is dropped, and the next one tried at once: none waits behind it.
    while (!_queue.empty()) {
        const uint32_t id = _queue.front();
        _queue.pop_front();
        const config::EffectRainRow* row = config::ActSrvEffectData.actEff.find(static_cast<int>(id));
        if (!row || row->play_eff != kPlayed) continue;
        if (_timer) sys::Scope::removeTimer(*_timer);
        _row = row;
        _continueTime = row->play_time;
        _msNum = 0;
        _timer = _scope.addFrame(1, [this] { enterFrame(); }, {.loop = true, .token = kFrameToken});
        return;
    }
}

void OperateActivityEffectControl::dispose() {
    if (_timer) sys::Scope::removeTimer(*_timer);
    _timer.reset();
    _row = nullptr;
    _continueTime = 0;
    _msNum = 0;
}

void OperateActivityEffectControl::enterFrame() {
    if (_msNum % kFramesPerStep == 0) {
        // A shower of no steps ends here on its first frame, before any particle.
        if (_continueTime <= 0) {
            dispose();
            return playEff();
        }
        _msNum = 0;
        --_continueTime;
    }
    for (int i = particlesAt(*_row, _msNum); i > 0; --i) spawn();
    ++_msNum;
}

void OperateActivityEffectControl::spawn() {
    engine::Random& random = *engine::Random::instance;
    const int x = random.between(1, kScreenWidth);
    const int y = random.between(kTopBand, kScreenHeight);
    engine::Handle<Effect> effect = EffectCtl::playNormalEff(
        _row->eff_id, {.position = {x, y}, .parent = &sys::LayerManager::instance->getBarrageLayer(), .isUI = true});
    if (!effect) return;
    ++_spawned;
    const auto drop = rangeOf(_row->drop_time);
    const auto sway = rangeOf(_row->move_round);
    // Without both ranges the particle stays where it was made, and is taken away after the longest fall.
    using namespace engine::action;
    if (!drop || !sway || drop->first < 0) {
        effect->runAction(sequence(delay(drop && drop->second > 0 ? drop->second : 1), removeSelf()));
        return;
    }
    const int fallTo = -random.between(1, y);
    const int seconds = random.between(drop->first, drop->second);
    const float reach = static_cast<float>(random.between(sway->first, sway->second));
    // By steps, as the sway is, so that neither undoes the other.
    effect->runAction(sequence(moveBy(seconds, {0, fallTo - y}), removeSelf()));
    effect->runAction(forever(sequence(moveBy(kSwaySeconds, {reach, 0}), moveBy(kSwaySeconds, {-reach, 0}))));
}

}  // namespace game
