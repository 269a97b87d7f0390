// The texts of the tutorial, by id.
#pragma once

namespace game::GuideTexts {

inline constexpr int kSeconds = 250;

}  // namespace game::GuideTexts
