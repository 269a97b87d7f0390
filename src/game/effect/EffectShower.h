// A shower of effects over the whole screen, above the windows: kinds wait in a short queue and play one after
// another, each for a number of 45-frame steps, spawning on the frames that its table asks for. The script only spawns;
// each particle falls, sways and goes by the engine's actions. A feature derives from it and says what its kinds are.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "sys/Scope.h"

namespace game {

/// The count that a table's {period, extra} pair spawns on a frame of its step: extra + 1 on every frame that is a
/// multiple of the period, else none. A period of 0 or less, a negative extra, or a pair that lacks a number spawns
/// nothing rather than dividing by it.
int showerCountAt(const std::vector<int>& pair, int frame);

/// How one particle falls: for a whole number of seconds from `dropTime` {min, max}, swaying by a whole number of
/// pixels from `moveRound` {min, max}, 3 s out and 3 s back.
struct ShowerFall {
    int effId = 0;
    float scale = 1;
    const std::vector<int>& dropTime;
    const std::vector<int>& moveRound;
};

/// Plays one particle at a random place between the screen's top edge and 220 below it, on the barrage layer, and
/// lets it fall to a random depth below the bottom edge, where it goes. Without a sway (`moveRound` 0, empty or out of
/// order) it stays where it appeared for its fall time, and goes then. False when the effect could not be made.
bool dropShowerParticle(const ShowerFall& fall);

class EffectShower {
public:
    static constexpr size_t kMostWaiting = 5;
    static constexpr int kFramesPerStep = 45;

    /// The shower's frame timer runs in `scope`, under `token`.
    EffectShower(sys::Scope& scope, std::string_view token) : _scope(scope), _token(token) {}
    virtual ~EffectShower() = default;
    EffectShower(const EffectShower&) = delete;
    EffectShower& operator=(const EffectShower&) = delete;

    /// Queues the kind, which is dropped while five wait, and unless a shower plays starts the oldest kind that can
    /// play. A kind that cannot is dropped and the next one tried at once, so that none waits behind it.
    void playEff(std::optional<uint32_t> kind = std::nullopt);
    /// Stops the shower; the waiting kinds stay, and particles already falling finish their fall.
    void dispose();

    bool isPlaying() const { return _timer.has_value(); }
    size_t waiting() const { return _queue.size(); }
    /// The particles made since the shower object was, for the benchmarks and the tests.
    int64_t spawned() const { return _spawned; }

protected:
    /// Makes the kind the one playing and gives its steps, or none when it cannot play.
    virtual std::optional<int> begin(uint32_t kind) = 0;
    /// Spawns what the playing kind spawns on this frame of its step; gives the particles made.
    virtual int spawnAt(int frame) = 0;
    /// The shower has ended or been stopped.
    virtual void end() {}

private:
    void enterFrame();

    sys::Scope& _scope;
    std::string_view _token;
    std::deque<uint32_t> _queue;
    int _stepsLeft = 0;
    int _frame = 0;  ///< Within the step.
    std::optional<sys::TimerId> _timer;
    int64_t _spawned = 0;
};

}  // namespace game
