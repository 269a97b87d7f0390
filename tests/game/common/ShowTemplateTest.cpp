/*
 * Builds figures from looks, monster keys and model ids, and checks which parts appear, where they
 * stand and which sheets are held for them. The fixture owns one figure at a time. Parts load over
 * several frames, so a test fills the figure, waits until its node turns visible and then inspects
 * the children. A part's slot is read from its local z-order.
 */
#include "data/cfg/ModelData.h"
#include "data/table/Table.h"
#include "engine/scene/Sprite.h"
#include "engine/sheet/SheetLoader.h"
#include "game/common/ShowTemplate.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"
#include "sys/PathDefine.h"

namespace game {
namespace {

using engine::Vec2;
using testing::ElementsAre;

class ModelShow : public support::InGame {
protected:
    void TearDown() override {
        // The figure's node hangs on the UI layer, so the figure is released while the client is
        // still up.
        _figure.reset();
        InGame::TearDown();
    }

    // Replaces the figure of an earlier call, which is released by the assignment; references to
    // the old one or its parts must not be used afterwards.
    ShowTemplate& newFigure() {
        _figure = engine::make<ShowTemplate>(sys::LayerManager::instance->getUILayer());
        _figure->getAnim().setPosition(640, 360);
        return *_figure;
    }
    void awaitParts() {
        // The node turns visible once its parts have loaded. A figure without known parts stays
        // hidden, so tests of that case use settle() instead of this wait.
        runUntil([&] { return _figure->getAnim().isVisible(); });
        settle();
    }
    std::vector<int> shownSlots() const {
        std::vector<int> slots;
        for (const auto& part : _figure->getAnim().getChildren()) {
            // Visibility is asked through the parents, so a figure that is still hidden as a whole
            // reports no slots.
            if (part->isVisibleInTree()) slots.push_back(part->getLocalZOrder());
        }
        return slots;
    }
    engine::Sprite& part(size_t index) const {
        return engine::checkedCast<engine::Sprite>(*_figure->getAnim().getChildren().at(index));
    }

    engine::Owned<ShowTemplate> _figure;
};

TEST_F(ModelShow, APersonStacksItsPartsOnceLoadedAndHidesAKindOnRequest) {
    newFigure().setData(Look::of(config::Attrs{
        {"role_sex", 1}, {"skin_wing", 4001}, {"skin_steed", 2001}, {"skin_weapon", 3001}, {"faqi_id", 1}}));
    // Checked before a frame has passed: a figure doesn't show itself half loaded.
    EXPECT_FALSE(_figure->getAnim().isVisible());
    awaitParts();
    EXPECT_THAT(shownSlots(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(part(0).getPosition(), (Vec2{0, 100}));
    EXPECT_EQ(part(4).getScale(), (Vec2{0.5, 0.5}));

    _figure->setmountVisible(false);
    EXPECT_THAT(shownSlots(), ElementsAre(1, 2, 4, 5));
    shot("person");

    _figure->dispose();
    EXPECT_EQ(_figure->getAnim().getChildrenCount(), 0u);
}

TEST_F(ModelShow, AHiddenKindLoadsNoSheetUntilItIsShownAgain) {
    const auto riding = [](int mount) { return Look::of(config::Attrs{{"role_sex", 1}, {"skin_steed", mount}}); };
    const auto isHeld = [](int mount) {
        return engine::SheetLoader::instance->getCsprite(*sys::PathDefine::getUiAnimPath(mount)) != nullptr;
    };
    // Before the first call that fills it, a figure's setters do nothing.
    newFigure().setmountVisible(false);
    _figure->setData(riding(2001));
    awaitParts();
    EXPECT_THAT(shownSlots(), ElementsAre(2, 3));

    // The first figure showed mount 2001. Replacing it must let that sheet go, or the check that
    // 2001 is not held would fail even though the hidden mount loads nothing.
    newFigure().setData(riding(2001));
    _figure->setmountVisible(false);
    awaitParts();
    EXPECT_THAT(shownSlots(), ElementsAre(2));
    EXPECT_FALSE(isHeld(2001));

    // The hidden state belongs to the figure and survives a new look, so mount 2002 is not loaded
    // either.
    _figure->setData(riding(2002));
    settle();
    EXPECT_THAT(shownSlots(), ElementsAre(2));
    EXPECT_FALSE(isHeld(2002));

    _figure->setmountVisible(true);
    // The figure is visible all along here, so awaitParts() would not wait for the mount; the
    // sheet's arrival is the sign to go by.
    runUntil([&] { return isHeld(2002); });
    settle();
    EXPECT_THAT(shownSlots(), ElementsAre(2, 3));
}

TEST_F(ModelShow, WhatIsNoPersonStandsWhereItsRowSays) {
    newFigure().setData({.skin_fashion = 3});
    EXPECT_EQ(part(0).getPosition(), (Vec2{0, 35}));

    newFigure().setData({4001});
    EXPECT_EQ(part(0).getPosition(), (Vec2{0, 80}));

    // A row that scales to zero counts as scale 1. The table has to be edited before the monster
    // is set.
    config::edit(config::ModelData).model["9101_stand_2"].scalex = 0;
    newFigure().setMonsterData("9101_stand_2");
    awaitParts();
    EXPECT_EQ(part(0).getScale().x, 1);

    newFigure().setData({121001}, ShowTemplate::Mode::Effect);
    awaitParts();
    EXPECT_THAT(shownSlots(), ElementsAre(1));
}

TEST_F(ModelShow, UnknownPartsAreSkippedAndAFigureWithoutAnyStaysHidden) {
    newFigure().setData({.role_sex = 7, .skin_wing = -5, .skin_steed = 999'999, .faqi_id = 200});
    _figure->setMonsterData("nothing");
    settle();
    EXPECT_FALSE(_figure->getAnim().isVisible());
    EXPECT_EQ(_figure->getAnim().getChildrenCount(), 0u);
}

}  // namespace
}  // namespace game
