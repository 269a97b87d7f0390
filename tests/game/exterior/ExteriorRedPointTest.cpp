#include "data/cfg/BagConst.h"
#include "data/cfg/GrownGodData.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_115.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/main/MainEvent.h"
#include "support/InGame.h"
#include "support/Items.h"

namespace game {
namespace {

using support::bagOf;
using support::itemEntry;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMount = 1;
constexpr int kWeapon = 2;
constexpr int kPetOrnament = 6;  ///< Opens at level 350.
constexpr int kDmg = 4;
constexpr int kWeaponPill = 4110301;
constexpr int kWeaponBook = 4110302;
constexpr int kWeaponQualification = 4110303;
constexpr int kWeaponGrowth = 4110304;
constexpr int kWeaponSkill = 3021;

/// Worn in its slot of the line.
proto::ItemEntry worn(int id, int baseId, int slot, std::vector<proto::ItemAttr> exattr = {}) {
    proto::ItemEntry piece = itemEntry(id, baseId, 1, std::move(exattr));
    piece.pos = proto::fit(slot);
    return piece;
}

proto::ItemAttr rolled(int number, int value) {
    return {config::EXATTR_EQUIP_ATTR, proto::fit(number), proto::fit(value)};
}

class AdvancementDots : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", 200}});
        peer().clearSent();
        scope.listen(ExteriorEvent::GROWN_BUTTON_RED_POINT, [this](int line, bool dot) { advance[line] = dot; });
        scope.listen(ExteriorEvent::SKILL_RED_POINT,
                     [this](int line, const std::vector<int>& groups) { skills[line] = groups; });
        scope.listen(ExteriorEvent::EQUIP_RED_POINT,
                     [this](int line, const std::vector<int>& codes) { equip[line] = codes; });
        scope.listen(ExteriorEvent::DAN_RED_POINT, [this](int line, const FeedingDots& dots) { feeding[line] = dots; });
        scope.listen(ExteriorEvent::AMBER_RED_POINT, [this](int line, bool dot) { amber[line] = dot; });
        scope.listen(MainEvent::EXTERIOR_RED_POINT, [this](int line, bool dot) { anyDot[line] = dot; });
        scope.listen(MainEvent::SET_STRONG_LIST, [this](const StrongEntry& entry) { hints.push_back(entry.showBtn); });
    }

    void report(int line, int step, int zz = 0, int cz = 0) {
        receive(proto::U11001{
            .type = proto::fit(line), .step = proto::fit(step), .zz_num = proto::fit(zz), .cz_num = proto::fit(cz)});
        ExteriorCtrl::instance->checkRedPoint(line);
    }

    sys::Scope scope;
    std::map<int, bool> advance, amber, anyDot;
    std::map<int, std::vector<int>> skills, equip;
    std::map<int, FeedingDots> feeding;
    std::vector<bool> hints;
};

TEST_F(AdvancementDots, ALineThatIsNotOpenOrNotReportedFiresNothing) {
    report(kPetOrnament, 3);
    report(kMount, 3);  // waits for a task
    ExteriorCtrl::instance->checkRedPoint(kWeapon);
    EXPECT_TRUE(advance.empty());
    EXPECT_TRUE(anyDot.empty());
    EXPECT_TRUE(hints.empty());
}

TEST_F(AdvancementDots, TheAdvanceDotNeedsTheCostAndABlessingThatDoesNotExpire) {
    report(kWeapon, 1);
    EXPECT_FALSE(advance[kWeapon]);
    EXPECT_FALSE(anyDot[kWeapon]);
    receive(bagOf({itemEntry(1, kWeaponPill, 30)}));
    report(kWeapon, 1);
    EXPECT_TRUE(advance[kWeapon]);
    EXPECT_TRUE(anyDot[kWeapon]);
    EXPECT_FALSE(hints.front());
    EXPECT_TRUE(hints.back());
    report(kWeapon, 6);  // its blessing expires
    EXPECT_FALSE(advance[kWeapon]);
}

