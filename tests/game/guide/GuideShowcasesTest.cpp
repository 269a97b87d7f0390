/*
 * Drives the tutorial's showcase windows and views, and checks what they show as game time
 * advances. The scroll takes its pieces from a bag message: wearPieces fills the worn slots,
 * openEquipView is given one of those entries, and the helpers then read the scroll's nodes and
 * effects. The painting ends by its countdown or its button, while the fairy and the scroll
 * painting are added to a layer by hand. Windows opened through the controller need time to load,
 * so the tests wait with runUntil before they count seconds.
 */
#include "data/cfg/BagConst.h"
#include "data/cfg/GuideData.h"
#include "data/cfg/Lang.h"
#include "engine/scene/Sprite.h"
#include "game/bag/BagCtrl.h"
#include "game/common/GameItem.h"
#include "game/effect/Effect.h"
#include "game/guide/GuideBeautytView.h"
#include "game/guide/GuideCtrl.h"
#include "game/guide/GuideFairyView.h"
#include "game/guide/GuideXinItem.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/CSpriteManager.h"
#include "sys/LayerManager.h"

namespace {

using namespace game;
using support::itemEntry;

constexpr int kCap = 1001002;
constexpr int kRobe = 1001003;

class GuideShowcases : public support::InGame {
protected:
    static GuideCtrl& guide() { return *GuideCtrl::instance; }
    /// Wears the robe in slots 3 and 5, and the cap in slot 2.
    void wearPieces() {
        // The first argument of an entry is the slot that getEquipByPos looks up later. The robe
        // is worn twice, so an item id alone does not say which cell is meant.
        receive(proto::U16001{
            config::STORAGETYPE_EQUIP, 10, {itemEntry(2, kCap), itemEntry(3, kRobe), itemEntry(5, kRobe)}});
    }
    // The window may not exist yet while a test waits on this, so isShown is asked only once the
    // node is found.
    bool scrollShows() { return findNode("GuideEquipUI/bg") && isShown("GuideEquipUI/bg"); }
    /// The effects that play on the scroll's root.
    std::vector<engine::Vec2> effectPlaces() {
        // Places come in child order, and one is repeated when two effects stand on the same spot.
        std::vector<engine::Vec2> places;
        for (const auto& child : find("GuideEquipUI").getChildren()) {
            if (dynamic_cast<const Effect*>(child.get())) places.push_back(child->getPosition());
        }
        return places;
    }
};

TEST_F(GuideShowcases, TheScrollUnrollsOverTheWornPiecesMarksTheNewOneAndRollsUpAgain) {
    wearPieces();
    guide().openEquipView(*BagCtrl::instance->getEquipByPos(3));
    runUntil([] { return isOpen("GuideEquipUI"); });
    // The window counts as open before its background shows, so the two states are waited for
    // apart.
    EXPECT_FALSE(scrollShows());

    runUntil([&] { return scrollShows(); }, 2);
    const auto& cells = find("GuideEquipUI/itemNode").getChildren();
    // Ten cells stand although three pieces are worn. Cell i belongs to slot i + 1: cells[1] shows
    // the cap of slot 2, and cells[0] is empty.
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_TRUE(LayoutOwner::ownerOf(*cells[1]).getNodeByName("item")->isVisible());
    EXPECT_FALSE(LayoutOwner::ownerOf(*cells[0]).getNodeByName("item")->isVisible());
    EXPECT_THAT(effectPlaces(), testing::IsEmpty());

    advance(0.6);
    shot("equipScroll");
    // The piece opened is the robe in slot 3, yet the mark belongs on cells[4], slot 5: of two
    // cells with the same item the last one is marked. Two effects play there, so the place is
    // expected twice.
    const engine::Vec2 lastRobe = cells[4]->getPosition() + engine::Vec2(27, 30);
    EXPECT_THAT(effectPlaces(), testing::ElementsAre(lastRobe, lastRobe));

    // A piece put on meanwhile changes nothing.
    guide().openEquipView(*BagCtrl::instance->getEquipByPos(2));
    // With the 0.6 seconds above, the scroll is still up about 1.5 seconds after it showed; then
    // it closes by itself.
    advance(0.9);
    EXPECT_TRUE(isOpen("GuideEquipUI"));
    runUntil([] { return !isOpen("GuideEquipUI"); }, 2.5);
}

TEST_F(GuideShowcases, OnlyTheWornWeaponPutOnFromTheBagIsShownOff) {
    receive(proto::U16001{config::STORAGETYPE_EQUIP, 10, {itemEntry(1, support::kSwordItem), itemEntry(2, kCap)}});
    // Each message misses one condition: the cap is put on but is no weapon, and the sword comes
    // with 0 in place of kPutOn.
    receive(proto::U16098{proto::U16098::kPutOn, kCap});
    receive(proto::U16098{0, support::kSwordItem});
    // A window opens only after loading, so a second is given for a wrongly opened one to appear.
    advance(1);
    EXPECT_FALSE(isOpen("GuideEquipUI"));

    receive(proto::U16098{proto::U16098::kPutOn, support::kSwordItem});
    runUntil([] { return isOpen("GuideEquipUI"); });
}

TEST_F(GuideShowcases, TheLatestPieceWhileTheScrollLoadsIsTheOneMarked) {
    wearPieces();
    guide().openEquipView(*BagCtrl::instance->getEquipByPos(3));
    // Nothing is waited for between the two calls, so this one arrives while the window still
    // loads and replaces the piece. Once the scroll runs, a further call is ignored, as the first
    // test shows.
    guide().openEquipView(*BagCtrl::instance->getEquipByPos(2));
    runUntil([&] { return scrollShows(); });
    advance(0.6);
    const auto& cells = find("GuideEquipUI/itemNode").getChildren();
    const engine::Vec2 cap = cells[1]->getPosition() + engine::Vec2(27, 30);
    EXPECT_THAT(effectPlaces(), testing::ElementsAre(cap, cap));
}

TEST_F(GuideShowcases, ThePaintingCountsDownHidesTheWorldAndFillsTheHeartsReached) {
    guide().openPaintView({.isShow = true, .part = 3});
    runUntil([] { return isOpen("GuidePaintUI"); });
    EXPECT_EQ(textOf("timeText"), "10" + config::lang[250]);
    // The layer is hidden only while the painting is open; the last check sees it restored.
    EXPECT_FALSE(sys::LayerManager::instance->getMainUILayer().isVisible());
    for (int heart = 1; heart <= 5; ++heart) {
        // Part 3 fills hearts 1 to 3 and leaves 4 and 5 empty.
        EXPECT_EQ(isShown(fmt::format("xin{}/xinUp", heart)), heart <= 3) << heart;
    }
    advance(0.5);
    shot("painting");
    advance(0.6);  // the timer counts whole frames, so each second is a little longer
    EXPECT_EQ(textOf("timeText"), "9" + config::lang[250]);
    guide().openPaintView({.isShow = false, .part = 5});  // ignored while it shows
    // 0.5 + 0.6 + 8.1 is 9.2 seconds, enough for nine counts: 10 - 9 = 1. The next 1.1 seconds
    // bring the tenth, which closes the window.
    advance(8.1);
    EXPECT_EQ(textOf("timeText"), "1" + config::lang[250]);
    advance(1.1);
    EXPECT_FALSE(isOpen("GuidePaintUI"));
    EXPECT_TRUE(sys::LayerManager::instance->getMainUILayer().isVisible());
}

TEST_F(GuideShowcases, AtTheLastPartThePaintingAwakensAndItsButtonClosesIt) {
    guide().openPaintView({.isShow = false, .part = 5});
    runUntil([] { return isOpen("GuidePaintUI"); });
    for (int heart = 1; heart <= 5; ++heart) EXPECT_TRUE(isShown(fmt::format("xin{}/xinUp", heart)));
    const engine::SpriteFrame* awaken =
        sys::CSpriteManager::instance->getSpriteFrame("res/newui/guideEquip.csprite", "jihuo.png");
    ASSERT_TRUE(awaken);
    EXPECT_EQ(find<engine::Sprite>("btnImg").getSpriteFrame().source, awaken->source);
    // The button closes the window at once, without the countdown running out.
    tap("closeBtn");
    EXPECT_FALSE(isOpen("GuidePaintUI"));
}

TEST_F(GuideShowcases, TheFairySitsOnTheSideThatTheStepAsksFor) {
    auto& steps = config::edit(config::GuideData).guide;
    // The last two numbers of `beauty` are the place of the content node, and the first picks the
    // side: 4 puts the fairy at -152 unflipped with the text at 40, and 3 mirrors all of that.
    steps[2] = {.id = 2, .beauty = {4, 165, 265}, .bdesc = "坐骑进阶是提升坐骑实力的重要途径"};
    steps[21] = {.id = 21, .beauty = {3, 350, 0}, .bdesc = "每天在线就能领取熔炉经验哟"};
    steps[22] = {.id = 22};
    engine::Node& layer = sys::LayerManager::instance->getLayer(sys::Layer::FREASH_MAN);
    auto& fairy = addTemplate<GuideFairyView>(layer);
    EXPECT_EQ(fairy.node("desc").getContentSize(), engine::Size(180.5f, 79));

    fairy.setData(2);
    EXPECT_EQ(fairy.node("content").getPosition(), engine::Vec2(165, 265));
    EXPECT_EQ(fairy.node("fairy").getPosition().x, -152);
    EXPECT_FALSE(fairy.node("fairy").isFlippedX());
    EXPECT_EQ(fairy.node("desc").getPosition().x, 40);
    EXPECT_EQ(textOf("desc"), "坐骑进阶是提升坐骑实力的重要途径");
    // The same view is used again, so setData has to replace the place, the flip and the text of
    // the step before.
    fairy.setData(21);
    EXPECT_EQ(fairy.node("fairy").getPosition().x, 152);
    EXPECT_TRUE(fairy.node("fairy").isFlippedX());
    EXPECT_EQ(fairy.node("desc").getPosition().x, -40);
    fairy.node("content").setPosition(640, 360);
    shot("fairy");

    // Step 22 has no `beauty`, so the content is hidden instead of keeping what step 21 left.
    fairy.setData(22);
    EXPECT_FALSE(fairy.node("content").isVisible());
}

TEST_F(GuideShowcases, TheScrollPaintingUnrollsAndShowsItsParts) {
    const sys::SheetRequest sheet = sys::CSpriteManager::instance->loadAsset("res/newui/guideEquip.csprite");
    // The view is added by hand here, so the test itself has to ask for the sheet and wait for it.
    runUntil([] { return sys::CSpriteManager::instance->hasLoaded("res/newui/guideEquip.csprite"); });
    engine::Node& layer = sys::LayerManager::instance->getLayer(sys::Layer::FREASH_MAN);
    auto& painting = addTemplate<GuideBeautytView>(layer);
    painting.root().setPosition(400, 100);

    std::vector<int> unrolled;
    // The second argument is handed back to the callback, and the list shows both its value and
    // that it comes once, between 0.3 and 0.6 seconds.
    painting.playShowAnim([&](int arg) { unrolled.push_back(arg); }, 7);
    advance(0.3);
    EXPECT_THAT(unrolled, testing::IsEmpty());
    advance(0.3);
    EXPECT_THAT(unrolled, testing::ElementsAre(7));

    painting.setPartShow(3);
    for (int part = 1; part <= GuideBeautytView::PART_NUM; ++part) {
        EXPECT_EQ(painting.node(fmt::format("part{}", part)).isVisible(), part <= 3) << part;
    }
    shot("scrollPainting");
    // A part shows while its number is not above the one given, so -1 hides even the first.
    painting.setPartShow(-1);
    EXPECT_FALSE(painting.node("part1").isVisible());
    EXPECT_EQ(painting.getPartPos(3), painting.node("part3").getPosition());
}

}  // namespace
