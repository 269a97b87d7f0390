// The actions that are made of other actions.

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/base/Error.h"
#include "engine/base/PackedHeap.h"

namespace engine::action {
namespace {

/// Kept beside the action that runs them.
using PackedList = std::vector<ActionPtr, PackedAllocator<ActionPtr>>;

constexpr double kEndless = std::numeric_limits<double>::infinity();

// Fails on a null action while the composite is being built, before a seek could dereference it.
double durationOf(const ActionPtr& action) {
    if (!action) fail("an empty action inside another");
    return action->getDuration();
}

/// Runs `count` turns one after another, going round `steps` as often as that takes.
class Sequence final : public Action {
public:
    Sequence(std::vector<ActionPtr> steps, double duration, size_t count)
        : Action(duration),
          _steps(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end())),
          _count(count) {}

    void start(ActionRun&) override {
        _turn = 0;
        _turnBegan = 0;
        _turnStarted = false;
    }

    // Goes through as many turns as `time` covers in one call. With steps of 0.4 and 0.2 seconds,
    // a first seek to 0.5 completes the first step at 0.4, then starts the second and seeks it to
    // 0.1. A step starts only after the one before it has reached its end.
    void seek(ActionRun& run, double time) override {
        while (_turn < _count && !run.isOver()) {
            Action& step = *_steps[_turn % _steps.size()];
            if (!std::exchange(_turnStarted, true)) step.start(run);

            // At the very end every step is completed, whatever rounding did to the sum of their durations.
            const double into = time - _turnBegan;
            // An easing may take the time back to before this turn; the step is then held at its
            // beginning, as finished turns are not undone.
            if (into < step.getDuration() && time < getDuration()) return step.seek(run, std::max(into, 0.0));
            step.seek(run, step.getDuration());
            ++_turn;
            _turnBegan += step.getDuration();
            _turnStarted = false;

            // An endless repetition of an instant action would never catch up with `time`, so it
            // gets one turn per seek.
            const bool wouldSpin = getDuration() == kEndless && _steps.size() == 1 && step.getDuration() == 0;
            if (wouldSpin) return;
        }
    }

private:
    PackedList _steps;
    size_t _count;
    size_t _turn = 0;
    double _turnBegan = 0;
    bool _turnStarted = false;
};

class Parallel final : public Action {
public:
    Parallel(std::vector<ActionPtr> parts, double duration)
        : Action(duration), _parts(std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end())) {}

    void start(ActionRun& run) override {
        _finished.assign(_parts.size(), false);
        for (const auto& part : _parts) part->start(run);
    }

    // A part gets its last seek at its own duration and is then left alone until the next start.
    // With parts of 0.2 and 0.5 seconds, a seek to 0.3 brings the first to 0.2 and finishes it.
    void seek(ActionRun& run, double time) override {
        for (size_t i = 0; i < _parts.size() && !run.isOver(); ++i) {
            if (_finished[i]) continue;
            _finished[i] = time >= _parts[i]->getDuration();
            _parts[i]->seek(run, std::min(time, _parts[i]->getDuration()));
        }
    }

private:
    PackedList _parts;
    std::vector<bool> _finished;
};

class Eased final : public Action {
public:
    // The base is initialised before the members, so the duration is read before `inner` is moved
    // from.
    Eased(Easing easing, ActionPtr inner)
        : Action(durationOf(inner)), _easing(std::move(easing)), _inner(std::move(inner)) {}

    void start(ActionRun& run) override { _inner->start(run); }
    void seek(ActionRun& run, double time) override {
        const double duration = getDuration();
        // The ends bypass the curve, so the inner action finishes at its exact duration and a zero
        // duration is never divided by. In between, a curve that squares turns 1 second of 2 into
        // a quarter of the way, which is 0.5 seconds.
        const bool underWay = time > 0 && time < duration;
        _inner->seek(run, underWay ? _easing(static_cast<float>(time / duration)) * duration : time);
    }

private:
    Easing _easing;
    ActionPtr _inner;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    double total = 0;
    for (const auto& step : steps) total += durationOf(step);
    // Read before the move, since function arguments are evaluated in no fixed order.
    const size_t count = steps.size();
    return std::make_unique<Sequence>(std::move(steps), total, count);
}

ActionPtr parallel(std::vector<ActionPtr> parts) {
    double longest = 0;
    for (const auto& part : parts) longest = std::max(longest, durationOf(part));
    return std::make_unique<Parallel>(std::move(parts), longest);
}

// An action of 0.5 seconds and 3 `times` gives 1.5 seconds and 3 turns of the one step. Zero or
// fewer gives no turns and a duration of 0.
ActionPtr repeat(ActionPtr action, int times) {
    const double total = durationOf(action) * times;
    return std::make_unique<Sequence>(detail::listOf(std::move(action)), total, std::max(times, 0));
}

ActionPtr forever(ActionPtr action) {
    if (!action) return nullptr;
    return std::make_unique<Sequence>(detail::listOf(std::move(action)), kEndless, std::numeric_limits<size_t>::max());
}

ActionPtr ease(Easing easing, ActionPtr action) {
    return std::make_unique<Eased>(std::move(easing), std::move(action));
}

}  // namespace engine::action
