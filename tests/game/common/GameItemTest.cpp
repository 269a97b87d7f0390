/*
 * Checks what an item cell draws, and what it drops again when it is reused. A cell is put on the
 * UI layer and fed through setData with a plain item, a server entry or a configured amount, and
 * the tests then read its named child nodes. Several tests keep one cell through a series of
 * setData calls, so a part left over from an earlier item would show up in a later check. The rest
 * cover the arrow against worn gear, the row of rewards fitted to a box, and lists built from
 * either kind of cell.
 */
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "game/bag/BagScenario.h"
#include "game/bagWindow/BagItem.h"
#include "game/base/list/ListView.h"
#include "game/common/GameItem.h"
#include "game/common/RewardRow.h"
#include "game/common/SmallGameItem.h"
#include "game/effect/Effect.h"
#include "support/Children.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

using namespace support;

class ItemCell : public BagScenario {
protected:
    static engine::Node& layer() { return sys::LayerManager::instance->getUILayer(); }

    // Compares the drawn source with that of a fresh sprite made from the same sheet and frame
    // name, so no frame name has to be read back from the cell. A hidden sprite counts as not
    // showing the frame, even if it still holds it.
    static bool shows(const GameItem& cell, std::string_view part, std::string_view frame) {
        const auto& sprite = cell.get<engine::Sprite>(part);
        return sprite.isVisible() &&
               sprite.getSpriteFrame().source == engine::Sprite(kItemSheet, frame).getSpriteFrame().source;
    }
    // A hidden number reads as an empty string, so the stale text of a hidden node cannot be
    // mistaken for a shown count.
    static std::string countOf(const GameItem& cell) {
        return cell.node("number").isVisible() ? cell.text("number").getString() : "";
    }
};

