/*
 * Plays the gem page of the forge through taps on its sockets. An empty open socket leads to the
 * picker, a filled one to a menu whose commands depend on the gems in the bag, and a choice there
 * sends a request for the worn piece. The test then feeds the reply in itself and reads the centre
 * notice, which names the gem concerned.
 */
#include "data/proto/proto_161.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/GameItem.h"
#include "game/equip/ForgeTabs.h"
#include "support/Finger.h"
#include "util/Menu.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr int kBambooSword = kFirstTierPiece + 1;  // tier 1: only the first socket is open
constexpr int kCloudSword = kSecondTierPiece + 1;  // tier 2

class StoneTab : public ForgeTabs {
protected:
    // Casting to a reference throws when the node's owner is not a GameItem, so a wrong name stops
    // the test here and yields no null cell.
    GameItem& cell(std::string_view name) { return dynamic_cast<GameItem&>(LayoutOwner::ownerOf(find(name))); }
    GameItem& socketCell(int socket) { return cell(fmt::format("itemStone{}", socket)); }
    void choose(std::string_view command) { chooseIn("stoneMenu", command); }
    /// Lets the next centre text start.
    std::string centreNotice() {
        tick(12);
        return textOf("center_notice_box");
    }
    std::vector<std::string> commands() { return menuCommands("stoneMenu"); }
};

TEST_F(StoneTab, AGemOfTheBagGoesIntoAnOpenSocketThroughThePicker) {
    wear({{.pos = 1, .base_id = kBambooSword}});
    holdInBag({{kRedGem, 1}});
    openForge("EquipStone");

    EXPECT_TRUE(socketCell(1).isCanOperate());
    EXPECT_FALSE(isShown("imgDescBg1"));
    // The second socket opens at the second tier, the third at the third.
    EXPECT_TRUE(socketCell(2).isLock());
    EXPECT_EQ(textOf("textDesc2"), "二阶开启");
    EXPECT_EQ(textOf("textDesc3"), "三阶开启");
    tap("itemStone2");
    EXPECT_FALSE(findNode("listItem"));

    tap("itemStone1");
    ASSERT_TRUE(isShown("listItem"));
    shot("picker");
    tap("listItem/0");
    const auto inlay = sent<proto::P16110>();
    EXPECT_EQ(inlay.pos, 1);
    EXPECT_EQ(inlay.type, 1);
    EXPECT_EQ(inlay.id, 100u);
    EXPECT_FALSE(findNode("listItem"));

    // This reply is given no gem, so the name in the notice has to come from what the page kept of
    // the request.
    receive(proto::U16111{});
    EXPECT_THAT(centreNotice(), HasSubstr("一级红玛瑙已镶嵌到装备上"));
}

TEST_F(StoneTab, AnInlaidGemOffersWhatTheBagAllowsAndTheNoticeNamesTheGemOfEachResult) {
    wear({{.pos = 1, .base_id = kCloudSword, .gems = {kRedGem}}});
    holdInBag({{kRedGem, 2}});
    openForge("EquipStone");
    EXPECT_EQ(textOf("textDesc1"), "攻击+30");
    EXPECT_TRUE(isShown("imgDescBg1"));
    // Two more of its stage make the third that it takes to rise.
    tap("itemStone1");
    EXPECT_EQ(commands(), (std::vector<std::string>{"升级", "替换", "卸下"}));
    shot("menu");
    choose("升级");
    EXPECT_EQ(sent<proto::P16114>().type, 1);
    receive(proto::U16115{});
    EXPECT_THAT(centreNotice(), HasSubstr("二级红玛瑙已镶嵌到装备上"));

    // No new worn list followed the upgrade's reply, so the socket still holds the first-level
    // gem, and its removal names that one.
    tap("itemStone1");
    choose("卸下");
    EXPECT_EQ(sent<proto::P16112>().pos, 1);
    receive(proto::U16113{});
    EXPECT_THAT(centreNotice(), HasSubstr("一级红玛瑙已卸下"));
}

TEST_F(StoneTab, AReplacedGemsNoticeNamesTheGemThatWentIn) {
    // The socket starts with a stronger red gem than the bag's, so a replacement may also go down
    // a level, and the two names differ enough to show which one the notice uses.
    wear({{.pos = 1, .base_id = kCloudSword, .gems = {kRedGem + 1000}}});
    holdInBag({{kRedGem, 1}});
    openForge("EquipStone");
    tap("itemStone1");
    choose("替换");
    ASSERT_TRUE(isShown("listItem"));
    tap("listItem/0");
    EXPECT_EQ(sent<proto::P16110>().type, 1);
    receive(proto::U16111{});
    EXPECT_THAT(centreNotice(), HasSubstr("一级红玛瑙已镶嵌到装备上"));
}

TEST_F(StoneTab, WithoutGemsOfItsTypeAFilledSocketOffersOnlyRemovalAndAnEmptySocketTogglesItsPicker) {
    wear({{.pos = 1, .base_id = kCloudSword, .gems = {kRedGem}}});
    holdInBag({{kBlueGem, 1}});
    openForge("EquipStone");
    EXPECT_FALSE(socketCell(1).isLock());
    tap("itemStone1");
    EXPECT_EQ(commands(), (std::vector<std::string>{"卸下"}));
    choose("卸下");

    // The blue gem did not count for the first socket but fits the second, whose picker lists it
    // alone.
    tap("itemStone2");
    ASSERT_TRUE(isShown("listItem"));
    EXPECT_TRUE(findNode("listItem/0"));
    EXPECT_FALSE(findNode("listItem/1"));
    // A tap anywhere beside the row, the socket's cell too, closes it.
    support::tapOn(find("itemStone2"));
    settle();
    EXPECT_FALSE(findNode("listItem"));
    tap("itemStone2");
    EXPECT_TRUE(isShown("listItem"));
}

TEST_F(StoneTab, TheFirstDotsSelectAPieceWithASocketToFillBeforeOneWithABetterGem) {
    constexpr int kBambooCrown = kFirstTierPiece + 2;
    // The sword's gem is weaker than the bag's (code 2); the crown's socket is empty (code 1), and so is the third's.
    wear({{.pos = 1, .base_id = kCloudSword, .gems = {kRedGem}},
          {.pos = 2, .base_id = kBambooCrown},
          {.pos = 3, .base_id = kCloudSword}});
    holdInBag({{kRedGem + 1000, 1}});
    openForge("EquipStone");
    // The sword comes first by position but only has a gem to better; of the two pieces with an
    // empty socket, the crown at position 2 goes before position 3.
    EXPECT_EQ(cell("itemEquip").getData()->base_id, kBambooCrown);
    EXPECT_TRUE(socketCell(1).isCanOperate());
}

}  // namespace
}  // namespace game
