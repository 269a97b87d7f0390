// The operated events' model: the open list, the literals of the rows, the states of each kind's rows and the red
// dots folded by group.
#include <gmock/gmock.h>

#include "game/base/Hud.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Scope.h"
#include "sys/Time.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr uint32_t kOperateActivityModelLoginGift = 100101;
constexpr uint32_t kTimedBag = 100901;
constexpr uint32_t kTaskGift = 101301;
constexpr uint32_t kOperateActivityModelRechargeGift = 102101;
constexpr uint32_t kPalace = 100701;
constexpr uint32_t kGuildTargets = 100501;
constexpr uint32_t kOperateActivityModelPoints = 100801;
constexpr uint32_t kGroupBuy = 101801;

// A row as the server sends it: type and value are texts that the model has to parse as literals,
// such as "6" or "{24, 2}".
proto::ActRow operateActivityModelRow(uint32_t lib, std::string type, std::string value, std::string desc = "") {
    return {.lib_id = lib, .type = std::move(type), .value = std::move(value), .desc = std::move(desc)};
}

// Feeds the model directly with the server's structures and checks the state that it works out for
// each row, together with the event's red dot. Most of these events show a dot while a row can be
// claimed and lose it when the claim leaves nothing open.
class OperateActivityModelTest : public support::InGame {
protected:
    static OperateActivityModel& model() { return OperateActivityCtrl::instance->getModel(); }
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    // Gives a reference into the model's own rows, so a check reads the state after the latest
    // change. The event's rows must have been set before, as the result of getActCfgData is used
    // unchecked.
    static const OperateRow& rowOf(uint32_t actId, uint32_t lib) {
        for (const OperateRow& each : model().getActCfgData(actId)->libs)
            if (each.lib_id == lib) return each;
        // A mistyped lib ends the test with an exception instead of a reference to nothing.
        throw std::out_of_range("no such row");
    }
};

TEST_F(OperateActivityModelTest, TheFirstEntryOfAnIdDecidesAndAnEventEndsAtItsEndTime) {
    model().setOpenUpData({{.id = 7, .start_time = 10, .end_time = now()}});
    // Id 7 is already known, so its second entry changes nothing: the start stays 10 and the end
    // stays now. Id 8 is new and is added with one second to run.
    model().addOpenUpData({{.id = 7, .start_time = 20, .end_time = now() + 100}, {.id = 8, .end_time = now() + 1}});
    EXPECT_EQ(model().getActStartTime(7), 10);
    EXPECT_FALSE(model().getActOpenState(7)) << "ends when its end time is the server's time";
    EXPECT_TRUE(model().getActOpenState(8));
    // An unknown id reads as end time 0, no time data and not open.
    EXPECT_EQ(model().getActEndTime(9), 0);
    EXPECT_FALSE(model().getOpenAcTimeData(9));
    EXPECT_FALSE(model().getActOpenState(9));
}

TEST_F(OperateActivityModelTest, RowLiteralsAreReadAsDataAndWhatIsNoLiteralMakesTheRowUnclaimable) {
    model().setActCfgData(
        kOperateActivityModelLoginGift,
        proto::U30851{.act_id = kOperateActivityModelLoginGift,
                      .libs = {operateActivityModelRow(1, "1", "6"), operateActivityModelRow(2, "os.exit()", "6"),
                               operateActivityModelRow(3, "", "print(1)"), operateActivityModelRow(4, "1", "{6}")}});
    // A call such as os.exit() is not a literal, so it is not run and the type counts as absent.
    // Row 3 shows the same for a value that is no literal: it leaves the row without a type as
    // well.
    EXPECT_TRUE(rowOf(kOperateActivityModelLoginGift, 2).type.isAbsent());
    EXPECT_TRUE(rowOf(kOperateActivityModelLoginGift, 3).type.isAbsent());
    // Meets row 1 exactly. Row 4 has the same type, but its value is a table and not an amount.
    model().setLoginGiftData({.id = kOperateActivityModelLoginGift, .list = {{.type = 1, .value = 6}}});
    EXPECT_TRUE(model().getRedPointData(kOperateActivityModelLoginGift)) << "row 1: recharged 6 of 6";
    model().setLoginGiftStatus(kOperateActivityModelLoginGift, {.id = kOperateActivityModelLoginGift, .lib = 1});
    EXPECT_TRUE(model().checkLoginGiftGetStatus(kOperateActivityModelLoginGift, 1));
    // One other claimable row would keep the dot lit, so its going out covers rows 2 to 4
    // together.
    EXPECT_FALSE(model().getRedPointData(kOperateActivityModelLoginGift)) << "no other row reads as a recharge target";
}

