/*
 * Checks when the controller raises or clears the red dots of a line: advancing, skills,
 * equipment, feeding, amber, and the dot for the line as a whole. Server messages set up the bag,
 * the worn pieces, the skills and the step, and report() then asks for a check. The listeners
 * store the latest value fired for each line, so a test reads the maps after the last message.
 * Some tests leave out report() to show that a message brings the check by itself.
 */
#include "data/cfg/BagConst.h"
#include "data/cfg/GrownGodData.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_115.h"
#include "game/base/Hud.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "support/InGame.h"
#include "support/Items.h"

namespace game {
namespace {

using support::bagOf;
using support::itemEntry;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kExteriorRedPointMount = 1;
constexpr int kExteriorRedPointWeapon = 2;
constexpr int kPetOrnament = 6;  ///< Opens at level 350.
constexpr int kExteriorRedPointDmg = 4;
constexpr int kExteriorRedPointWeaponPill = 4110301;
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
    // Boots and enters the world itself, to set the role's level: 200 is below the 350 of the pet
    // ornament. The listeners are added only afterwards, so the maps start empty whatever entering
    // the world has fired, and the sent messages are cleared so that later counts start at zero.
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
        // The step must be known before the check, since a line that was not reported fires
        // nothing.
        receive(proto::U11001{
            .type = proto::fit(line), .step = proto::fit(step), .zz_num = proto::fit(zz), .cz_num = proto::fit(cz)});
        ExteriorCtrl::instance->checkRedPoint(line);
    }

    sys::Scope scope;
    // Reading a line with [] adds a false or empty entry, so a test that must prove that nothing
    // was fired asks whether the whole map is empty.
    std::map<int, bool> advance, amber, anyDot;
    std::map<int, std::vector<int>> skills, equip;
    std::map<int, FeedingDots> feeding;
    // Keeps each hint in order instead of the latest by line, so a test can see it go from hidden
    // to shown.
    std::vector<bool> hints;
};

// Three reasons for silence: the ornament needs level 350, the mount waits for its task although
// its step is known, and the weapon is checked without any report.
TEST_F(AdvancementDots, ALineThatIsNotOpenOrNotReportedFiresNothing) {
    report(kPetOrnament, 3);
    report(kExteriorRedPointMount, 3);  // waits for a task
    ExteriorCtrl::instance->checkRedPoint(kExteriorRedPointWeapon);
    EXPECT_TRUE(advance.empty());
    EXPECT_TRUE(anyDot.empty());
    EXPECT_TRUE(hints.empty());
}

TEST_F(AdvancementDots, TheAdvanceDotNeedsTheCostAndABlessingThatDoesNotExpire) {
    report(kExteriorRedPointWeapon, 1);
    EXPECT_FALSE(advance[kExteriorRedPointWeapon]);
    EXPECT_FALSE(anyDot[kExteriorRedPointWeapon]);
    receive(bagOf({itemEntry(1, kExteriorRedPointWeaponPill, 30)}));
    report(kExteriorRedPointWeapon, 1);
    EXPECT_TRUE(advance[kExteriorRedPointWeapon]);
    EXPECT_TRUE(anyDot[kExteriorRedPointWeapon]);
    EXPECT_FALSE(hints.front());
    EXPECT_TRUE(hints.back());
    // The 30 pills are still in the bag; the expiring blessing alone takes the dot away.
    report(kExteriorRedPointWeapon, 6);  // its blessing expires
    EXPECT_FALSE(advance[kExteriorRedPointWeapon]);
}

TEST_F(AdvancementDots, ASlotIsDottedForTheFirstBetterPieceThatTheLineCanWear) {
    // Slot 1 wears a piece of 10 attack and slot 2 one without attributes, whose power is 0.
    receive(proto::U16019{kExteriorRedPointWeapon,
                          {worn(101, 8220101, 1, {rolled(kExteriorRedPointDmg, 10)}), worn(102, 8220102, 2)}});
    receive(bagOf({
        itemEntry(1, 8210101, 1, {rolled(kExteriorRedPointDmg, 500)}),  // the mount's
        itemEntry(2, 8220101, 1, {rolled(kExteriorRedPointDmg, 50)}),
        itemEntry(3, 8220102, 1, {rolled(kExteriorRedPointDmg, 1)}),
        itemEntry(4, 8220503, 1, {rolled(kExteriorRedPointDmg, 900)}),  // from step 5
    }));
    report(kExteriorRedPointWeapon, 1);
    // A slot with a worn piece to beat is coded as 10 plus its number, an empty one as the number
    // alone. Slot 1 gives 11, as 50 attack beats 10; slot 2 gives 2. The two strongest pieces in
    // the bag do not count: one belongs to the mount, the other needs step 5.
    EXPECT_THAT(equip[kExteriorRedPointWeapon], ElementsAre(11, 2))
        << "a worn piece of power 0 counts as an empty slot";
    // The bag still holds pieces that fit, so the empty result comes from the empty worn list.
    receive(proto::U16019{kExteriorRedPointWeapon, {}});
    report(kExteriorRedPointWeapon, 1);
    EXPECT_THAT(equip[kExteriorRedPointWeapon], IsEmpty()) << "only a line that wears something is compared";
}

