// Screens filled with sample data, by the path of their layout: the scenarios show them so, and the layout benchmark
// builds them so. A layout without a sample is built as it stands in its file.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace support {

/// Builds the screen into `parent`, filled, and returns its root.
using LayoutSample = std::function<engine::Node&(engine::Node& parent)>;

/// Null when the layout has none.
const LayoutSample* findLayoutSample(std::string_view path);

}  // namespace support
