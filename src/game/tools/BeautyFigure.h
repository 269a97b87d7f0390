// A beauty's skeleton standing in a window: "res/spine/<model>/<model>.json" with its ".atlas", looping "animation",
// or still and grey for one that the role does not own yet.
//
//     game::BeautyFigure _figure;                                   // a member of the view
//     _figure.show(node("showNode"), row);                          // at the row's offset and scale
//     _figure.show(node("showNode"), row, {.at = {0, -30}, .scale = 0.8f});
//     _figure.setStill(true);                                       // the setup pose, grey
//     _figure.clear();                                              // as the view closes
#pragma once

#include <optional>

#include "data/cfg/LevStepData.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// The beauty of that id; null for an id that the catalogue lacks.
const config::BeautyRow* findBeautyRow(int id);

class BeautyFigure {
public:
    /// Where she stands in the holder, and how large; unset, her row's `offset` and `scale`.
    struct Placement {
        std::optional<engine::Vec2> at;
        std::optional<float> scale;
    };

    BeautyFigure() = default;
    BeautyFigure(const BeautyFigure&) = delete;
    BeautyFigure& operator=(const BeautyFigure&) = delete;
    ~BeautyFigure() { clear(); }

    /// Takes away everything in the holder and stands her there, moving. The same model in the same holder is
    /// only moved, so that her animation runs on through a redraw.
    void show(engine::Node& holder, const config::BeautyRow& row, Placement placement = {});
    /// Still in her setup pose and grey, or moving in colour again.
    void setStill(bool still);
    /// Takes her away.
    void clear();

    /// The model shown; empty for none.
    const std::string& modelId() const { return _modelId; }
    bool isStill() const { return _still; }
    engine::SkeletonAnimation* skeleton() const;

private:
    engine::Handle<engine::Node> _holder;
    engine::Handle<engine::Node> _skeleton;
    std::string _modelId;
    bool _still = false;
};

}  // namespace game
