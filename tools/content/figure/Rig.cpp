/*
 * Turns one moment of an animation into the named values that a figure's templates are drawn with.
 * `pose` fills them in layers: the looks that the model chose, the rig's default looks, the joints
 * sampled from the action's tracks, the default joints, and last the bones. The first value given
 * to a name stays, so the order of the layers decides which one wins.
 */
#include "content/figure/Rig.h"

#include <algorithm>
#include <cmath>

#include "content/template/FrameRecipe.h"

namespace content {
namespace {

using engine::fail;
using engine::Json;

/// A track is one number, or keys spread evenly over the animation. A loop curves through its keys and back to the
/// first; anything else runs straight from key to key, which keeps a blow sharp.
double sample(const Json& track, double phase, bool loops) {
    if (!track.isArray()) return track.asDouble();
    const int count = static_cast<int>(track.asArray().size());
    if (count == 0) fail("a track has no keys");
    // With 4 keys a loop has 4 spans, the last leading back to key 0, and a straight track has 3.
    // Phase 0.5 is place 2 in the loop, but 1.5 on the straight track.
    const double place = phase * (loops ? count : count - 1);
    const int before = static_cast<int>(place);
    const double t = place - before;
    const auto key = [&](int offset) {
        // Adding `count` keeps the index from going negative at offset -1. The clamp serves phase
        // 1, where `before` is already the last key.
        const int index = loops ? (before + offset + count) % count : std::min(before + offset, count - 1);
        return track.at(static_cast<size_t>(index)).asDouble();
    };
    if (!loops) return std::lerp(key(0), key(1), t);
    const double a = key(-1), b = key(0), c = key(1), d = key(2);
    // A Catmull-Rom curve: it meets `b` at t = 0 and `c` at t = 1, and `a` and `d` only shape the
    // slope there, so spans join without a corner.
    return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
}

}  // namespace

engine::Size Rig::frameSize() const {
    const Json& size = _recipe.at("frame");
    return {size.at(0).asFloat(), size.at(1).asFloat()};
}

bool Rig::knows(std::string_view action) const {
    return _recipe.at("actions").find(action) != nullptr;
}

Json Rig::tracksOf(std::string_view action) const {
    const Json& own = _recipe.at("actions").at(action);
    const Json* like = own.find("like");
    Json tracks = like ? _recipe.at("actions").at(like->asString()) : own;
    // This also copies "loop" and "like", which `pose` has to skip as they are no joints.
    for (const auto& [joint, track] : own.asObject()) tracks.set(joint, track);
    return tracks;
}

Terms Rig::pose(const Moment& moment, Terms look, const Terms& palette) const {
    for (const auto& [name, value] : look) {
        if (!_recipe.at("looks").find(name)) fail("the rig has no look \"{}\"", name);
    }
    Names names{palette, std::move(look)};
    const auto define = [&](std::string_view section) {
        for (const auto& [name, value] : _recipe.at(section).asObject()) {
            if (!names.variables.contains(name)) names.variables.emplace(name, toTerm(value, names));
        }
    };
    define("looks");

    const Json tracks = tracksOf(knows(moment.action) ? moment.action : "stand");
    const bool loops = tracks.get("loop", false).asBool();
    // A loop stops one step short of 1, since phase 1 would show its first frame twice: 4 frames
    // give 0, 0.25, 0.5, 0.75. Other actions end on their last key: 0, 1/3, 2/3, 1. The maximum
    // avoids dividing by zero for a single frame.
    const double phase = static_cast<double>(moment.index) / std::max(1, loops ? moment.count : moment.count - 1);
    for (const auto& [joint, track] : tracks.asObject()) {
        if (joint == "loop" || joint == "like") continue;
        if (!_recipe.at("joints").find(joint)) fail("the rig has no joint \"{}\"", joint);
        names.variables.emplace(joint, sample(track, phase, loops));
    }
    names.variables.emplace("t", phase);
    names.variables.emplace("back", moment.back);
    define("joints");
    define("bones");
    return std::move(names.variables);
}

}  // namespace content
