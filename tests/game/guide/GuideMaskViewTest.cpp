/*
 * Plays the third part's reveal on a loaded sheet and checks that its stencil grows from a tenth
 * of its size to its end scale before the callback runs, once.
 */
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "game/guide/GuideMaskView.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"

namespace {

using namespace game;
using support::InGame;

TEST_F(InGame, TheInkBlotUncoversAPartAndThenCallsBack) {
    sys::Scope sheet;
    sheet.loadAsset("res/newui/guideBeauty.csprite");
    settle();
    auto& mask = addTemplate<GuideMaskView>(sys::LayerManager::instance->getUILayer());
    mask.setPosition(500, 200);
    int calls = 0;
    mask.playPartAnim(3, [&] { ++calls; });
    const engine::Node& blot =
        *engine::checkedCast<engine::ClippingNode>(*mask.root().getChildren().front()).getStencil();
    EXPECT_FLOAT_EQ(blot.getScale().x, 0.1f);

    advance(2.1);
    // The end scale is 1.5 * 570 / 256, about 3.34, reached while the callback is still to come.
    EXPECT_FLOAT_EQ(blot.getScale().x, 1.5f * (270 + 300) / 256);
    EXPECT_EQ(calls, 0);
    shot("inkBlot");
    advance(0.5);
    EXPECT_EQ(calls, 1);
}

}  // namespace
