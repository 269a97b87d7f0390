#include "util/ColorTools.h"

#include <algorithm>
#include <array>

namespace util::ColorTools {

std::string_view GetColorByQuantity(int64_t quality) {
    static constexpr std::array kColors{"#ffffff", "#72df42", "#00eff8", "#da83ff", "#ffab26", "#ff2323"};
    return kColors[static_cast<size_t>(std::clamp<int64_t>(quality, 1, kColors.size()) - 1)];
}

engine::Color ConvertHexToRGB(std::string_view text) {
    constexpr size_t kLength = std::string_view("#rrggbb").size();
    return engine::Color::parse(text.substr(0, kLength)).value_or(engine::kWhite);
}

engine::Color getC4bColor(std::string_view text, uint8_t alpha) {
    return ConvertHexToRGB(text).withAlpha(alpha);
}

engine::Color coveredColor(bool covered, const CoveredColors& colors) {
    return getC4bColor(colors.of(covered));
}

}  // namespace util::ColorTools
