#include "engine/action/Animate.h"

#include <iterator>
#include <vector>

#include "engine/base/PackedHeap.h"
#include "engine/scene/Sprite.h"

namespace engine::action {

namespace {

/// Steps are often whole game frames long; rounding must not hold one back by a frame.
constexpr double kTolerance = 1e-5;

class Animate final : public Action {
public:
    explicit Animate(Animation animation)
        : Action(animation.getDuration()),
          _steps(std::make_move_iterator(animation.steps.begin()), std::make_move_iterator(animation.steps.end())) {}

    void start(ActionRun&) override {
        _shown = nullptr;
        _due = 0;
        _dueBegins = 0;
    }

    // Time mostly moves on by a step or less, so the search goes on from the step last due. An easing may take it
    // back, and then it starts over.
    void seek(ActionRun& run, double time) override {
        const auto& steps = _steps;
        if (steps.empty()) return;
        if (time - _dueBegins < -kTolerance) {
            _due = 0;
            _dueBegins = 0;
        }
        while (_due + 1 < steps.size() && time - (_dueBegins + steps[_due].seconds) >= -kTolerance) {
            _dueBegins += steps[_due].seconds;
            ++_due;
        }
        const Animation::Step* due = &steps[_due];
        if (std::exchange(_shown, due) != due) checkedCast<Sprite>(run.getNode()).setSpriteFrame(due->frame);
    }

private:
    std::vector<Animation::Step, PackedAllocator<Animation::Step>> _steps;
    const Animation::Step* _shown = nullptr;
    size_t _due = 0;        ///< The step showing, or about to.
    double _dueBegins = 0;  ///< Seconds from the start to that step.
};

}  // namespace

ActionPtr animate(Animation animation) {
    return std::make_unique<Animate>(std::move(animation));
}

}  // namespace engine::action
