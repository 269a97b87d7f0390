// The four diagonal facings of a figure in the scene.
#pragma once

#include <cstdint>

namespace util {

/// The numbers are those of the `dir` fields of the tables.
enum class AnimDir : uint8_t { LEFT_UP = 1, LEFT_DOWN, RIGHT_UP, RIGHT_DOWN };

constexpr bool facesLeft(AnimDir facing) {
    return facing == AnimDir::LEFT_UP || facing == AnimDir::LEFT_DOWN;
}

constexpr bool facesUp(AnimDir facing) {
    return facing == AnimDir::LEFT_UP || facing == AnimDir::RIGHT_UP;
}

}  // namespace util
