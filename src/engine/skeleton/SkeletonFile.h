// The ".json" half of a skeletal animation: bones, the slots that hang pictures on them, and looped keyframes. The
// ".atlas" half is a `SheetFile` with those pictures.
//
//     {"bones": [{"name": "crane", "x": 200, "y": 80}, {"name": "wing", "parent": "crane", "rotation": 10}],
//      "slots": [{"bone": "wing", "frame": "wing.png", "anchor": [0, 0.5], "additive": false}],
//      "animations": {"fly": {"duration": 2, "bones": {"wing": [{"time": 0}, {"time": 1, "rotation": -40}]}}}}
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct SkeletonFile {
    /// Written as "x", "y", "rotation", "scale" (or "scaleX" and "scaleY") and "alpha", each optional.
    struct Pose {
        Vec2 position;
        float rotation = 0;  ///< Degrees, clockwise.
        Vec2 scale{1, 1};
        float alpha = 1;  ///< Passes down to child bones.
    };
    struct Bone {
        std::string name;
        std::optional<size_t> parent;  ///< Always an earlier bone.
        Pose setup;
    };
    struct Slot {
        size_t bone = 0;
        std::string frame;
        Vec2 anchor{0.5, 0.5};
        bool additive = false;
    };
    struct Key {
        float time = 0;
        Pose pose;          ///< Position and rotation are added to the setup pose; scale and alpha multiply it.
        bool eased = true;  ///< Whether the way to the next key starts and ends gently; `"linear": true` turns it off.
    };
    struct Track {
        size_t bone = 0;
        std::vector<Key> keys;  ///< At least one, in order of time. The last leads back to the first.
    };
    struct Animation {
        std::string name;
        float duration = 1;  ///< Seconds, above 0.
        std::vector<Track> tracks;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< Back to front.
    std::vector<Animation> animations;

    /// Throws when the text is malformed or names a bone that is not there.
    static SkeletonFile decode(std::string_view text);

    const Animation* findAnimation(std::string_view name) const;
    /// Fills `poses` with each bone's pose relative to its parent, `time` seconds into the endless loop of `animation`,
    /// or with the setup pose when that is null.
    void sample(const Animation* animation, float time, std::vector<Pose>& poses) const;
};

}  // namespace engine
