#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/common/SettlementEvent.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/ForgeFixture.h"
#include "game/notice/NoticeTipCtrl.h"
#include "util/tools/Attributes.h"

namespace game {
namespace {

using support::itemEntry;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class ForgeDotsTab : public ForgeScenario {
protected:
    static EquipCtrl& forge() { return *EquipCtrl::instance; }
    static auto dots(std::string_view tab) { return forge().computePop(tab); }
    std::string promptShown() { return isShown("NoticeTipUI/bg") ? textOf("NoticeTipUI") : ""; }
};

TEST_F(ForgeDotsTab, StrengthenWantsTheNextRowItsTierAllowsAndTheRolesCopper) {
    enterWorld({{"assets_copper", 60000}});
    wear({{.pos = 1, .strength = 2},
          {.pos = 2, .strength = 6},   // the seventh level wants the second tier
          {.pos = 3, .strength = 10},  // the top
          {.pos = 4, .base_id = kSecondTierPiece + 4, .strength = 6}});
    // A bag full of copper coins would not count: the forge reads the role's copper.
    holdInBag({itemEntry(1, 20, 99)});
    EXPECT_THAT(dots("EquipStrength"), ElementsAre(Pair(1, 1)));
    setAttr("assets_copper", 80000);
    EXPECT_THAT(dots("EquipStrength"), ElementsAre(Pair(1, 1), Pair(4, 1)));
    setAttr("assets_copper", 59999);
    EXPECT_THAT(dots("EquipStrength"), IsEmpty());
}

TEST_F(ForgeDotsTab, UpgradeAndQualityWantTheirRowAndTheFirstCostInTheBag) {
    wear({{.pos = 1}, {.pos = 2, .color = 6}, {.pos = 3, .base_id = 1003003}});
    holdInBag({itemEntry(1, kRefiningStone, 10)});
    // Colour 4 costs 5 and the first raise 10; the top colour has no row, and the third tier no raise.
    EXPECT_THAT(dots("EquipUpgrade"), ElementsAre(Pair(1, 1), Pair(3, 1)));
    EXPECT_THAT(dots("EquipQuality"), ElementsAre(Pair(1, 1), Pair(2, 1)));
    holdInBag({itemEntry(1, kRefiningStone, 4)});
    EXPECT_THAT(dots("EquipUpgrade"), IsEmpty());
    EXPECT_THAT(dots("EquipQuality"), IsEmpty());
}

TEST_F(ForgeDotsTab, TheGemCodeOfTheLastSocketThatHasOneStands) {
    // The third tier opens all three sockets; the first holds a gem that two more of its stage raise.
    wear({{.pos = 1, .base_id = 1003001, .gems = {kRedGem, 0, 0}},
          {.pos = 2, .base_id = 1003002, .gems = {kRedGem, 0, 0}},
          {.pos = 3, .base_id = kFirstTierPiece + 3}});
    holdInBag({itemEntry(1, kRedGem, 2), itemEntry(2, kGreenGem, 1)});
    EXPECT_THAT(dots("EquipStone"), ElementsAre(Pair(1, 1), Pair(2, 1), Pair(3, 1)));

    holdInBag({itemEntry(1, kRedGem, 2)});
    EXPECT_THAT(dots("EquipStone"), ElementsAre(Pair(1, 3), Pair(2, 3), Pair(3, 1)));
    holdInBag({itemEntry(1, kRedGem + 1000, 1)});
    EXPECT_THAT(dots("EquipStone"), ElementsAre(Pair(1, 2), Pair(2, 2), Pair(3, 1)));
    // A socket that the tier has not opened takes nothing, however full the bag.
    wear({{.pos = 1, .gems = {0, 0, 0}}});
    holdInBag({itemEntry(1, kBlueGem, 9), itemEntry(2, kGreenGem, 9)});
    EXPECT_THAT(dots("EquipStone"), IsEmpty());
}

TEST_F(ForgeDotsTab, AClosedTabStillStoresAndAnnouncesItsResult) {
    enterWorld({{"assets_copper", 60000}});
    wear({{.pos = 1}});
    sys::Scope scope;
    std::vector<std::pair<std::string, bool>> tabDots;
    std::vector<StrongEntry> hints;
    scope.listen(GameEvent::COMMON_VIEW_POP_UPDATE,
                 [&](const std::string& tab, bool show) { tabDots.emplace_back(tab, show); });
    scope.listen(MainEvent::SET_STRONG_LIST, [&](const StrongEntry& entry) { hints.push_back(entry); });

    EXPECT_EQ(forge().updatePop("EquipStrength"), true);
    EXPECT_EQ(forge().updatePop("EquipNothing"), false);
    EXPECT_THAT(forge().popList, ElementsAre(Pair("EquipNothing", false), Pair("EquipStrength", true)));
    EXPECT_THAT(tabDots, ElementsAre(Pair("EquipStrength", true), Pair("EquipNothing", false)));
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].type, "EquipStrength");
    EXPECT_TRUE(hints[0].showBtn);
    EXPECT_FALSE(hints[1].showBtn);
    EXPECT_THROW(forge().getView("EquipNothing"), std::invalid_argument);
}

