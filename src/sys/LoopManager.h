// The one callback a frame that drives the client: the native side's callbacks, timers, then the frame runner, then
// the clocks. An error ends that frame's run where it happened.
#pragma once

#include <functional>
#include <optional>

#include "engine/app/Scheduler.h"

namespace sys {

class LoopManager : public engine::Singleton<LoopManager> {
public:
    LoopManager() = default;
    ~LoopManager() { stop(); }

    void start();
    void stop();

    /// What to call, at growing intervals, for two minutes after `game::globals.checkPayTime` is set.
    void setPayStatusRequest(std::function<void()> request) { _reqPayStatus = std::move(request); }

    /// The main loop's step of the payment-status polling: it does nothing while no polling runs, and only compares
    /// the clock between two polls.
    void pollPayStatus();

private:
    void loop(float dt);

    std::optional<engine::Scheduler::Id> _schedule;
    double _clockTime = 0;
    std::function<void()> _reqPayStatus;
};

}  // namespace sys
