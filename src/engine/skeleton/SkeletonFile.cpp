/*
 * Decodes skeleton JSON into bones, slots and animations, and samples the bones' poses at a moment
 * of a loop. Decoding resolves bone names to indices and rejects bad key times and empty tracks,
 * so that sampling can index and interpolate without checks. Sampling starts from the setup poses
 * and lays the interpolated change of each track over them.
 */
#include "engine/skeleton/SkeletonFile.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

using Pose = SkeletonFile::Pose;
using Key = SkeletonFile::Key;

constexpr double kMaxMagnitude = 1e6;

float number(const Json& value) {
    // Tested as a double, before the value is narrowed to float.
    if (std::abs(value.asDouble()) > kMaxMagnitude) fail("{} is out of range", value.asDouble());
    return value.asFloat();
}

Pose decodePose(const Json& json) {
    // The common scale is the fallback for either axis: "scale" 3 with "scaleX" 2 gives (2, 3).
    const Json scale = json.get("scale", 1);
    return {.position = {number(json.get("x", 0)), number(json.get("y", 0))},
            .rotation = number(json.get("rotation", 0)),
            .scale = {number(json.get("scaleX", scale)), number(json.get("scaleY", scale))},
            .alpha = std::clamp(number(json.get("alpha", 1)), 0.f, 1.f)};
}

size_t boneIndex(const SkeletonFile& skeleton, std::string_view name) {
    // Searches the bones decoded so far, and the first of two equal names wins.
    const auto bone = std::ranges::find(skeleton.bones, name, &SkeletonFile::Bone::name);
    if (bone == skeleton.bones.end()) fail("no bone \"{}\" has been declared", name);
    return static_cast<size_t>(bone - skeleton.bones.begin());
}

SkeletonFile::Animation decodeAnimation(const SkeletonFile& skeleton, const std::string& name, const Json& json) {
    SkeletonFile::Animation animation{.name = name, .duration = number(json.at("duration"))};
    // A duration of 0 would break the fmod in sample() and in the node's clock.
    if (animation.duration <= 0) fail("animation \"{}\" has no duration", name);
    for (const auto& [bone, keys] : json.at("bones").asObject()) {
        SkeletonFile::Track track{.bone = boneIndex(skeleton, bone)};
        float earliest = 0;
        for (const Json& key : keys.asArray()) {
            const float time = number(key.at("time"));
            // Times must lie within 0 to the duration and may not fall, as sampleKeys() searches
            // them by halving. Equal times are allowed and make a jump, because the search passes
            // over all keys at that time and starts from the last of them.
            if (time < earliest || time > animation.duration) fail("a key of bone \"{}\" is out of order", bone);
            track.keys.push_back({time, decodePose(key), !key.get("linear", false).asBool()});
            earliest = time;
        }
        // sampleKeys() takes the front and back of the list, which an empty one does not have.
        if (track.keys.empty()) fail("bone \"{}\" has no keys", bone);
        animation.tracks.push_back(std::move(track));
    }
    return animation;
}

Pose sampleKeys(const std::vector<Key>& keys, float time, float duration) {
    // Finds the first key later than `time`. Before the first key the way comes from the last one,
    // moved back by a duration; after the last key it leads to the first one, moved forward by a
    // duration. With keys at 0 and 1 and a duration of 2, time 1.25 lies between 1 and 0 + 2, so t
    // is 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next == keys.begin() ? keys.back() : *(next - 1);
    const Key& to = next == keys.end() ? keys.front() : *next;
    const float start = from.time - (next == keys.begin() ? duration : 0);
    const float end = to.time + (next == keys.end() ? duration : 0);

    float t = end > start ? (time - start) / (end - start) : 0;
    // Smoothstep, flat at both ends: 0.25 becomes 0.0625 * 2.5 = 0.156. The key being left
    // decides, not the one being reached.
    if (from.eased) t = t * t * (3 - 2 * t);
    return {.position = lerp(from.pose.position, to.pose.position, t),
            .rotation = std::lerp(from.pose.rotation, to.pose.rotation, t),
            .scale = lerp(from.pose.scale, to.pose.scale, t),
            .alpha = std::lerp(from.pose.alpha, to.pose.alpha, t)};
}

}  // namespace

SkeletonFile SkeletonFile::decode(std::string_view text) {
    const Json json = Json::parse(text, "the skeleton");
    SkeletonFile skeleton;
    for (const Json& entry : json.at("bones").asArray()) {
        Bone bone{.name = entry.at("name").asString(), .setup = decodePose(entry)};
        // Looked up before this bone is added, so a parent must come earlier in the text and no
        // bone can be its own. Drawing relies on that order.
        if (const Json* parent = entry.find("parent")) bone.parent = boneIndex(skeleton, parent->asString());
        skeleton.bones.push_back(std::move(bone));
    }
    // Slots and animations come after the bones because they refer to them by name.
    for (const Json& entry : json.at("slots").asArray()) {
        Slot slot{.bone = boneIndex(skeleton, entry.at("bone").asString()),
                  .frame = entry.at("frame").asString(),
                  .additive = entry.get("additive", false).asBool()};
        if (const Json* anchor = entry.find("anchor")) slot.anchor = {number(anchor->at(0)), number(anchor->at(1))};
        skeleton.slots.push_back(std::move(slot));
    }
    for (const auto& [name, entry] : json.at("animations").asObject()) {
        skeleton.animations.push_back(decodeAnimation(skeleton, name, entry));
    }
    return skeleton;
}

const SkeletonFile::Animation* SkeletonFile::findAnimation(std::string_view name) const {
    const auto animation = std::ranges::find(animations, name, &Animation::name);
    // The pointer leads into `animations` and lasts until that vector changes.
    return animation == animations.end() ? nullptr : &*animation;
}

void SkeletonFile::sample(const Animation* animation, float time, std::vector<Pose>& poses) const {
    poses.resize(bones.size());
    // Overwrites whatever an earlier call left in `poses`, so that changes do not pile up from
    // frame to frame.
    std::ranges::transform(bones, poses.begin(), &Bone::setup);
    if (!animation) return;
    const float loopTime = std::fmod(std::max(time, 0.f), animation->duration);
    for (const Track& track : animation->tracks) {
        const Pose change = sampleKeys(track.keys, loopTime, animation->duration);
        Pose& pose = poses[track.bone];
        pose.position += change.position;
        // A setup rotation of 10 with a key of -40 gives -30.
        pose.rotation += change.rotation;
        pose.scale = {pose.scale.x * change.scale.x, pose.scale.y * change.scale.y};
        pose.alpha *= change.alpha;
    }
}

}  // namespace engine
