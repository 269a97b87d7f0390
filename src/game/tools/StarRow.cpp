/*
 * Chooses a frame for each of the five slots from the star count and hides unlit slots if the
 * style asks.
 */
#include "game/tools/StarRow.h"

#include <fmt/format.h>

#include "engine/ui/ImageView.h"
#include "game/base/LayoutOwner.h"

namespace game {

std::string starFrame(int slot, int stars) {
    if (slot < 1 || slot > stars) return "star0.png";
    // Integer division gives the tier: with seven stars, slot 2 gives 5 / 5 + 1 = 2 and slot 3
    // gives 4 / 5 + 1 = 1.
    return fmt::format("star{}.png", (stars - slot) / kStarSlots + 1);
}

void showStarRow(const LayoutOwner& owner, std::string_view prefix, int stars, StarRowStyle style) {
    for (int slot = 1; slot <= kStarSlots; ++slot) {
        engine::ImageView& image = owner.image(fmt::format("{}{}", prefix, slot));
        image.loadCSprite(kStarSheet, starFrame(slot, stars));
        image.setVisible(!style.hideUnlit || slot <= stars);
    }
}

}  // namespace game
