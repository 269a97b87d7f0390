// The texts of the appearance collection, by id.
#pragma once

namespace game::HuanXingTexts {

/// An appearance has been activated.
inline constexpr int kActivated = 1358;
/// The caption of each group's overview entry.
inline constexpr int kOverview = 1370;

}  // namespace game::HuanXingTexts
