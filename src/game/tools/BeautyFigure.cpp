/*
 * Keeps at most one skeleton, and builds a new one only when the holder or the model differs or
 * the old figure is gone. Otherwise show just places and scales the figure it has.
 */
#include "game/tools/BeautyFigure.h"

#include <fmt/format.h>

#include "engine/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

constexpr float kPercent = 100;
constexpr int kFigureZ = 1;
constexpr std::string_view kAnimation = "animation";

}  // namespace

const config::BeautyRow* findBeautyRow(int id) {
    // Compares the row's own id, not the table's key, so it walks the table and the first match
    // wins.
    for (const auto& [key, row] : config::LevStepData.DATA7) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

engine::SkeletonAnimation* BeautyFigure::skeleton() const {
    // Only show fills _skeleton, and with this type, so the static cast holds.
    return static_cast<engine::SkeletonAnimation*>(_skeleton.get());
}

void BeautyFigure::show(engine::Node& holder, const config::BeautyRow& row, Placement placement) {
    if (!skeleton() || _holder != &holder || _modelId != row.model_id) {
        clear();
        holder.removeAllChildren();
        const std::string path = fmt::format("res/spine/{0}/{0}", row.model_id);
        _skeleton = holder.addChild(engine::make<engine::SkeletonAnimation>(path + ".json", path + ".atlas"), kFigureZ);
        _holder = holder;
        _modelId = row.model_id;
        // A new figure counts as still, or setStill(false) below would return early and never
        // start its animation.
        _still = true;
    }
    engine::SkeletonAnimation& figure = *skeleton();
    figure.setPosition(placement.at.value_or(engine::Vec2(row.offset)));
    // The row's scale is in percent: 80 gives 0.8.
    figure.setScale(placement.scale.value_or(static_cast<float>(row.scale) / kPercent));
    setStill(false);
}

void BeautyFigure::setStill(bool still) {
    engine::SkeletonAnimation* figure = skeleton();
    if (!figure || still == _still) return;
    _still = still;
    figure->setGrey(still);
    if (still) {
        figure->setToSetupPose();
        return;
    }
    figure->setTimeScale(1);
    figure->setAnimation(kAnimation);
}

void BeautyFigure::clear() {
    if (engine::Node* figure = _skeleton.get()) figure->removeFromParent();
    _skeleton = {};
    _holder = {};
    _modelId.clear();
    _still = false;
}

}  // namespace game
