/*
 * Turns a quality into the frame name of its plate and loads that frame into an image or a sprite.
 */
#include "util/tools/QualityPlate.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

namespace util::Tools {
namespace {

constexpr std::string_view kSheet = "res/newui/common.csprite";

}  // namespace

std::string getQualityPlate(int64_t quality) {
    // The clamp keeps the name within the existing plates: 0 gives "bg_quantity_1.png" and 9 gives
    // "bg_quantity_6.png".
    return fmt::format("bg_quantity_{}.png", std::clamp<int64_t>(quality, 1, kQualityPlates));
}

void setQualityPlate(engine::Node& plate, int64_t quality) {
    const std::string frame = getQualityPlate(quality);
    if (auto* image = dynamic_cast<engine::ImageView*>(&plate)) image->loadCSprite(kSheet, frame);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&plate)) sprite->loadCSprite(kSheet, frame);
}

}  // namespace util::Tools
