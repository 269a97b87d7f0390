/*
 * Decodes a small skeleton from JSON and checks the poses sampled from its animation, then spoils
 * that JSON one value at a time and expects decoding to throw.
 */
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/skeleton/SkeletonFile.h"

namespace engine {
namespace {

constexpr std::string_view kCrane = R"({
    "bones": [{"name": "body"}, {"name": "wing", "parent": "body", "x": 10}],
    "slots": [{"bone": "wing", "frame": "wing.png"}],
    "animations": {"fly": {"duration": 4, "bones": {"wing": [{"time": 1, "linear": true}, {"time": 3, "x": 32}]}}}})";

TEST(SkeletonFile, KeysMoveABoneFromItsSetupPoseAndTheLastLeadsBackToTheFirst) {
    const auto crane = SkeletonFile::decode(kCrane);
    std::vector<SkeletonFile::Pose> poses;
    // Each x is the setup pose's 10 plus the keyed offset. Time 1.5 is a quarter of the linear way
    // to 32, so 10 + 8; time 3.5 is a quarter of the way back, where easing takes off 5 and not 8;
    // time 5.5 wraps to 1.5.
    for (const auto& [time, x] : {std::pair{1.f, 10}, {1.5, 18}, {3, 42}, {3.5, 37}, {0, 26}, {5.5, 18}}) {
        crane.sample(crane.findAnimation("fly"), time, poses);
        EXPECT_FLOAT_EQ(poses.at(1).position.x, x) << time;
    }
    // An animation that is not there gives the setup pose, replacing the 18 left in poses.
    crane.sample(crane.findAnimation("swim"), 3, poses);
    EXPECT_EQ(poses.at(1).position.x, 10);
}

TEST(SkeletonFile, RefusesWhatCouldNotBePlayed) {
    for (const auto& [sound, spoilt] : {std::pair{R"("parent": "body")", R"("parent": "wing")"},
                                        {R"("bone": "wing")", R"("bone": "tail")"},
                                        {R"("duration": 4)", R"("duration": 0)"},
                                        {R"("time": 3)", R"("time": 0)"}}) {
        EXPECT_THROW(SkeletonFile::decode(replaceAll(kCrane, sound, spoilt)), Error) << spoilt;
    }
}

}  // namespace
}  // namespace engine
