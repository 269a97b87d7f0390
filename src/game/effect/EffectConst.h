// The numbers that effects share with the figures they hang on: the frames that the tables count in, and the depths
// within a figure.
#pragma once

namespace game {

// Time

/// The tables count durations in frames of this length.
inline constexpr int kTableFrameMs = 22;
inline constexpr int kFramesPerSecond = 45;

constexpr double framesToSeconds(double frames) {
    return frames * kTableFrameMs / 1000;
}

// Drawing order

/// Within one figure.
namespace LTModelIdx {
enum : int {
    SHADOW_IDX = 1,
    DOWN_EFF_IDX,
    CHASSIS_IDX,
    MOUNT_IDX,
    WING_DOWN_IDX,
    WEAPON_DOWN_IDX,
    MODEL_IDX,
    WEAPON_IDX,
    MOUNT_UP_IDX,
    WING_UP_IDX,
    DRAGONSOUL_IDX,
    UP_EFF_IDX,
    NAME_IDX,
    TITLE_IDX,
    HP_BAR_IDX,
    TOP_IDX = 10000,  ///< Speech bubbles and developer markers.
};
}

}  // namespace game
