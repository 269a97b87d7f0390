#include "sys/LoopManager.h"

#include <chrono>

#include "native/Profiler.h"
#include "native/kit/Callbacks.h"
#include "sys/FrameRunner.h"
#include "sys/Globals.h"
#include "sys/Time.h"
#include "sys/TimerManager.h"
#include "util/ScriptProfiler.h"

namespace sys {
namespace {

/// Until `until` seconds after the purchase, a poll is due every `interval` seconds.
struct PollingPhase {
    double until;
    double interval;
};

constexpr PollingPhase kPollingPhases[] = {{20, 5}, {120, 15}};
constexpr double kPollingEnds = 125;

}  // namespace

void LoopManager::start() {
    if (!_schedule) _schedule = engine::Scheduler::instance->schedule([this](float dt) { loop(dt); });
}

void LoopManager::stop() {
    if (!_schedule) return;
    engine::Scheduler::instance->unschedule(*_schedule);
    _schedule.reset();
    _clockTime = 0;
}

void LoopManager::loop(float dt) {
    PROFILE_SCOPE();
    // The profiler weighs the logic's own work in a frame, not the pace of the clock.
    const bool profiling = native::Profiler::isRunning();
    const auto began = profiling ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    _clockTime += dt;
    // What the native side said since the last frame comes first, so that it sees no frame half run.
    if (native::Callbacks::instance) native::Callbacks::instance->deliver();
    TimerManager::instance->loop(dt);
    FrameRunner::instance->loop(dt, _clockTime);
    Time::instance->loop(dt);
    pollPayStatus();
    if (profiling)
        native::Profiler::frame(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
}

void LoopManager::pollPayStatus() {
    auto& began = game::globals.checkPayTime;
    auto& lastPoll = game::globals.lastCheckPayTime;
    if (!began) return;
    const double now = Time::instance->getNowTime();
    if (!lastPoll) lastPoll = now;

    for (const PollingPhase& phase : kPollingPhases) {
        if (now - *began < phase.until && now - *lastPoll > phase.interval) {
            lastPoll = now;
            if (_reqPayStatus) _reqPayStatus();
            return;
        }
    }
    if (now - *began > kPollingEnds) began = lastPoll = std::nullopt;
}

}  // namespace sys
