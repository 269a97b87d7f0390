/*
 * Checks where effects are placed, how they move and when they end. A test edits the effect's
 * config row first, then plays it through EffectCtl and keeps a Handle, which turns false once the
 * effect is gone. Time moves by single frames with tick, as delays and flights are counted
 * closely, or by seconds with advance. The reference counts of the sprite sheets show when art is
 * loaded and given back.
 */
#include "data/cfg/EffectData.h"
#include "game/effect/EffectCtl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/Children.h"
#include "support/InGame.h"
#include "sys/CSpriteManager.h"
#include "sys/PathDefine.h"

namespace game {
namespace {

using config::EffectLayer;
using engine::Handle;

class Effects : public support::InGame {
protected:
    // Art that ends by itself within the two seconds a test below waits; kLooping plays on until
    // something removes it.
    static constexpr int kOnce = 900;
    static constexpr int kLooping = 1100;

    // Returns the row itself, so a change must be made before the play call that is to see it.
    static config::EffectRow& row(int id) { return config::edit(config::EffectData).effect[id]; }
    static int sheetUsers(int id) {
        return sys::CSpriteManager::instance->getRefCount(*sys::PathDefine::getEffPathById(id));
    }
};

TEST_F(Effects, TheRowsLayerChoosesThePlace) {
    LivethingObj& monster = addMonster(kMonster);
    const struct {
        EffectLayer layer;
        engine::Node& parent;
        int z;
        // Zero except over the head, where the effect is raised by the height of the figure's
        // model.
        float y;
    } cases[] = {
        {EffectLayer::AboveFigure, monster.getLayer(), LTModelIdx::UP_EFF_IDX, 0},
        {EffectLayer::BelowFigure, monster.getLayer(), LTModelIdx::DOWN_EFF_IDX, 0},
        {EffectLayer::OverHead, monster.getLayer(), LTModelIdx::UP_EFF_IDX, monster.getModelHeight()},
        {EffectLayer::SceneUpper, sceneCtl().getUpEffLayer(), 0, 0},
        {EffectLayer::SceneLower, sceneCtl().getDownEffLayer(), 0, 0},
    };
    for (const auto& [layer, parent, z, y] : cases) {
        row(kOnce).layer = layer;
        const Handle<Effect> effect = EffectCtl::playNormalEff(kOnce, {.obj = &monster});
        EXPECT_EQ(effect->getParent(), &parent);
        EXPECT_EQ(effect->getLocalZOrder(), z);
        EXPECT_EQ(effect->getPosition().y, y);
    }

    // The plays from here on give an empty handle, among them one with a layer that no case above
    // uses, one with no object to play on and one on a figure that has died.
    row(kOnce).layer = EffectLayer{4};
    EXPECT_FALSE(EffectCtl::playNormalEff(kOnce, {.obj = &monster}));
    EXPECT_FALSE(EffectCtl::playNormalEff(kLooping));
    EXPECT_FALSE(EffectCtl::playNormalEff(404, {.obj = &monster}));
    monster.doDie();
    EXPECT_FALSE(EffectCtl::playNormalEff(kLooping, {.obj = &monster}));
}

TEST_F(Effects, AnEffectEndsWithItsArtItsPlaceOrItsSlotAndReleasesItsSheet) {
    LivethingObj& monster = addMonster(kMonster);
    engine::Node& window = scene().add();
    const Handle<Effect> once = EffectCtl::playNormalEff(kOnce, {.obj = &role()});
    const Handle<Effect> onFigure = EffectCtl::playNormalEff(kLooping, {.obj = &monster});
    const Handle<Effect> replaced = EffectCtl::playUiEff(kLooping, window);
    EffectSlot slot = replaced;
    // Giving the slot a new effect removes the one it held, though that one loops and its window
    // is still there.
    slot = EffectCtl::playUiEff(kLooping, window);
    advance(2);
    EXPECT_FALSE(once);
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(onFigure && slot);

    figures().removeObj(&monster);
    window.removeFromParent();
    EXPECT_FALSE(slot);
    // The effect in the window is gone as soon as the window is removed; the one on the figure is
    // looked at after another frame.
    tick();
    EXPECT_FALSE(onFigure);
    EXPECT_EQ(sheetUsers(kOnce) + sheetUsers(kLooping), 0);
}

TEST_F(Effects, ADelayedEffectLoadsNothingUntilItsFrame) {
    row(kOnce).sdelay = 7;
    const Handle<Effect> cancelled = EffectCtl::playNormalEff(kOnce, {.obj = &role()});
    // Dropping the handle does not stop an effect: this one still plays when its delay is over.
    EffectCtl::playNormalEff(kOnce, {.obj = &role()});
    tick(3);
    cancelled->remove();
    tick(3);
    EXPECT_EQ(sheetUsers(kOnce), 0);
    // Six frames have passed and this is the seventh. The count becomes 1, not 2, because the
    // effect removed during its delay never loads its sheet.
    tick();
    EXPECT_EQ(sheetUsers(kOnce), 1);
}

TEST_F(Effects, WithoutASceneOnlyAForcedEffectPlays) {
    sceneCtl().stopScene();
    EXPECT_FALSE(EffectCtl::playUiEff(kOnce, scene()));
    EXPECT_TRUE(EffectCtl::playNormalEff(kOnce, {.parent = &scene(), .force = true}));
}

TEST_F(Effects, AMovingEffectWaitsFliesAndEnds) {
    row(kLooping).layer = EffectLayer::SceneUpper;
    const auto effect =
        EffectCtl::playMoveEff(kLooping, 440, 180, {.speed = 1000, .delay = 5}, {.position = kStartPos});
    tick(4);
    EXPECT_EQ(effect->getPosition(), kStartPos);
    tick(11);
    // Frame 15 is ten frames past the delay of five, halfway along the 440: 220, towards smaller x
    // because the angle is 180. The slack of 23 is about one frame of travel, 220 / 10 = 22.
    EXPECT_NEAR(effect->getPosition().x, kStartPos.x - 220, 23);
    tick(11);
    EXPECT_FALSE(effect);
}

TEST_F(Effects, AHomingEffectSwingsOntoItsTargetAndOutlivesIt) {
    row(kLooping).layer = EffectLayer::SceneUpper;
    LivethingObj& target = addMonster(kMonster, {0, 300});
    EffectCtl::instance->playMoveTarEff(kLooping, {.speed = 300},
                                        {.position = kStartPos, .rotation = 60, .obj = &target});
    const Handle<Effect> effect = support::childrenOf<Effect>(sceneCtl().getUpEffLayer()).at(0);
    tick(2);
    // After two frames 38.4 of the first 60 degrees are left, or 64%; by frame 13 the swing is
    // over.
    EXPECT_NEAR(effect->getRotation(), 38.4, 0.01);
    tick(11);
    EXPECT_NEAR(effect->getRotation(), 0, 0.01);

    const Vec2 lastSeen = kStartPos + Vec2{200, 300};
    target.setPixelPos(lastSeen);
    // Lets the effect see the target's new place before the target goes; it then flies on to that
    // spot.
    tick();
    figures().removeObj(&target);
    tick(32);
    EXPECT_LT(effect->getPosition().distance(lastSeen), 3);
    tick();
    EXPECT_FALSE(effect);
}

TEST_F(Effects, ABeamStretchesToItsTarget) {
    row(kLooping).layer = EffectLayer::SceneUpper;
    LivethingObj& target = addMonster(kMonster, {300, 0});
    const auto beam = EffectCtl::playScaleEff(kLooping, 150, {.position = kStartPos, .rotation = 90, .obj = &target});
    // The target is 300 away and the length passed is 150, so the beam stretches to 300 / 150 = 2.
    // Its width keeps the scale of the row.
    EXPECT_EQ(beam->getScale(), Vec2(config::scaleFactor(row(kLooping).scalex), 2));
    // A length of 0 gives no ratio to stretch by, so nothing is played.
    EXPECT_FALSE(EffectCtl::playScaleEff(kLooping, 0, {.obj = &target}));
}

}  // namespace
}  // namespace game
