// The numbers of the tutorial that other features test.
#pragma once

namespace game {

/// The last role level of the tutorial period.
inline constexpr int GuideLev = 30;
/// Below this level the player is shown neither other players nor their skills.
inline constexpr int GuideConcealLev = 1;
/// From this part of the story painting on, finishing a task shows the painting.
inline constexpr int GuideBeautyPartNum = 1;

}  // namespace game
