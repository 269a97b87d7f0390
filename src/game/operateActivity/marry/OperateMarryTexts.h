// The texts of the lovers' title page, by id.
#pragma once

namespace game::OperateMarryTexts {

/// The button that leads to the weddings.
inline constexpr int kToWedding = 3621;

}  // namespace game::OperateMarryTexts
