// What to play on an animation, and how.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sys/CSpriteConst.h"

namespace game {

/// A row of the model table, by its parts, so that a repeated request is recognised without making the key's text.
struct ModelKey {
    int64_t resId = 0;
    std::string_view action;  ///< A literal, such as `LTStateTypeName` gives.
    std::string suffix;       ///< Appended to the action.
    int dir = 0;
    int64_t fallback = 0;  ///< The model whose row serves when `resId` has none.

    /// The one animation of a door or a gatherable.
    static ModelKey ofProp(int64_t resId) { return {.resId = resId, .action = "default", .fallback = resId}; }

    bool operator==(const ModelKey&) const = default;
};

/// Numbered frames of a sheet: those of `list`, or without one those from `first` to `last`.
struct FrameRange {
    int first = 0;
    int last = 0;
    std::vector<int> list;
    std::vector<int> delay;  ///< Milliseconds: one number, or one for each frame. Without any, 110.
};

struct AnimOptions {
    bool isLoop = true;
    /// Runs once, at the end of an animation that does not loop; also when its art is missing or concealed. It is
    /// dropped when another animation takes over.
    std::function<void()> callback;
    bool force = false;                ///< A container starts again even what it is already playing.
    std::optional<FrameRange> frames;  ///< Played instead of the frames of a model key's row.
    bool showDefault = false;          ///< Shows the placeholder while the sheet loads.
    std::optional<bool> roleCache;     ///< Whether the art is the player's own; see `AnimBase::getCacheType`.
    int priority = sys::Priority::DEFAULT;
};

}  // namespace game
