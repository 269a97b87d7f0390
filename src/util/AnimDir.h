// The four diagonal facings of a figure in the scene.
#pragma once

#include <cstdint>

namespace util {

enum class AnimDir : uint8_t { LEFT_UP, LEFT_DOWN, RIGHT_UP, RIGHT_DOWN };

constexpr bool facesLeft(AnimDir facing) {
    return facing == AnimDir::LEFT_UP || facing == AnimDir::LEFT_DOWN;
}

}  // namespace util
