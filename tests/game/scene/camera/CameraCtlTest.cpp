/*
 * Pins down where the map camera rests and how a shake displaces it. Position packets and a
 * narrower area change what the camera is clamped to, and the shake test passes explicit times to
 * loop, so its offsets do not hang on the frame rate.
 */
#include "data/proto/proto_130.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/camera/CameraCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

using engine::Vec2;

class WorldCamera : public support::InGame {
protected:
    static CameraCtl& camera() { return *CameraCtl::instance; }
};

TEST_F(WorldCamera, FollowsTheRoleAsFarAsTheAreaAllows) {
    EXPECT_EQ(figures().getWorldPos(), Vec2(640, 360 - CAMERA_VALY));
    EXPECT_EQ(scene().getWorldCamera().position, camera().getMapCamPos());

    receive(proto::U13013{100, 4'000'000'000});
    // Both axes clamp: x 100 is too near the left edge, so the view stays at 0, and the huge y
    // stops at 5760.
    EXPECT_EQ(camera().getMapCamPos(), Vec2(0, 6480 - 720));

    camera().start({{100, 100}, {1000, 2000}});
    // The area is 1000 wide, less than the 1280 taken off, so x comes out at -180, left of the
    // area, while y 50 is raised to 100.
    EXPECT_EQ(camera().clampMap({500, 50}), Vec2(100 + 1000 - 1280, 100));
}

TEST_F(WorldCamera, ShakesInAFadingTriangleWave) {
    const Vec2 rest = camera().getMapCamPos();
    const double start = sys::Time::instance->getNowTime();
    camera().shakeCam(3);
    const std::pair<double, Vec2> offsets[] = {{0.025, {20, -20}}, {0.05, {0, 0}},   {0.075, {-20, 20}},
                                               {0.125, {13, -13}}, {0.275, {-7, 7}}, {0.31, {0, 0}}};
    for (const auto& [time, offset] : offsets) {
        EXPECT_TRUE(camera().isShakeing());
        camera().loop(start + time);
        EXPECT_EQ(camera().getMapCamPos() - rest, offset) << time;
    }
    EXPECT_FALSE(camera().isShakeing());
}

TEST_F(WorldCamera, CountsAsShakingThroughTheDelayButNotPastTheScene) {
    const Vec2 rest = camera().getMapCamPos();
    camera().shakeCam(99);
    EXPECT_FALSE(camera().isShakeing());
    camera().shakeCam(2);
    advance(1);
    EXPECT_TRUE(camera().isShakeing());
    // The shake already counts although the camera has not moved yet.
    EXPECT_EQ(camera().getMapCamPos(), rest);

    sceneCtl().stopScene();
    camera().shakeCam(3);
    EXPECT_FALSE(camera().isShakeing());
}

}  // namespace
}  // namespace game