TEST_F(OperateActivityModelTest, ARechargeGiftRowIsClaimableWhileTheAmountCoversAnotherClaimWithinItsAllowance) {
    model().setActCfgData(kOperateActivityModelRechargeGift,
                          proto::U30851{.act_id = kOperateActivityModelRechargeGift,
                                        .libs = {operateActivityModelRow(11, "3", "100", "{{4000011,1,2}}"),
                                                 operateActivityModelRow(12, "3", "0", "{{3010003,0,5},{26,1,1}}")}});
    // The last row's items stand for the gift; a row of no amount per claim is never claimable.
    ASSERT_NE(model().getRechargeGiftItemData(kOperateActivityModelRechargeGift), nullptr);
    EXPECT_EQ(model().getRechargeGiftItemData(kOperateActivityModelRechargeGift)->size(), 2u);
    // The base amount comes from row 11; the zero of row 12, though later, does not replace it.
    EXPECT_EQ(model().getBaseNum(kOperateActivityModelRechargeGift), 100);
    struct Case {
        uint32_t charge;
        uint32_t made;
        bool claimable;
    };
    // The next claim needs (made + 1) * 100. With 250, a second claim needs 200 and is open, while
    // a third needs 300 and is not. With 300 and three made, a fourth needs 400, and 99 does not
    // reach the first 100.
    for (const Case c : {Case{250, 1, true}, Case{250, 2, false}, Case{300, 3, false}, Case{99, 0, false}}) {
        // Two entries make up the state: the one without a type holds the amount recharged, and
        // the one of type 3, like the rows, holds the claims made.
        model().setRechargeGiftServerData(
            {.id = kOperateActivityModelRechargeGift,
             .list = {{.value = c.charge, .day = 1}, {.type = 3, .value = c.made, .day = 0}}});
        const std::vector<uint32_t>* claimable = model().getRechargeAwardData(kOperateActivityModelRechargeGift);
        ASSERT_NE(claimable, nullptr);
        EXPECT_EQ(!claimable->empty(), c.claimable) << c.charge << " made " << c.made;
        // The dot and the list of claimable rows must agree in every case.
        EXPECT_EQ(model().getRedPointData(kOperateActivityModelRechargeGift), c.claimable);
        EXPECT_EQ(model().getRechargeGiftServerData(kOperateActivityModelRechargeGift)->getNum, c.made);
    }
}

TEST_F(OperateActivityModelTest, ATimedBagSellsOutAtItsLimitAndOneWithoutLimitNever) {
    // Enough for the bags at 50 but not for the one at 500.
    setAttr("assets_gold", 100);
    // The value is the number of purchases allowed: 5 for bag 1, no limit for bag 2, whose value
    // is 0, and 2 for bag 3.
    model().setActCfgData(
        kTimedBag, proto::U30855{.act_id = kTimedBag,
                                 .libs = {{.lib_id = 1, .value = "5", .loss = {{.base_id = 1, .quantity = 50}}},
                                          {.lib_id = 2, .value = "0", .loss = {{.base_id = 1, .quantity = 50}}},
                                          {.lib_id = 3, .value = "2", .loss = {{.base_id = 1, .quantity = 500}}}}});
    // Bag 1 has reached its 5 and is sold out. Bag 2 has been bought 9 times and can still be
    // bought.
    model().setTimedBagData({.id = kTimedBag, .his = {{.lib = 1, .count = 5}, {.lib = 2, .count = 9}}});
    EXPECT_TRUE(rowOf(kTimedBag, 1).his);
    EXPECT_FALSE(rowOf(kTimedBag, 1).canGet);
    EXPECT_FALSE(rowOf(kTimedBag, 2).his);
    EXPECT_TRUE(rowOf(kTimedBag, 2).canGet);
    EXPECT_FALSE(rowOf(kTimedBag, 3).canGet) << "dearer than the gold held";
    // Each result takes one from what is left of bag 3, from 2 to 1 to 0, and at 0 the bag is
    // marked sold out.
    model().getTimeBagAwardResult(kTimedBag, {.id = kTimedBag, .lib = 3});
    model().getTimeBagAwardResult(kTimedBag, {.id = kTimedBag, .lib = 3});
    EXPECT_EQ(rowOf(kTimedBag, 3).num, 0);
    EXPECT_TRUE(rowOf(kTimedBag, 3).his);
}