TEST_F(ItemCell, CountsAreShortenedAndRoundedUp) {
    auto& cell = addTemplate<GameItem>(layer());
    // Counts stay exact up to 99,999; above that they go in units of 10,000 (万) or 100,000,000 (亿)
    // with one decimal, rounded up. 123,456 is 12.3456万 and becomes 12.4万. 99,999,001 would round
    // up to 10000万, so it moves on to 1亿, and a single item over 1亿 already gives 1.1亿.
    const std::pair<int64_t, std::string> cases[] = {{1, ""},
                                                     {2, "2"},
                                                     {99'999, "99999"},
                                                     {100'000, "10万"},
                                                     {123'456, "12.4万"},
                                                     {99'999'000, "9999.9万"},
                                                     {99'999'001, "1亿"},
                                                     {100'000'000, "1亿"},
                                                     {100'000'001, "1.1亿"}};
    for (const auto& [count, shown] : cases) {
        cell.setData(ItemInfo(kMaterialItem, count));
        EXPECT_EQ(countOf(cell), shown);
    }
    // The flag goes first, so that clearing the cell leaves a visible "0" rather than no number.
    cell.setShowZero(true);
    cell.clearData();
    EXPECT_EQ(countOf(cell), "0");

    // A count too long for the cell, as an exchange writes what is held of what it takes, is drawn smaller to fit
    // within the cell, and the next short one at its full size again.
    const engine::Text& number = cell.text("number");
    cell.setItemNumberString("2000.8万/10000");
    // The content size leaves out the node's own scale, so the drawn width is the product of the
    // two.
    const float width = number.getContentSize().width * number.getScale().x;
    EXPECT_LT(number.getScale().x, 1);
    EXPECT_LE(width, cell.root().getContentSize().width);
    cell.setItemNumberString("5/3");
    EXPECT_EQ(number.getScale().x, 1);
}

TEST_F(ItemCell, EveryItemHasAnIconForEitherSex) {
    auto& cell = addTemplate<GameItem>(layer());
    for (const int sex : {0, 1}) {
        setAttr("role_sex", sex);
        // No expectation stands inside this loop: a row can fail the test only through setData
        // itself, for instance by throwing.
        for (const auto& [baseId, row] : config::ItemData.DATA1) cell.setData(row);
        cell.setData(ItemInfo(4030101));
        EXPECT_TRUE(shows(cell, "item", fmt::format("4030101_{}.png", sex)));
    }
}

TEST_F(ItemCell, ARecycledCellKeepsNothingOfTheLastItem) {
    auto& cell = addTemplate<GameItem>(layer());
    // One entry carries upgrade level, expiry and binding together, so that many parts are lit
    // before the cell is reused.
    proto::ItemEntry upgraded = itemEntry(1, 1003001, 1, {{config::EXATTR_UPGRADE_LEV, 0, 9}, expiresIn(9)});
    upgraded.bind = 1;
    cell.setData(upgraded);
    EXPECT_TRUE(shows(cell, "bg", "item_frame_4.png"));
    EXPECT_TRUE(shows(cell, "sale_tag", "zhulian_6.png"));
    EXPECT_TRUE(shows(cell, "tag", "tag_limit.png"));
    EXPECT_TRUE(shows(cell, "yx_plate", "grade_plate.png"));
    // The entry is bound, yet no lock shows here, while the next item shows its lock and no plate.
    EXPECT_FALSE(cell.node("lock").isVisible());

    cell.setData(config::ItemAmount{4030201, 1, 3});
    cell.setUpFlag(true);
    cell.setRedPoint(true);
    EXPECT_TRUE(cell.node("lock").isVisible());
    EXPECT_FALSE(cell.node("yx_plate").isVisible());
    // at(0) throws when the cell has no effect child, so a missing effect fails the test too.
    EXPECT_EQ(childrenOf<Effect>(cell.root()).at(0)->getEffId(), 30006);

    // The up flag and the red point were set apart from the item's data, and an unknown item must
    // clear them as well. The loop walks the root's actual children, so parts added along the way
    // are checked along with the fixed ones.
    cell.setData(ItemInfo(kUnknownItem));
    for (const auto& part : cell.root().getChildren()) {
        EXPECT_EQ(part->isVisible(), part->getName() == "empty") << part->getName();
    }
}

TEST_F(ItemCell, TheArrowComparesWithWhatIsWorn) {
    enterWorld({{"role_lev", support::kRunesOpen}});
    wearRuneAndSaddle();
    auto& cell = addTemplate<BagItem>(layer());
    cell.setIsShowArrow(true);
    // For the rune and the saddle the arrow turns between attack 50 and 51, and 50 still points
    // down. Attack alone does not decide: 7010201 and 7020101 both carry 99 and get opposite
    // arrows.
    const std::tuple<int, uint32_t, const char*> cases[] = {
        {kRuneItem, 51, "arrow_up.png"},  {kRuneItem, 50, "arrow_down.png"}, {7010201, 99, "arrow_up.png"},
        {7020101, 99, "arrow_down.png"},  {8210102, 1, "arrow_up.png"},      {kSaddleItem, 50, "arrow_down.png"},
        {kSaddleItem, 51, "arrow_up.png"}};
    for (const auto& [baseId, value, arrow] : cases) {
        cell.setData(itemEntry(1, baseId, 1, {attack(value)}));
        EXPECT_TRUE(shows(cell, "arrow", arrow)) << baseId << " " << value;
    }
    EXPECT_TRUE(cell.node("breakIcon").isVisible());
}

TEST_F(ItemCell, ARewardRowFitsItsBoxAndReusesItsCells) {
    auto& box = layer().add();
    box.setContentSize({200, 60});
    const auto many = showRewards(box, config::Gains(5, {kMaterialItem, 0, 2}));
    // Five cells must end at the right edge of the 200-wide box. The tolerance allows for float
    // error in the scaled positions.
    EXPECT_NEAR(many.back()->root().getBoundingBox().maxX(), 200, 0.01);

    // The second call must hand back the first cell of the earlier row and take the other four out
    // of the box. Only many.front() is used from here on, since the other pointers may no longer
    // be valid.
    const auto one = showRewards(box, config::Gains{{20, 0, 9}}, {.align = RewardRowStyle::Align::Center});
    EXPECT_THAT(one, testing::ElementsAre(many.front()));
    EXPECT_EQ(one[0]->getData()->base_id, 20);
    EXPECT_EQ(one[0]->root().getBoundingBox().center(), engine::Vec2(100, 30));
    EXPECT_EQ(box.getChildrenCount(), 1u);
}

// A small cell's count at a full cell's size raises the bound mark to the upper left, unless the cell's corner badge
// stands there: the mark then keeps to the foot and the count fits beside it.
TEST_F(ItemCell, TheBoundMarkNeverStandsOnTheCornerBadge) {
    config::edit(config::ItemData).DATA1[kMaterialItem].icon_jb = "xing";
    auto& cell = addTemplate<GameItem>(layer());
    cell.root().setScale(0.7f);
    // The two scales cancel out, 0.7 × 1/0.7 = 1, so the count is drawn at full size inside a
    // smaller cell and takes up more of its width.
    cell.setCountScale(1 / 0.7f);
    // The nodes may differ in parent and scale, so their boxes are compared only after being
    // brought to screen space.
    const auto onScreen = [](const engine::Node& node) {
        return node.getNodeToScreen().bounds({{}, node.getContentSize()});
    };
    for (const int baseId : {kMaterialItem, 20}) {
        // 123,456 is drawn as "12.4万", a wide count that leaves the mark little room.
        proto::ItemEntry bound = itemEntry(1, baseId, 123'456);
        bound.bind = 1;
        cell.setData(bound);
        const engine::Node& lock = cell.node("lock");
        ASSERT_TRUE(lock.isVisible()) << baseId;
        const bool hasBadge = baseId == kMaterialItem;
        EXPECT_EQ(cell.node("jb").isVisible(), hasBadge);
        EXPECT_FALSE(hasBadge && onScreen(lock).intersects(onScreen(cell.node("jb")))) << baseId;
        EXPECT_FALSE(onScreen(lock).intersects(onScreen(cell.node("number")))) << baseId;
        // y grows upwards: with the badge the mark's centre lies below the cell's centre, without
        // it above.
        EXPECT_EQ(onScreen(lock).center().y < onScreen(cell.root()).center().y, hasBadge) << baseId;
    }
}

TEST_F(ItemCell, ListsMakeCellsOfEitherSize) {
    util::ListView<> plain;
    util::ListView<SmallGameItem> small;
    plain.createView(layer(), {{0, 0}, {100, 300}});
    small.createView(layer(), {{200, 0}, {100, 300}});
    plain.setDataList({ItemInfo(kSwordItem)});
    small.setDataList({ItemInfo(kRuneItem)});
    // List items are counted from 1. The small cell wraps a full one, so its data is reached
    // through getCell().
    EXPECT_EQ(plain.getItem(1)->getData()->base_id, kSwordItem);
    EXPECT_EQ(small.getItem(1)->getCell().getData()->base_id, kRuneItem);
}

}  // namespace
}  // namespace game