TEST_F(AdvancementDots, SkillAndFeedingDotsNeedTheirItemsBelowTheTop) {
    receive(
        bagOf({itemEntry(1, kWeaponBook, 1), itemEntry(2, kWeaponGrowth, 2), itemEntry(3, kWeaponQualification, 5)}));
    // Ten qualification and three growth items are already used. The five qualification items in
    // the bag raise no dot at that count, while the two growth items are reported as a number.
    report(kExteriorRedPointWeapon, 3, 10, 3);
    EXPECT_THAT(skills[kExteriorRedPointWeapon], IsEmpty()) << "an unlearned skill";
    EXPECT_EQ(feeding[kExteriorRedPointWeapon].cz, 2);
    EXPECT_FALSE(feeding[kExteriorRedPointWeapon].zz) << "the qualification items are used up at this step";

    receive(proto::U11502{kWeaponSkill, 2});
    // With ten growth items used as well, neither kind has a dot, though the bag still holds both.
    report(kExteriorRedPointWeapon, 3, 10, 10);
    EXPECT_THAT(skills[kExteriorRedPointWeapon], ElementsAre(1));
    EXPECT_FALSE(feeding[kExteriorRedPointWeapon].any());
    // The book is still in the bag; level 12 leaves nothing for it to raise.
    receive(proto::U11502{kWeaponSkill, 12});
    report(kExteriorRedPointWeapon, 3);
    EXPECT_THAT(skills[kExteriorRedPointWeapon], IsEmpty()) << "at its top level";
}

TEST_F(AdvancementDots, TheAmberDotCountsTowardTheLineButNotTowardItsHint) {
    // The cost is read from the table, so the bag holds exactly what the first amber level takes.
    const config::ItemAmount cost = config::GrownGodData.DATA3.at("2_1").loss.at(0);
    receive(bagOf({itemEntry(1, cost.base_id, cost.num)}));
    report(kExteriorRedPointWeapon, 1);
    EXPECT_FALSE(amber[kExteriorRedPointWeapon]) << "amber opens at a later step";
    report(kExteriorRedPointWeapon, 2);
    EXPECT_TRUE(amber[kExteriorRedPointWeapon]);
    EXPECT_TRUE(anyDot[kExteriorRedPointWeapon]);
    EXPECT_FALSE(hints.back());
    // No report() follows: the level message itself has to clear the dot that was set before.
    receive(proto::U11026{.type = kExteriorRedPointWeapon, .lev = 1});
    EXPECT_FALSE(amber[kExteriorRedPointWeapon]) << "the next level costs more, and the level report checks again";
}

TEST_F(AdvancementDots, BagChangesOfItemsThatTheDotsCountCheckThemAgain) {
    report(kExteriorRedPointWeapon, 1);
    ASSERT_FALSE(advance[kExteriorRedPointWeapon]);
    // From here on the bag messages alone must move the dots, as report() is not called again.
    receive(
        proto::U16003{config::STORAGETYPE_BAG,
                      {itemEntry(1, kExteriorRedPointWeaponPill, 20), itemEntry(2, kExteriorRedPointWeaponPill, 20)}});
    EXPECT_TRUE(advance[kExteriorRedPointWeapon]) << "the pills arrived";

    receive(proto::U16019{kExteriorRedPointWeapon, {worn(101, 8220101, 1, {rolled(kExteriorRedPointDmg, 10)})}});
    receive(proto::U16003{config::STORAGETYPE_BAG, {itemEntry(4, 8220101, 1, {rolled(kExteriorRedPointDmg, 50)})}});
    EXPECT_THAT(equip[kExteriorRedPointWeapon], ElementsAre(11)) << "a better piece arrived";
    // Each pair names an entry and its base item. The better piece and both stacks of pills leave
    // in one message, so two kinds of dots have to clear from it.
    receive(proto::U16004{config::STORAGETYPE_BAG,
                          {{4, 8220101}, {1, kExteriorRedPointWeaponPill}, {2, kExteriorRedPointWeaponPill}}});
    EXPECT_THAT(equip[kExteriorRedPointWeapon], IsEmpty()) << "and went";
    EXPECT_FALSE(advance[kExteriorRedPointWeapon]);
}

TEST_F(AdvancementDots, EveryReportAsksForItsBlessingAndAStepUpIsAnnounced) {
    std::vector<int> rose;
    scope.listen(ExteriorEvent::ADVANCED_UI, [&](const proto::U11001& msg) { rose.push_back(msg.step); });
    // The first report has no earlier step to compare with and the second repeats it, so only the
    // 3 is a rise. All three still ask for the blessing.
    for (const int step : {2, 2, 3}) receive(proto::U11001{.type = kExteriorRedPointWeapon, .step = proto::fit(step)});
    EXPECT_EQ(peer().allSent<proto::P11020>().size(), 3u);
    EXPECT_THAT(rose, ElementsAre(3));
    EXPECT_EQ(ExteriorCtrl::instance->getGrownInfo(kExteriorRedPointWeapon)->step, 3);
    EXPECT_EQ(ExteriorCtrl::getSkin(kExteriorRedPointWeapon, 3), 3003);
    // A step outside the table yields 0 instead of a skin id.
    EXPECT_EQ(ExteriorCtrl::getSkin(kExteriorRedPointWeapon, 99), 0);
}

}  // namespace
}  // namespace game
