// Which day the seven-day window selects, and what each day's showcase stands.
#pragma once

#include <array>
#include <vector>

#include "data/cfg/WelfareSevenData.h"
#include "engine/base/Geometry.h"

namespace game::seven_day {

inline constexpr int kDays = 7;

/// The first day not yet claimed; with every day claimed, the day selected before, or the last day when there was
/// none. `states[d - 1]` is day d's in the model's numbers (1 claimed); `selected` is 0 for none.
int pickDay(const std::array<int, kDays>& states, int selected);

/// A model stands with its holder at this point of the window, moved by the row's offset.
inline constexpr engine::Vec2 kModelPlace{400, 80};

/// A day's showcase in the form that `Showcase` reads.
struct DayShowcase {
    std::vector<int> record;  ///< Empty for none.
    bool isEffect = false;    ///< It plays in the effect holder, not the model holder.
};

/// A model above 10 is a window figure (on the last day the appearance of the catalogue, by the role's sex), one of
/// 10 or less a beauty, drawn in her holder at `modelHome`; without a model, the row's effect, if any.
DayShowcase showcaseOf(int day, const config::WelfareSevenRow& row, engine::Vec2 modelHome);

/// The power shown under the showcase; 0 for none, as an empty or unreadable text is.
int64_t powerOf(const config::WelfareSevenRow& row);

}  // namespace game::seven_day