TEST_F(AdvancementDots, ASlotIsDottedForTheFirstBetterPieceThatTheLineCanWear) {
    receive(proto::U16019{kWeapon, {worn(101, 8220101, 1, {rolled(kDmg, 10)}), worn(102, 8220102, 2)}});
    receive(bagOf({
        itemEntry(1, 8210101, 1, {rolled(kDmg, 500)}),  // the mount's
        itemEntry(2, 8220101, 1, {rolled(kDmg, 50)}), itemEntry(3, 8220102, 1, {rolled(kDmg, 1)}),
        itemEntry(4, 8220503, 1, {rolled(kDmg, 900)}),  // from step 5
    }));
    report(kWeapon, 1);
    EXPECT_THAT(equip[kWeapon], ElementsAre(11, 2)) << "a worn piece of power 0 counts as an empty slot";
    receive(proto::U16019{kWeapon, {}});
    report(kWeapon, 1);
    EXPECT_THAT(equip[kWeapon], IsEmpty()) << "only a line that wears something is compared";
}

TEST_F(AdvancementDots, SkillAndFeedingDotsNeedTheirItemsBelowTheTop) {
    receive(
        bagOf({itemEntry(1, kWeaponBook, 1), itemEntry(2, kWeaponGrowth, 2), itemEntry(3, kWeaponQualification, 5)}));
    report(kWeapon, 3, 10, 3);
    EXPECT_THAT(skills[kWeapon], IsEmpty()) << "an unlearned skill";
    EXPECT_EQ(feeding[kWeapon].cz, 2);
    EXPECT_FALSE(feeding[kWeapon].zz) << "the qualification items are used up at this step";

    receive(proto::U11502{kWeaponSkill, 2});
    report(kWeapon, 3, 10, 10);
    EXPECT_THAT(skills[kWeapon], ElementsAre(1));
    EXPECT_FALSE(feeding[kWeapon].any());
    receive(proto::U11502{kWeaponSkill, 12});
    report(kWeapon, 3);
    EXPECT_THAT(skills[kWeapon], IsEmpty()) << "at its top level";
}

TEST_F(AdvancementDots, TheAmberDotCountsTowardTheLineButNotTowardItsHint) {
    const config::ItemAmount cost = config::GrownGodData.DATA3.at("2_1").loss.at(0);
    receive(bagOf({itemEntry(1, cost.base_id, cost.num)}));
    report(kWeapon, 1);
    EXPECT_FALSE(amber[kWeapon]) << "amber opens at a later step";
    report(kWeapon, 2);
    EXPECT_TRUE(amber[kWeapon]);
    EXPECT_TRUE(anyDot[kWeapon]);
    EXPECT_FALSE(hints.back());
    receive(proto::U11026{.type = kWeapon, .lev = 1});
    EXPECT_FALSE(amber[kWeapon]) << "the next level costs more, and the level report checks again";
}

TEST_F(AdvancementDots, BagChangesOfItemsThatTheDotsCountCheckThemAgain) {
    report(kWeapon, 1);
    ASSERT_FALSE(advance[kWeapon]);
    receive(proto::U16003{config::STORAGETYPE_BAG, {itemEntry(1, kWeaponPill, 20), itemEntry(2, kWeaponPill, 20)}});
    EXPECT_TRUE(advance[kWeapon]) << "the pills arrived";

    receive(proto::U16019{kWeapon, {worn(101, 8220101, 1, {rolled(kDmg, 10)})}});
    receive(proto::U16003{config::STORAGETYPE_BAG, {itemEntry(4, 8220101, 1, {rolled(kDmg, 50)})}});
    EXPECT_THAT(equip[kWeapon], ElementsAre(11)) << "a better piece arrived";
    receive(proto::U16004{config::STORAGETYPE_BAG, {{4, 8220101}, {1, kWeaponPill}, {2, kWeaponPill}}});
    EXPECT_THAT(equip[kWeapon], IsEmpty()) << "and went";
    EXPECT_FALSE(advance[kWeapon]);
}

TEST_F(AdvancementDots, EveryReportAsksForItsBlessingAndAStepUpIsAnnounced) {
    std::vector<int> rose;
    scope.listen(ExteriorEvent::ADVANCED_UI, [&](const proto::U11001& msg) { rose.push_back(msg.step); });
    for (const int step : {2, 2, 3}) receive(proto::U11001{.type = kWeapon, .step = proto::fit(step)});
    EXPECT_EQ(peer().allSent<proto::P11020>().size(), 3u);
    EXPECT_THAT(rose, ElementsAre(3));
    EXPECT_EQ(ExteriorCtrl::instance->getGrownInfo(kWeapon)->step, 3);
    EXPECT_EQ(ExteriorCtrl::getSkin(kWeapon, 3), 3003);
    EXPECT_EQ(ExteriorCtrl::getSkin(kWeapon, 99), 0);
}

}  // namespace
}  // namespace game