TEST_F(OperateActivityModelTest, ATaskGiftOfAKindAndADayTakesItsProgressOnlyFromThatDaysEntry) {
    // Row 1 asks for kind 24 on day 2 and needs 100. Row 2 names only kind 7, without a day, and
    // needs 3.
    model().setActCfgData(kTaskGift, proto::U30851{.act_id = kTaskGift,
                                                   .libs = {operateActivityModelRow(1, "{24, 2}", "100"),
                                                            operateActivityModelRow(2, "7", "3")}});
    model().setTaskGiftServerData(0, {.id = kTaskGift,
                                      .list = {{.type = 24, .value = 100, .day = 1},
                                               {.type = 24, .value = 40, .day = 2},
                                               {.type = 7, .value = 3, .day = 9}}});
    // Day 1 has the full 100, but only day 2's 40 counts for this row. Taking the first entry of
    // the kind would make it claimable by mistake.
    EXPECT_EQ(model().getCfgTypeByValue(kTaskGift, rowOf(kTaskGift, 1).type), 40);
    EXPECT_FALSE(rowOf(kTaskGift, 1).canGet);
    EXPECT_TRUE(rowOf(kTaskGift, 2).canGet);
    model().getTaskGiftAwardResult(kTaskGift, {.id = kTaskGift, .lib = 2});
    EXPECT_TRUE(rowOf(kTaskGift, 2).his);
    // Row 2 is taken and row 1 stands at 40 of 100, so nothing is open.
    EXPECT_FALSE(model().getRedPointData(kTaskGift));
}

TEST_F(OperateActivityModelTest, TheDotsOfAGroupFoldIntoOneAndGroupsWithoutFlagsStayQuiet) {
    sys::Scope scope;
    std::vector<std::pair<int, bool>> fired;
    scope.listen(MainEvent::SYNC_OPERATE_ICON_RED, [&](int group, bool show) { fired.emplace_back(group, show); });
    // Two events share group 3. Group 5 has an event with a description, but that event is given
    // no flag below.
    for (const auto& [actId, group] : {std::pair{kOperateActivityModelLoginGift, 3},
                                       {kTaskGift, 3},
                                       {kTimedBag, 4},
                                       {kOperateActivityModelPoints, 5}})
        model().setCfgData({.act_id = actId, .group = static_cast<uint8_t>(group)});
    model().setRedPointData(kOperateActivityModelLoginGift, false);
    model().setRedPointData(kTaskGift, true);
    model().setRedPointData(kTimedBag, false);
    model().setRedPointData(kGroupBuy, true);  // no description: in no group
    model().checkOpenAcPanelRedPoint();
    // Group 3 is lit because one of its two flags is set. Group 4 has a flag that is false and is
    // still reported, so that a lit dot can go out. Group 5 is not reported. Exactly two events
    // also means that setting a flag fires nothing by itself.
    EXPECT_THAT(fired, ElementsAre(Pair(3, true), Pair(4, false)));
}

TEST_F(OperateActivityModelTest, OneClaimOfAPalaceLordEventClosesItsOtherRows) {
    // The player's guild differs from the event's; rows of type 3 are open to such a player who
    // took part.
    setAttr("guild_id", Int64{1, 5});
    model().setXianGongData({.id = kPalace,
                             .guild_id = {1, 9},
                             .list = {{.lib = 1, .type = 3, .is_attend = 1},
                                      {.lib = 2, .type = 3, .is_attend = 1},
                                      {.lib = 3, .type = 3, .is_attend = 0},
                                      {.lib = 4, .type = 9, .is_attend = 1}}});
    // The states here are 0 for claimable, 1 for closed and 2 for claimed.
    EXPECT_EQ(model().checkXianGongStatus(kPalace, 1), 0);
    EXPECT_EQ(model().checkXianGongStatus(kPalace, 3), 1) << "did not take part";
    EXPECT_EQ(model().checkXianGongStatus(kPalace, 4), 1) << "a kind that the event does not know";
    EXPECT_TRUE(model().getRedPointData(kPalace));
    // Lib 2 becomes claimed and lib 1, claimable until now, closes with it, which leaves no row
    // open and puts the dot out.
    model().setXianGongHis(kPalace, {.id = kPalace, .lib = 2});
    EXPECT_EQ(model().checkXianGongStatus(kPalace, 2), 2);
    EXPECT_EQ(model().checkXianGongStatus(kPalace, 1), 1);
    EXPECT_FALSE(model().getRedPointData(kPalace));
}

TEST_F(OperateActivityModelTest, APalaceMembersRowThatSharesItsLibWithTheChiefsRowIsJudgedOnce) {
    // Now the player belongs to the event's own guild, and the rows are of types 2 and 1 instead
    // of 3.
    setAttr("guild_id", Int64{1, 9});
    // Both rows have lib 1, and only the one of type 1 is already taken. Had that mark been
    // applied to the lib as a whole, the open row would be lost.
    model().setXianGongData(
        {.id = kPalace, .guild_id = {1, 9}, .list = {{.lib = 1, .type = 2}, {.lib = 1, .type = 1, .is_already = 1}}});
    EXPECT_EQ(model().checkXianGongStatus(kPalace, 1), 0) << "its chief's row is closed, so the members' is open";
    // Asked by type and not by lib, the same number 1 means the row that is taken, hence closed.
    EXPECT_EQ(model().getXianGongTypeStatus(kPalace, 1), 1);
    EXPECT_TRUE(model().getRedPointData(kPalace));
}

