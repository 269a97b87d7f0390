// How views look in store-review mode. The review's controller registers the look; while none is registered, views
// keep their own. The newest registration counts.
#pragma once

#include "sys/Registry.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

namespace game {

struct ReviewLook {
    void (*tint)(engine::Node& node);              ///< Gives the node the review's colour.
    void (*background)(engine::ImageView& image);  ///< Shows the review's background in the picture.
};

using ReviewLookRegistration = sys::Registration<ReviewLook>;

/// The registered look; null while none is.
inline const ReviewLook* reviewLook() {
    return sys::Registry<ReviewLook>::newest();
}

}  // namespace game
