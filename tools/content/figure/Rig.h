// What all figures of one build share: the looks that a model may choose, the joints with their keyframes for each
// action, and the bones that follow from both. docs/figures.md describes the file.
#pragma once

#include <string_view>

#include "content/template/Expression.h"
#include "engine/base/Geometry.h"
#include "engine/io/Json.h"

namespace content {

/// One frame of an animation.
struct Moment {
    std::string action;
    bool back = false;  ///< The figure faces away from the viewer.
    int index = 0;
    int count = 1;
};

class Rig {
public:
    explicit Rig(engine::Json recipe) : _recipe(std::move(recipe)) {}

    /// Large enough for every pose of a model of size 1.
    engine::Size frameSize() const;
    bool knows(std::string_view action) const;

    /// Every name that the figure's templates may use: looks, joints and bones, `back`, and the phase `t` from 0 to 1.
    /// An action that the rig does not know is posed as "stand". Throws for a look or joint that it does not declare.
    Terms pose(const Moment& moment, Terms look, const Terms& palette) const;

private:
    /// The action's settings on top of those of the action that it is "like".
    engine::Json tracksOf(std::string_view action) const;

    engine::Json _recipe;
};

}  // namespace content
