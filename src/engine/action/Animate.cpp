#include "engine/action/Animate.h"

#include "engine/scene/Sprite.h"

namespace engine::action {

namespace {

/// Steps are often whole game frames long; rounding must not hold one back by a frame.
constexpr double kTolerance = 1e-5;

class Animate final : public Action {
public:
    explicit Animate(Animation animation) : Action(animation.getDuration()), _animation(std::move(animation)) {}

    void start(ActionRun&) override { _shown = nullptr; }

    void seek(ActionRun& run, double time) override {
        const Animation::Step* due = nullptr;
        for (const Animation::Step& step : _animation.steps) {
            due = &step;
            time -= step.seconds;
            if (time < -kTolerance) break;
        }
        if (due && std::exchange(_shown, due) != due) checkedCast<Sprite>(run.getNode()).setSpriteFrame(due->frame);
    }

private:
    Animation _animation;
    const Animation::Step* _shown = nullptr;
};

}  // namespace

ActionPtr animate(Animation animation) {
    return std::make_unique<Animate>(std::move(animation));
}

}  // namespace engine::action
