#include "data/cfg/CombineData.h"
#include "data/cfg/ItemData.h"
#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/equip/ForgeFixture.h"
#include "game/fuwenOver/FuwenOverCtrl.h"
#include "game/fuwenOver/FuwenOverEvent.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

using support::itemEntry;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kPoJun = 7010101;    // type 701: the first slot of the first piece
constexpr int kTanLang = 7010201;  // type 701 too, of stage 1
constexpr int kJiaoMu = 7110101;   // type 711: its second slot
constexpr int kXuRi = 7210101;     // type 721: its third slot
constexpr auto kCanInlay = FuwenInlayCode::CanInlay;
constexpr auto kHasBetter = FuwenInlayCode::HasBetter;

class FuwenOverRules : public ForgeScenario {
protected:
    static FuwenOverCtrl& runes() { return *FuwenOverCtrl::instance; }
    /// The bag reads the role's step for the runes that may replace one: the role is at that level.
    FuwenInlayDots codesAt(int roleLevel) {
        setAttr("role_lev", roleLevel);
        return FuwenOverModel::inlayCodes(util::Tools::convertStep(roleLevel));
    }
    static Worn withRunes(int pos, std::map<int, std::pair<int, uint32_t>> runes) {
        Worn piece{.pos = pos, .base_id = kFirstTierPiece + pos};
        for (const auto& [slot, rune] : runes) {
            piece.runes[slot] = attack(rune.second);
            piece.runeIds[slot] = rune.first;
        }
        return piece;
    }
};

TEST_F(FuwenOverRules, ARuneTypeFoldsOntoItsHoleAndSlot) {
    for (const auto& [type, hole] : std::vector<std::pair<int, int>>{
             {701, 1}, {710, 10}, {711, 11}, {720, 20}, {725, 25}, {730, 30}, {601, 1}, {999, 1}}) {
        EXPECT_EQ(FuwenOverCtrl::getFuwenHoleIdx(type), hole) << type;
    }
}

TEST_F(FuwenOverRules, APieceTakesTheCodeOfItsLastSlotThatHasOne) {
    wear({});
    EXPECT_THAT(codesAt(510), IsEmpty());

    // Slot 1 holds a rune that the bag beats; slot 3, open from the third step, is empty with a rune for it.
    wear({withRunes(1, {{1, {kPoJun, 50}}}), {.pos = 2}});
    holdInBag({itemEntry(1, kTanLang, 1, {attack(90)}), itemEntry(2, kXuRi, 1, {attack(10)})});
    EXPECT_THAT(codesAt(301), ElementsAre(Pair(1, kCanInlay)));
    // Below the third step the third slot is closed, and the better rune stands.
    EXPECT_THAT(codesAt(300), ElementsAre(Pair(1, kHasBetter)));
    // Before the first step no slot is open at all: 100 is still step 0.
    EXPECT_THAT(codesAt(100), IsEmpty());
}

TEST_F(FuwenOverRules, AnEmptySlotTakesRunesOfAnyStageAndAFullOneOnlyThoseTheStepAllows) {
    config::edit(config::ItemData).DATA1[kTanLang].stage = 4;
    wear({{.pos = 1}});
    holdInBag({itemEntry(1, kTanLang, 1, {attack(90)})});
    EXPECT_THAT(codesAt(140), ElementsAre(Pair(1, kCanInlay)));

    wear({withRunes(1, {{1, {kPoJun, 50}}})});
    EXPECT_THAT(codesAt(140), IsEmpty());
    EXPECT_THAT(codesAt(401), ElementsAre(Pair(1, kHasBetter)));
    // A rune no better than the inlaid one is no reason.
    holdInBag({itemEntry(1, kTanLang, 1, {attack(50)})});
    EXPECT_THAT(codesAt(510), IsEmpty());
}

TEST_F(FuwenOverRules, ASlotOpensAtItsOwnStep) {
    wear({{.pos = 1}});
    holdInBag({itemEntry(1, kJiaoMu, 1, {attack(10)})});
    EXPECT_THAT(codesAt(200), IsEmpty());
    EXPECT_THAT(codesAt(201), ElementsAre(Pair(1, kCanInlay)));
    EXPECT_TRUE(FuwenOverModel::isSlotOpen(1, 2, 2));
    EXPECT_FALSE(FuwenOverModel::isSlotOpen(1, 3, 2));
    EXPECT_FALSE(FuwenOverModel::isSlotOpen(11, 1, 10)) << "a position without a slot rule";
    EXPECT_FALSE(FuwenOverModel::isSlotOpen(1, 4, 10));
}

