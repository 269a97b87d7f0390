// The plate in an item's quality colour behind its name or icon, in tips, shop cells and listings.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace util::Tools {

/// The plates run from quality 1 to 6; a higher quality takes the plate of 6 and a lower one that of 1.
inline constexpr int kQualityPlates = 6;

/// "bg_quantity_N.png" of the common sheet.
std::string getQualityPlate(int64_t quality);
/// Sets the plate on an image or a sprite; a node of another kind is left as it is.
void setQualityPlate(engine::Node& plate, int64_t quality);

}  // namespace util::Tools
