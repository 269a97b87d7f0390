// The effect rain: showers of effects that the server has every client play, falling across the whole screen above
// the windows, one shower after another from a short queue. How each looks comes from the effect table.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "sys/Scope.h"

namespace config {
struct EffectRainRow;
}

namespace game {

/// The particles that a shower of the row spawns on the frame of its step's counter: `pink_num` {interval, extra}
/// spawns extra + 1 every interval frames, and an interval of 0 or less, or a pair that lacks a number, none.
int particlesAt(const config::EffectRainRow& row, int frame);

class OperateActivityEffectControl {
public:
    static constexpr size_t kMostWaiting = 5;
    static constexpr int kFramesPerStep = 45;

    /// The shower's timer runs in `scope`.
    explicit OperateActivityEffectControl(sys::Scope& scope) : _scope(scope) {}

    /// Queues the id, which is dropped while five wait, and starts the next shower unless one is playing.
    void playEff(std::optional<uint32_t> eff = std::nullopt);
    /// Stops the shower; the waiting ids stay. Particles already falling finish their fall.
    void dispose();

    bool isPlaying() const { return _timer.has_value(); }
    size_t waiting() const { return _queue.size(); }
    /// The particles spawned since the rain was made, for the benchmark and the tests.
    int64_t spawned() const { return _spawned; }

private:
    void enterFrame();
    void spawn();

    sys::Scope& _scope;
    std::deque<uint32_t> _queue;
    const config::EffectRainRow* _row = nullptr;
    int _continueTime = 0;  ///< Steps left.
    int _msNum = 0;         ///< Frames of the shower so far.
    std::optional<sys::TimerId> _timer;
    int64_t _spawned = 0;
};

}  // namespace game
