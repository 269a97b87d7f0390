// Small sheets made on the spot, for tests that should not depend on the game's art.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace support {

struct PlainFrame {
    std::string name;
    engine::Size size{10, 10};
    engine::Color color;
    engine::Insets insets;
};

/// The bytes of a ".csprite" file whose frames are rectangles of one colour each.
std::string plainSheet(const std::vector<PlainFrame>& frames);

}  // namespace support
