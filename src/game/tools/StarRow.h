// The stars of an appearance, a title or a companion over a row of five slots. Every five stars are a tier with a frame
// of its own, so the slots show the top tier from the left: seven stars are two of tier 2, then three of tier 1. The
// frames lie on the collection's sheet, with the two pictures that stand in for a star panel.
#pragma once

#include <string>
#include <string_view>

namespace game {

class LayoutOwner;

inline constexpr int kStarSlots = 5;
inline constexpr std::string_view kStarSheet = "res/newui/huanxing.csprite";
/// In place of the star panel: at the top star, and for an entry that has no star steps.
inline constexpr std::string_view kTopStarFrame = "maxStar.png";
inline constexpr std::string_view kNoStarStepsFrame = "unableStart.png";

/// "star0.png" for a slot (from 1) beyond the stars, else "starT.png" of the tier it shows.
std::string starFrame(int slot, int stars);

struct StarRowStyle {
    /// Hides the slots beyond the stars, as the column beside a model does; else they show "star0.png".
    bool hideUnlit = false;
};

/// Draws the stars over the layout's images `<prefix>1` to `<prefix>5`. Fewer than none count as none.
void showStarRow(const LayoutOwner& owner, std::string_view prefix, int stars, StarRowStyle style = {});

}  // namespace game