TEST_F(OperateActivityModelTest, AGuildTargetCountingNothingIsClosedEvenWhenClaimed) {
    setAttr("guild_id", Int64{1, 5});
    model().setActCfgData(kGuildTargets,
                          proto::U30851{.act_id = kGuildTargets, .libs = {operateActivityModelRow(1, "3", "{10}")}});
    model().setGuildData(
        {.act_id = kGuildTargets, .list = {{.id = 1, .type = 3, .num = 0, .is_alredy = 1}}, .his = {{.lib = 1}}});
    // The row is marked as taken and its lib is among the claims, yet a count of 0 decides first
    // and gives closed.
    EXPECT_EQ(model().checkGuildStaus(kGuildTargets, 1), 1);
    // Only the count differs from before, 4 instead of 0, and now the claim shows as state 2.
    model().setGuildData(
        {.act_id = kGuildTargets, .list = {{.id = 1, .type = 3, .num = 4, .is_alredy = 1}}, .his = {{.lib = 1}}});
    EXPECT_EQ(model().checkGuildStaus(kGuildTargets, 1), 2);
}

TEST_F(OperateActivityModelTest, APointsTierIsClaimableFromItsPointsUntilClaimed) {
    // The tiers lie on both sides of the player's 50 points: the first needs exactly 50, the
    // second one more.
    model().setIntegralCfg(
        {.act_id = kOperateActivityModelPoints, .gain_list = {{.id = 1, .jifen = 50}, {.id = 2, .jifen = 51}}});
    model().setIntegralData(
        {.id = kOperateActivityModelPoints, .list = {{.type = 4, .value = 80}, {.type = 0, .value = 50}}});
    // The points are the entry of type 0. Were the 80 of type 4 taken instead, both tiers would be
    // claimable.
    EXPECT_EQ(model().getCurIntegral(kOperateActivityModelPoints), 50);
    EXPECT_EQ(model().checkIntegralStatus(kOperateActivityModelPoints, 1), 0);
    EXPECT_EQ(model().checkIntegralStatus(kOperateActivityModelPoints, 2), 1);
    EXPECT_TRUE(model().getRedPointData(kOperateActivityModelPoints));
    model().setIntegralResult({.act_id = kOperateActivityModelPoints, .id = 1});
    EXPECT_EQ(model().checkIntegralStatus(kOperateActivityModelPoints, 1), 2);
    // Tier 1 is claimed and tier 2 is still a point short, so no tier keeps the dot lit.
    EXPECT_FALSE(model().getRedPointData(kOperateActivityModelPoints));
}

TEST_F(OperateActivityModelTest, AGroupBuyMilestoneIsClaimableOnlyOnceItsPurchaseIsBought) {
    // Rows are grouped by type. The row with value 0 is the group's purchase, its description
    // giving the discount; the others are milestones, whose value is the number of buyers needed.
    model().setActCfgData(
        kGroupBuy,
        proto::U30851{.act_id = kGroupBuy,
                      .libs = {operateActivityModelRow(12, "1", "10"), operateActivityModelRow(11, "1", "0", "8"),
                               operateActivityModelRow(13, "1", "5"), operateActivityModelRow(21, "2", "0", "9")}});
    const auto* groups = model().getCrossTuanGouCfg(kGroupBuy);
    ASSERT_NE(groups, nullptr);
    const TuanGouGroup& first = groups->at(1);
    EXPECT_EQ(first.lib_id, 11u);
    EXPECT_EQ(first.discount, 8);
    ASSERT_EQ(first.gain.size(), 2u);
    // Row 13 needs 5 buyers and row 12 needs 10, so 13 leads although it was sent later.
    EXPECT_EQ(first.gain[0].lib_id, 13u) << "fewest buyers first";
    model().setServerData({.id = kGroupBuy, .list = {{.type = 1, .value = 6}}});
    // Six buyers are enough for row 13, but purchase 11 is not among the player's claims. In this
    // check 0 means not claimable and 1 claimable, unlike the palace, guild and points states
    // above.
    EXPECT_EQ(model().checkCrossTuanGouState(kGroupBuy, 13, 1, 11), 0);
    model().setServerData({.id = kGroupBuy, .list = {{.type = 1, .value = 6}}, .his = {{.lib = 11}}});
    // Works the event's flag out anew from the data just set, before the dot is read below.
    model().checkCrossTuanGouRed(kGroupBuy);
    EXPECT_EQ(model().checkCrossTuanGouState(kGroupBuy, 13, 1, 11), 1);
    EXPECT_EQ(model().checkCrossTuanGouState(kGroupBuy, 12, 1, 11), 0) << "10 buyers needed";
    EXPECT_TRUE(model().getRedPointData(kGroupBuy));
}

}  // namespace
}  // namespace game
