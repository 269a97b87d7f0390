// The colours of qualities, and colour texts as colour values.
#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "util/ColorData.h"

namespace util::ColorTools {

/// The colour text of a quality from 1 to 6; others count as the nearest of those.
std::string_view GetColorByQuantity(int64_t quality);

/// Reads "#rrggbb"; anything else is white.
engine::Color ConvertHexToRGB(std::string_view text);
engine::Color getC4bColor(std::string_view text, uint8_t alpha = 255);
/// The two colours of an "owned/needed" count, as markup writes them: green and red unless a screen asks for its own
/// (`{.covered = ColorData::ITEM_NUM_COLOR}`).
struct CoveredColors {
    std::string_view covered = ColorData::GREEN_COLOR;
    std::string_view shortOf = ColorData::RED_COLOR;

    std::string_view of(bool isCovered) const { return isCovered ? covered : shortOf; }
};

/// The colour of an "owned/needed" count: green once what is owned covers the need, red while it falls short.
engine::Color coveredColor(bool covered, const CoveredColors& colors = {});

}  // namespace util::ColorTools
