/*
 * Plays a decoded skeleton as a scene node. Construction loads the skeleton and copies one sprite
 * frame per slot; after that, updates only advance a looping clock, and drawing does the rest. A
 * draw samples the bones' local poses, chains them from parent to child into draw states, and
 * hangs the slot pictures on the results.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/DrawList.h"
#include "engine/sheet/SheetLoader.h"

namespace engine {

namespace {

SkeletonFile readSkeleton(std::string_view path) {
    try {
        if (const auto text = Files::instance->read(path)) return SkeletonFile::decode(*text);
        reportMissing("skeleton", path);
    } catch (const std::exception& error) {
        reportMissing("skeleton", fmt::format("{} ({})", path, error.what()));
    }
    return {};
}

DrawState posed(const DrawState& parent, const SkeletonFile::Pose& pose) {
    // Alpha multiplies down the chain: a parent's 200 with a pose of 0.5 gives 100. The clamp
    // keeps the conversion within a byte.
    const auto alpha = static_cast<uint8_t>(static_cast<float>(parent.color.a) * std::clamp(pose.alpha, 0.f, 1.f));
    return {parent.transform * Affine::translation(pose.position) * Affine::rotation(pose.rotation) *
                Affine::scaling(pose.scale),
            parent.color.withAlpha(alpha)};
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::string_view skeletonPath, std::string_view atlasPath)
    : _skeleton(readSkeleton(skeletonPath)) {
    for (const SkeletonFile::Slot& slot : _skeleton.slots) {
        const SpriteFrame* frame = SheetLoader::instance->requireFrame(atlasPath, slot.frame);
        // A frame that was not found still takes an entry, because draw() pairs frames and slots
        // by index.
        _slotFrames.push_back(frame ? *frame : SpriteFrame{});
    }
}

void SkeletonAnimation::setAnimation(std::string_view name) {
    play(_skeleton.findAnimation(name));
    // An empty skeleton stays quiet here, since a file that failed to load has already been
    // reported.
    if (!_animation && !_skeleton.bones.empty()) reportMissing("skeletal animation", name);
}

void SkeletonAnimation::play(const SkeletonFile::Animation* animation) {
    // Points into _skeleton.animations, so that vector must not change while this is set.
    _animation = animation;
    _time = 0;
    setUpdateEnabled(animation != nullptr);
}

void SkeletonAnimation::update(float dt) {
    // Needs an animation, which is why play() switches updates off for null. With a duration of 2,
    // 1.9 + 0.3 wraps to 0.2.
    _time = std::fmod(_time + dt * _timeScale, _animation->duration);
}

void SkeletonAnimation::draw(DrawList& list, const DrawState& state) {
    _skeleton.sample(_animation, _time, _poses);
    _boneStates.resize(_poses.size());
    for (size_t i = 0; i < _poses.size(); ++i) {
        const std::optional<size_t> parent = _skeleton.bones[i].parent;
        // A parent has a lower index than its child, so its state is already this frame's.
        _boneStates[i] = posed(parent ? _boneStates[*parent] : state, _poses[i]);
    }

    for (size_t i = 0; i < _slotFrames.size(); ++i) {
        const SkeletonFile::Slot& slot = _skeleton.slots[i];
        const SpriteFrame& frame = _slotFrames[i];
        const DrawState& bone = _boneStates[slot.bone];
        // The rectangle starts at minus the anchor's place in the picture, which puts the anchor
        // on the bone's origin.
        list.frame(frame, {-frame.size.at(slot.anchor), frame.size}, bone.transform,
                   {bone.color, slot.additive ? kAdditive : BlendFunc{}, _grey});
    }
}

}  // namespace engine
