/*
 * Checks the forge's rules as computed values, without opening any of its pages. Worn pieces and
 * bag contents arrive as received messages through `wear`, `wearAll` and `holdInBag`, and then the
 * model, the controller and a few free functions are asked what they make of them. Each call to
 * `wear` replaces the whole outfit and each test states its own bag, so the expectations depend on
 * the latest of these calls.
 */
#include "game/bag/WornEquipment.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/ForgeFixture.h"
#include "game/notice/NoticeTipCtrl.h"

namespace game {
namespace {

using support::itemEntry;
using testing::ElementsAre;
using testing::Pair;

class ForgeRules : public ForgeScenario {
protected:
    static EquipModel& model() { return EquipCtrl::instance->getModel(); }
    static EquipCtrl& forge() { return *EquipCtrl::instance; }
    // The set bonus is worked out at each call, so these two helpers follow whatever was last
    // worn.
    static std::string current(int kind) { return model().getSuitInfo(kind).curDesc; }
    static std::string next(int kind) { return model().getSuitInfo(kind).nextDesc; }
};

TEST_F(ForgeRules, OneEmptySlotSetsTheMinimaToTheirFloorButCountsStayOverWhatIsWorn) {
    wearAll([](Worn& piece) {
        piece.strength = 5;
        piece.color = 5;
        // `wearAll` hands over first-tier pieces; this swaps in the second-tier piece of the same
        // slot.
        piece.base_id = kSecondTierPiece + piece.pos;
    });
    EXPECT_EQ(EquipModel::getStrengthEquipMinLevel(), 5);
    EXPECT_EQ(getMinZhuan(), 2);
    EXPECT_EQ(EquipModel::getMinQualityLev(), 5);

    std::vector<Worn> nine;
    // The same pieces without slot 1, so any difference from the values above comes from the one
    // empty slot.
    for (int pos = 2; pos <= config::EQUIP_MAX_COUNT; ++pos) {
        nine.push_back({.pos = pos, .base_id = kSecondTierPiece + pos, .strength = 5, .color = 5});
    }
    wear(nine);
    EXPECT_EQ(EquipModel::getStrengthEquipMinLevel(), 0);
    EXPECT_EQ(getMinZhuan(), 0);
    // The floor for colour is 3 and not 0, because a piece that was never raised also reads as 3.
    EXPECT_EQ(EquipModel::getMinQualityLev(), 3);
    EXPECT_EQ(EquipModel::getZhuanTotalNum(2), 9);
    EXPECT_EQ(EquipModel::getGradeTotalNum(5), 9);
    // The list of positions leaves out empty slots, so it begins at slot 2.
    EXPECT_EQ(EquipModel::getEquipPosList().front(), 2);
}

TEST_F(ForgeRules, EachSetBonusKindFindsTheHighestReachedRowAndTheOneAfterIt) {
    wear({});
    for (const int kind : {1, 2, 3, 4}) {
        const SuitInfo none = model().getSuitInfo(kind);
        EXPECT_FALSE(none.curAttr) << kind;
        EXPECT_TRUE(none.nextAttr) << kind;
    }
    // With nothing reached, the next row is the first one of each kind.
    EXPECT_EQ(next(EquipModel::STRENGTH), "全身装备强化至+3");
    EXPECT_EQ(next(EquipModel::UPGRADE), "4件装备达到二阶");
    EXPECT_EQ(next(EquipModel::QUALITY), "4件装备升级至精良");
    EXPECT_EQ(next(EquipModel::STONE), "镶嵌宝石总等级达到5级");

    // Tier and colour bonuses count worn pieces only, so four reach theirs with six slots empty.
    std::vector<Worn> four;
    for (int pos = 1; pos <= 4; ++pos) {
        // Strength 9 is well above the first row's +3, yet that bonus asks for the whole body, so
        // six empty slots keep it out of reach below.
        four.push_back({.pos = pos, .base_id = kSecondTierPiece + pos, .strength = 9, .color = 4});
    }
    four[0].gems = {kRedGem + 2000, kBlueGem + 1000, 0};  // stages 3 and 2
    wear(four);
    EXPECT_EQ(current(EquipModel::UPGRADE), "4件装备达到二阶");
    EXPECT_EQ(next(EquipModel::UPGRADE), "10件装备达到二阶");
    EXPECT_EQ(current(EquipModel::QUALITY), "4件装备升级至精良");
    EXPECT_EQ(next(EquipModel::QUALITY), "10件装备升级至精良");
    // Gem stages are added up over the worn pieces: 3 + 2 = 5 meets the first row exactly.
    EXPECT_EQ(current(EquipModel::STONE), "镶嵌宝石总等级达到5级");
    EXPECT_EQ(next(EquipModel::STONE), "镶嵌宝石总等级达到10级");
    EXPECT_FALSE(model().getSuitInfo(EquipModel::STRENGTH).curAttr);

    wearAll([](Worn& piece) {
        piece.strength = 10;
        piece.color = 6;
        piece.base_id = 1003000 + piece.pos;
    });
    EXPECT_EQ(current(EquipModel::STRENGTH), "全身装备强化至+10");
    EXPECT_EQ(current(EquipModel::UPGRADE), "10件装备达到三阶");
    EXPECT_EQ(current(EquipModel::QUALITY), "10件装备升级至传说");
    // Past the last row there is no next one. The gem kind is left out because these pieces carry
    // no gems.
    for (const int kind : {1, 2, 3}) EXPECT_FALSE(model().getSuitInfo(kind).nextAttr) << kind;
    // A kind outside 1 to 4 gives empty descriptions and does not fail.
    EXPECT_EQ(model().getSuitInfo(5).curDesc + model().getSuitInfo(5).nextDesc, "");
}

TEST_F(ForgeRules, ASetKeyCarriesItsLevelBetweenTheLastCommaAndTheBrace) {
    const std::pair<std::string_view, int> cases[] = {
        {"{lev,4,12}", 12}, {"{color,10,5}", 5}, {"{lev,4,}", 0}, {"{lev,4,2", 0}, {"lev", 0}};
    // Only digits enclosed by both marks count: "{lev,4,12}" gives 12, while nothing between them,
    // a missing brace or a missing comma gives 0.
    for (const auto& [key, level] : cases) EXPECT_EQ(suitKeyLevel(key), level) << key;
}

TEST_F(ForgeRules, AGemRisesWhenTheBagHoldsTheWorthOfOneLessThanARecipeConsumes) {
    // Three of a stage make one of the next: a stage-2 gem needs 18 units, a stage-s gem being worth 3^s.
    const std::tuple<int, std::map<int, int64_t>, bool> cases[] = {
        {2, {{2, 2}}, true}, {2, {{2, 1}, {1, 3}}, true}, {2, {{2, 1}, {1, 2}}, false}, {2, {{1, 5}}, false},
        {2, {{1, 6}}, true}, {10, {{10, 99}}, false},     {1, {{1, 1}}, false},
    };
    // The gem being raised stands for one of the three, so two more are needed: 2 × 9 = 18 units
    // at stage 2. One stage-2 gem and three of stage 1 make 9 + 9 = 18 and suffice; with two of
    // stage 1 it is 15 and fails. Stage 10 cannot rise, whatever is held.
    for (const auto& [stage, held, can] : cases) EXPECT_EQ(canUpgradeGem(stage, 3, held), can) << stage;
    // A recipe that consumes nothing raises nothing, even with nine gems held.
    EXPECT_FALSE(canUpgradeGem(2, 0, {{2, 9}}));
    // A server's count beyond any need, at the stage worth the most, does not wrap round.
    EXPECT_TRUE(canUpgradeGem(9, 3, {{9, int64_t{1} << 53}}));
    // The need is 2 × 19683 = 39366 units; one stage-9 gem is half of it, and a negative count
    // does not help.
    EXPECT_FALSE(canUpgradeGem(9, 3, {{9, 1}, {1, -5}}));

    // 9 units from the stage-2 gem and 9 from three of stage 1 reach 18. The nine stage-3 gems are
    // above the inlaid one and do not count, as the second bag shows: 9 + 6 = 15 is refused in
    // spite of them.
    holdInBag({itemEntry(1, kRedGem + 1000, 1), itemEntry(2, kRedGem, 3), itemEntry(3, kRedGem + 2000, 9)});
    const config::ItemRow& inlaid = config::ItemData.DATA1.at(kRedGem + 1000);
    EXPECT_TRUE(forge().checkIsCanUpgrade(&inlaid));
    holdInBag({itemEntry(1, kRedGem + 1000, 1), itemEntry(2, kRedGem, 2), itemEntry(3, kRedGem + 2000, 9)});
    EXPECT_FALSE(forge().checkIsCanUpgrade(&inlaid));
    EXPECT_FALSE(forge().checkIsCanUpgrade(nullptr));
}

TEST_F(ForgeRules, MissingRowsReadAsNeverOrNone) {
    // 999 stands for a socket that never opens, so a caller can compare levels without a separate
    // check for a missing row.
    EXPECT_EQ(EquipModel::getStoneOpenNeedLev(601, 2), 999);
    EXPECT_EQ(EquipModel::getStoneOpenNeedLev(601, 1), 1);
    // Slot 11 is past the ten slots a role has.
    EXPECT_FALSE(BagModel::getFuWenOpenLev(11, 1));
    EXPECT_FALSE(BagModel::getFuWenType(1, 4));
    EXPECT_EQ(BagModel::getFuWenType(1, 2), 711);
    EXPECT_EQ(BagModel::getEquipInfoByFuWenType(721), 1);
    EXPECT_FALSE(BagModel::getEquipInfoByFuWenType(731));
    EXPECT_FALSE(EquipModel::getQualityCfg(kRedGem));
    EXPECT_EQ(EquipModel::getUpgradeCfg(3, 3)->lev, 3);
    EXPECT_EQ(model().getMaxUpgrade(), 6);
    EXPECT_EQ(BagModel::getQualityName(1002001), "流云");
    EXPECT_EQ(BagModel::getQualityName(kRedGem), "");

    // Below the first row the result still names its attributes, each at zero, so it can be read
    // like any reached row.
    const auto none = EquipModel::getCurSmeltCfg(499);
    EXPECT_EQ(none.lev, 0);
    EXPECT_THAT(none.attr, ElementsAre(Pair("defence", 0), Pair("dmg", 0), Pair("hp_max", 0)));
    EXPECT_EQ(EquipModel::getCurSmeltCfg(2000).lev, 2);
}

TEST_F(ForgeRules, TheSynthesisTreeLeavesOutRecipesAboveTheRolesLevel) {
    enterWorld({{"role_lev", 29}});
    const SyntheticTree& tree = model().getSyntheticTitle();
    ASSERT_EQ(tree.size(), 4u);
    EXPECT_EQ(tree.at(1).titleName, "气  泡");
    EXPECT_EQ(tree.at(1).treeList.size(), 8u);
    EXPECT_EQ(tree.at(2).titleName, "红玛瑙");
    // A name is that of the gem made, so the first entry is stage 2; level 29 ends the list at
    // stage 4.
    EXPECT_THAT(tree.at(2).treeList, ElementsAre("二级红玛瑙", "三级红玛瑙", "四级红玛瑙"));
    // The lists run in step with the names: recipe 0 consumes a stage-1 gem, and recipe 2 yields a
    // stage-4 one.
    EXPECT_EQ(tree.at(3).lossList.at(0).at(0).base_id, kBlueGem);
    EXPECT_EQ(tree.at(4).gainList.at(2).at(0).base_id, kGreenGem + 3000);
}

TEST_F(ForgeRules, GemsSortByIdAndRunesByTheirPower) {
    // The entries are given in neither expected order, so a list left in bag order would fail both
    // checks.
    holdInBag({itemEntry(1, kRedGem, 1), itemEntry(2, kRedGem + 2000, 1), itemEntry(3, kRedGem + 1000, 1),
               itemEntry(4, support::kRuneItem, 1, {attack(20)}), itemEntry(5, support::kRuneItem, 1),
               itemEntry(6, 7010201, 1, {attack(90)})});
    std::vector<int> order;
    for (const ItemRecord& gem : EquipModel::getEquipItemByType(601)) order.push_back(gem.base_id);
    EXPECT_THAT(order, ElementsAre(kRedGem + 2000, kRedGem + 1000, kRedGem));
    order.clear();
    // Runes of different base ids share the list: attack 90 comes before 20, and the rune with no
    // attribute goes last.
    for (const ItemRecord& rune : EquipModel::getFuWenInlayList(701, 0)) order.push_back(static_cast<int>(rune.id));
    EXPECT_THAT(order, ElementsAre(6, 4, 5));
}

}  // namespace
}  // namespace game