TEST_F(ForgeDotsTab, PowerSumsCountEachWornPiece) {
    wear({{.pos = 1, .strength = 2, .color = 4}, {.pos = 4, .base_id = kFirstTierPiece + 4}});
    const int64_t dmgPower = util::Tools::calcPower({{"dmg", 20}});
    EXPECT_EQ(forge().getAllPower("EquipStrength"), dmgPower);
    // The colour row of a never-raised piece is its third.
    EXPECT_EQ(forge().getAllPower("EquipUpgrade"), util::Tools::calcPower({{"dmg", 50}}));
    EXPECT_GT(forge().getAllPower("EquipQuality"), 0);
    EXPECT_EQ(forge().getAllPower("EquipSmelt"), 0);
}

TEST_F(ForgeDotsTab, ABetterRuneForAnOpenSlotIsOffered) {
    enterWorld({{"role_lev", support::kRunesOpen}});
    wear({{.pos = 1, .runes = {{1, attack(50)}}, .runeIds = {{1, support::kRuneItem}}}});
    holdInBag({itemEntry(1, support::kRuneItem, 1, {attack(50)})});
    settle();
    EXPECT_EQ(promptShown(), "");
    // 玄武 goes into the second piece, which is not worn.
    receive(proto::U16003{config::STORAGETYPE_BAG, {itemEntry(2, 7020101, 1, {attack(99)})}});
    settle();
    EXPECT_EQ(promptShown(), "");

    receive(proto::U16003{config::STORAGETYPE_BAG, {itemEntry(3, support::kRuneItem, 1, {attack(51)})}});
    settle();
    EXPECT_THAT(promptShown(), testing::HasSubstr("破军符文"));
    // Left alone, the prompt puts the rune on when its countdown ends.
    EXPECT_FALSE(hasSent<proto::P16118>());
    runUntil([this] { return hasSent<proto::P16118>(); }, 12);
    const auto put = sent<proto::P16118>();
    EXPECT_EQ(put.pos, 1);
    EXPECT_EQ(put.type, 1);
    EXPECT_EQ(put.id, 3u);
}

TEST_F(ForgeDotsTab, ARuneHeldBackBehindAResultCountsAgainOnlyOnceItHasClosed) {
    enterWorld({{"role_lev", support::kRunesOpen}});
    wear({{.pos = 1}});
    holdInBag({itemEntry(3, support::kRuneItem, 1, {attack(60)})});
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW, SettlementRecord{.viewType = SettlementType::fail});
    // The result closes by its own count after eleven seconds; the rune's count begins again from there.
    advance(15);
    EXPECT_FALSE(isOpen("SettlementFailView"));
    EXPECT_FALSE(hasSent<proto::P16118>()) << "not put on unseen, nor before its ten seconds in sight";
    EXPECT_THAT(promptShown(), testing::HasSubstr("破军符文"));
    runUntil([this] { return hasSent<proto::P16118>(); }, 12);
}

TEST_F(ForgeDotsTab, ARuneOfferedBeforeABetterOneWentInIsNotPutOnInItsPlace) {
    enterWorld({{"role_lev", support::kRunesOpen}});
    const Worn sword{.pos = 1, .runes = {{1, attack(50)}}, .runeIds = {{1, support::kRuneItem}}};
    wear({sword});
    holdInBag(
        {itemEntry(3, support::kRuneItem, 1, {attack(60)}), itemEntry(4, support::kRuneItem + 100, 1, {attack(70)})});
    settle();
    ASSERT_THAT(promptShown(), testing::HasSubstr("贪狼符文"));
    tap("fuwenBtn");
    EXPECT_EQ(sent<proto::P16118>().id, 4u);
    ASSERT_THAT(promptShown(), testing::HasSubstr("破军符文")) << "the older offer comes up";

    // The better rune is in: the older one would take its place for less.
    Worn better = sword;
    better.runes = {{1, attack(70)}};
    receive(proto::U16002{config::STORAGETYPE_EQUIP, {worn(better)}});
    settle();
    EXPECT_EQ(promptShown(), "");
    advance(12);
    EXPECT_EQ(peer().allSent<proto::P16118>().size(), 1u);
}

}  // namespace
}  // namespace game
