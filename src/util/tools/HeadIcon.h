// A role's portrait.
#pragma once

#include <optional>
#include <string>

namespace engine {
class ImageView;
}

namespace util {

struct HeadIconOptions {
    bool large = false;  ///< From "rolebg.csprite" instead of "roleHead.csprite".
    std::optional<float> scale;
};

namespace Tools {

/// The portrait's frame in either sheet; none for an unknown portrait or sex.
std::optional<std::string> getHeadIcon(int64_t sex, int64_t headId = 0);
/// An unknown portrait leaves the image as it is.
void setHeadIcon(int64_t sex, int64_t headId, engine::ImageView& image, const HeadIconOptions& options = {});

}  // namespace Tools
}  // namespace util
