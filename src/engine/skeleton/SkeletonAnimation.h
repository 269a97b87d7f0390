// A node that poses a skeleton and loops one of its animations. Its origin is the skeleton's.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonFile.h"

namespace engine {

class SkeletonAnimation : public Node {
public:
    /// A file that is missing or corrupt is reported, and nothing is drawn.
    SkeletonAnimation(std::string_view skeletonPath, std::string_view atlasPath);

    /// Loops the animation from its start. An unknown name is reported and leaves the setup pose.
    void setAnimation(std::string_view name);
    /// Also stops the animation.
    void setToSetupPose() { play(nullptr); }
    void setTimeScale(float scale) { _timeScale = scale; }
    /// Draws every slot in shades of grey.
    void setGrey(bool grey) { _grey = grey; }
    bool isGrey() const { return _grey; }
    /// Whether an animation runs.
    bool isPlaying() const { return _animation != nullptr; }

protected:
    void update(float dt) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    void play(const SkeletonFile::Animation* animation);

    SkeletonFile _skeleton;
    std::vector<SpriteFrame> _slotFrames;
    const SkeletonFile::Animation* _animation = nullptr;
    float _time = 0;
    float _timeScale = 1;
    bool _grey = false;

    // Kept between frames for their capacity only.
    std::vector<SkeletonFile::Pose> _poses;
    std::vector<DrawState> _boneStates;
};

}  // namespace engine
