// How something drawn is coloured and mixed with what lies under it.
#pragma once

#include <cstdint>

#include "engine/base/Color.h"

namespace engine {

enum class BlendFactor : uint8_t {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha,
};

/// The factors apply to premultiplied colours; the default is ordinary transparency.
struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kAdditive{BlendFactor::One, BlendFactor::One};

struct Paint {
    Color color;  ///< Tint and opacity.
    BlendFunc blend;
    bool grey = false;
};

}  // namespace engine