TEST_F(FuwenOverRules, TheInlayPassStoresItsFlagAndTellsTheHintsThePageAndTheTab) {
    setAttr("role_lev", 145);
    sys::Scope scope;
    std::vector<std::string> heard;
    scope.listen(MainEvent::SET_STRONG_LIST, [&](const StrongEntry& entry) {
        heard.push_back(fmt::format("hint {} {}", entry.type, entry.showBtn));
    });
    scope.listen(FuwenOverEvent::XIANGQIAN_POP,
                 [&](const FuwenInlayDots& codes) { heard.push_back(fmt::format("page {}", codes.size())); });
    scope.listen(GameEvent::COMMON_VIEW_POP_UPDATE,
                 [&](const std::string& tab, bool show) { heard.push_back(fmt::format("tab {} {}", tab, show)); });

    wear({{.pos = 1}, {.pos = 2}});
    holdInBag({itemEntry(1, kPoJun, 1, {attack(30)})});
    EXPECT_EQ(runes().updatePop(FuwenTab::kInlay), true);
    EXPECT_THAT(heard, ElementsAre("hint EquipFuWenView true", "page 1", "tab EquipFuWenView true"));
    EXPECT_EQ(runes().tabToOpen(), FuwenTab::kInlay);

    heard.clear();
    // The overview has no dot and tells nothing; an unknown tab neither.
    EXPECT_FALSE(runes().updatePop(FuwenTab::kOverview).value_or(false));
    EXPECT_FALSE(runes().updatePop("FuwenNothing").value_or(false));
    EXPECT_THAT(heard, IsEmpty());

    holdInBag({});
    heard.clear();
    EXPECT_EQ(runes().updatePop(FuwenTab::kInlay), false);
    EXPECT_THAT(heard, ElementsAre("hint EquipFuWenView false", "page 0", "tab EquipFuWenView false"));
    EXPECT_THAT(runes().popList(), ElementsAre(Pair("EquipFuWenView", false), Pair("FuwenOverItem", false)));
    EXPECT_EQ(runes().tabToOpen(), FuwenTab::kOverview);
}

class FuwenMaking : public FuwenOverRules {
protected:
    static constexpr int kShard = support::kMaterialItem;
    /// Groups "甲" (entries 1, 2), "乙" (3) and "丙" (4, 5), shipped out of their `idx` order. Each entry's better
    /// recipe is its gid x 10 + 2, which costs three shards, and its ordinary one gid x 10 + 1, which costs one.
    void SetUp() override {
        FuwenOverRules::SetUp();
        auto& table = config::edit(config::CombineData);
        table.fuwenTab.clear();
        table.fuwen.clear();
        for (const auto& [idx, group, gid] : std::vector<std::tuple<int, std::string, int>>{
                 {50, "丙", 5}, {10, "甲", 1}, {40, "丙", 4}, {20, "甲", 2}, {30, "乙", 3}}) {
            table.fuwenTab.push_back(
                {.idx = idx, .big_name = group, .gid = gid, .icon = kPoJun, .low = gid * 10 + 1, .high = gid * 10 + 2});
            table.fuwen[gid * 10 + 1] = {.loss = {{kShard, 0, 1}}, .ratio = 955};
            table.fuwen[gid * 10 + 2] = {.loss = {{kShard, 0, 3}}, .ratio = 1000};
        }
    }
};

TEST_F(FuwenMaking, TheTreeFollowsTheEntriesIdxOrderAndLeavesTheTableAsShipped) {
    const FuwenOverModel model;
    const auto& groups = model.making().groups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].titleName, "甲");
    EXPECT_THAT(groups[0].treeList, ElementsAre(1, 2));
    EXPECT_THAT(groups[2].treeList, ElementsAre(4, 5));
    EXPECT_EQ(config::CombineData.fuwenTab.front().gid, 5);
}

TEST_F(FuwenMaking, AnEntryCountsWhenEitherRecipeIsPaidForAndTheFirstIsNamedByGroupAndPlace) {
    // Only the fifth entry's ordinary recipe is covered: the second of the third group.
    auto& recipes = config::edit(config::CombineData).fuwen;
    for (int gid = 1; gid <= 4; ++gid) recipes[gid * 10 + 1].loss = {{kShard, 0, 2}};
    const FuwenOverModel model;
    holdInBag({itemEntry(1, kShard, 1)});
    FuwenMakeChoice choice = model.makeChoice();
    EXPECT_EQ(choice.first, 302);
    EXPECT_TRUE(choice.flags.has(3, 2));
    EXPECT_FALSE(choice.flags.has(3, 1));

    holdInBag({itemEntry(1, kShard, 2)});
    choice = model.makeChoice();
    EXPECT_EQ(choice.first, 101);
    EXPECT_TRUE(choice.flags.has(2, 1));

    // A recipe without costs is never made, and one without a row neither.
    recipes[11].loss.clear();
    recipes.erase(12);
    holdInBag({});
    choice = model.makeChoice();
    EXPECT_FALSE(choice.first);
    EXPECT_TRUE(choice.flags.empty());
}

TEST_F(FuwenOverRules, NothingToMakeClearsTheFirstEntryAndTheHint) {
    holdInBag({});
    std::vector<StrongEntry> hints;
    sys::Scope scope;
    scope.listen(MainEvent::SET_STRONG_LIST, [&](const StrongEntry& entry) { hints.push_back(entry); });
    EXPECT_EQ(runes().updatePop(FuwenTab::kMake), false);
    EXPECT_FALSE(runes().btnTreeIndex());
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].type, "FuwenMakeView");
    EXPECT_FALSE(hints[0].showBtn);
}

TEST_F(FuwenOverRules, EveryMakingReplyIsAnnouncedWithItsResult) {
    std::vector<int> results;
    sys::Scope scope;
    scope.listen(FuwenOverEvent::MAKE_RESULT, [&](int res) { results.push_back(res); });
    receive(proto::U16121{.res = 0});
    receive(proto::U16121{.res = 1, .list = {itemEntry(9, kPoJun, 1, {attack(40)})}});
    EXPECT_THAT(results, ElementsAre(0, 1));

    runes().makeFuwen(31);
    EXPECT_EQ(sent<proto::P16120>().id, 31u);
}

}  // namespace
}  // namespace game
