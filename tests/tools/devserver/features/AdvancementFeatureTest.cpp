/*
 * Drives the advancement lines, mostly the weapon's, through client messages and checks steps,
 * blessings, skills, worn pieces and the role's attack. The fixture brings a role to level 200,
 * puts items straight into its bag and clears the messages this causes, so that a test sees
 * replies to its own requests. To reach a step, tests first give enough pills and then repeat
 * advanceOnce. Attack is compared before and after a change, since the role has attack from other
 * sources too.
 */
#include "data/cfg/GrownLineData.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_115.h"
#include "data/proto/proto_160.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/TaskBook.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint8_t kWeapon = 2;
constexpr uint8_t kPetOrnament = 6;  ///< Opens at level 350.
constexpr int kWeaponPill = 4110301;
constexpr int kWeaponBook = 4110302;
constexpr int kWeaponGrowth = 4110304;
constexpr uint32_t kWeaponSkill = 3021;
constexpr uint8_t kMount = 1;
constexpr int kMountPill = 4110101;
constexpr int kMountTask = 10029;
constexpr int kWeaponTassel = 8220101;  ///< Worn from step 1; rolls its attack.

class ServerAdvancement : public WorldTest {
protected:
    // Level 200 opens the weapon line but not the pet ornament's. The records and skills pushed by
    // the level change are drained here; otherwise a later take could pick up one of them in place
    // of the reply it waits for.
    GameClient start() {
        GameClient ann = play("安");
        roles().setLevel(ann.session(), 200);
        ann.takeAll<U11001>();
        ann.takeAll<U11502>();
        return ann;
    }
    // Bypasses shops and drops, and drains the bag messages so that they don't mix with a test's
    // own.
    void give(GameClient& player, int baseId, int64_t count) {
        bag().give(player.session(), {{baseId, 1, count}});
        player.takeAll<U16003>();
        player.takeAll<U16002>();
    }
    /// Advances until the step rises, and gives the raised record.
    U11001 advanceOnce(GameClient& player) {
        for (int tries = 0; tries < 100; ++tries) {
            player.send(P11002{kWeapon});
            const std::vector<U11001> raised = player.takeAll<U11001>();
            // An advance that succeeds is answered with a U11021 whether or not the step rose. It
            // is taken in each try, so none is left queued for the test's own takes.
            player.take<U11021>();
            // The try that raises the step ends the loop, so one call climbs one step and leaves
            // the remaining pills in the bag.
            if (!raised.empty()) return raised.front();
        }
        ADD_FAILURE() << "the step never rose";
        return {};
    }
    BagFeature& bag() { return server().feature<BagFeature>(); }
    // Requests name an item by the id of the held entry, not by its base id. Gives the first
    // matching entry's id, or 0 if none is held.
    uint32_t copyOf(GameClient& player, int baseId) {
        // The base id is unsigned in the bag and signed in the tests; cmp_equal compares the
        // values without converting a negative one into a large number.
        for (const ItemEntry& held : player.session().state<Belongings>().bag) {
            if (std::cmp_equal(held.base_id, baseId)) return held.id;
        }
        return 0;
    }
    int64_t attack(GameClient& player) { return roles().get(player.session(), "dmg"); }
    // The attack that the configuration gives the weapon line at a step, read from the table so
    // that the expected gain follows the data.
    static int64_t weaponStepAttack(int step) {
        return config::findGrownLineParts("GWeaponData", "fc_type_weapon", "skill_grp_weapon")
            ->steps->at(step)
            .attr.valueOf("dmg");
    }
};

TEST_F(ServerAdvancement, AdvancesPayTheStepsItemAndFillTheBlessingUntilTheStepRises) {
    GameClient ann = start();
    ann.send(P11000{kWeapon});
    EXPECT_EQ(ann.take<U11001>().step, 1);

    ann.send(P11002{kWeapon});
    EXPECT_EQ(ann.take<U11021>().lucky, 0u) << "no pills: the blessing stays";
    // The refusal may come as either of two message types, but just one message is expected.
    EXPECT_EQ(ann.takeAll<U10005>().size() + ann.takeAll<U10004>().size(), 1u);

    give(ann, kWeaponPill, 500);
    ann.send(P11002{kWeapon});
    const U11021 blessing = ann.take<U11021>();
    EXPECT_GT(blessing.lucky, 0u);
    EXPECT_EQ(blessing.e_sec, 0u) << "step 1 keeps what it collects";
    // One advance at step 1 costs five pills: 500 - 5 = 495.
    EXPECT_EQ(bag().count(ann.session(), kWeaponPill), 495);

    const U11001 raised = advanceOnce(ann);
    EXPECT_EQ(raised.step, 2);
    EXPECT_EQ(raised.skin_id, 3002);
    ann.send(P11020{kWeapon});
    EXPECT_EQ(ann.take<U11021>().lucky, 0u) << "a new step starts its bar empty";
    EXPECT_GT(bag().count(ann.session(), 4110303), 0) << "the step's gain";
}

TEST_F(ServerAdvancement, ABlessingThatExpiresLapsesAtItsTime) {
    GameClient ann = start();
    give(ann, kWeaponPill, 5000);
    while (advanceOnce(ann).step < 6) {
    }
    // Read after step 6 is reached and before the next advance: the bar is empty then, so the
    // figure holds no blessing.
    const int64_t unblessed = attack(ann);
    ann.send(P11002{kWeapon});
    const U11021 blessing = ann.take<U11021>();
    ASSERT_GT(blessing.lucky, 0u);
    EXPECT_GT(blessing.e_sec, server().now());
    ASSERT_EQ(blessing.attrs.size(), 1u);
    EXPECT_EQ(attack(ann), unblessed + blessing.attrs[0].val) << "the blessing's attack counts while it lasts";
    // One second past the expiry, so that the result doesn't hang on how the exact moment is
    // treated.
    skip(blessing.e_sec - server().now() + 1);
    // Attack is read before P11020 goes out, which shows that the passing of time removes the
    // bonus and not the client's question.
    EXPECT_EQ(attack(ann), unblessed) << "and goes at its time, unasked";
    ann.send(P11020{kWeapon});
    const U11021 lapsed = ann.take<U11021>();
    EXPECT_EQ(lapsed.lucky, 0u);
    EXPECT_EQ(lapsed.e_sec, 0u);
}

TEST_F(ServerAdvancement, FeedingItemsGoInUpToWhatTheStepAllows) {
    GameClient ann = start();
    give(ann, kWeaponGrowth, 30);
    // The id is looked up once and used for both requests: the refused one leaves the stack in the
    // bag.
    const uint32_t copy = [&] {
        for (const ItemEntry& held : ann.session().state<Belongings>().bag) {
            if (held.base_id == kWeaponGrowth) return held.id;
        }
        return 0u;
    }();
    ann.send(P16011{copy, 5, kWeaponGrowth});
    EXPECT_TRUE(ann.takeAll<U11001>().empty()) << "step 1 takes no growth items";

    give(ann, kWeaponPill, 5000);
    while (advanceOnce(ann).step < 3) {
    }
    ann.send(P16011{copy, 25, kWeaponGrowth});
    EXPECT_EQ(ann.take<U11001>().cz_num, 10) << "step 3 takes ten";
    // Of the 25 offered ten go in, and the rest stay: 30 - 10 = 20. This also shows that the five
    // refused at step 1 were not spent.
    EXPECT_EQ(bag().count(ann.session(), kWeaponGrowth), 20);
}

TEST_F(ServerAdvancement, ALineOpensWithItsFunctionAndItsSkillsWithTheirSteps) {
    GameClient ann = start();
    give(ann, 4110701, 10);
    ann.send(P11002{kPetOrnament});
    EXPECT_TRUE(ann.takeAll<U11021>().empty()) << "the pet ornament opens at level 350";

    // The skill goes through three states: not active below step 3, active at level 1 but lacking
    // a book, and raised to level 2 once one is held.
    ann.send(P11007{kWeapon, kWeaponSkill});
    EXPECT_TRUE(ann.takeAll<U11008>().empty()) << "not active before step 3";
    give(ann, kWeaponPill, 5000);
    while (advanceOnce(ann).step < 3) {
    }
    // Activation pushes this message unasked. start() has drained the earlier ones, so this is the
    // skill's.
    EXPECT_EQ(ann.take<U11502>().lev, 1) << "step 3 activates it";
    ann.send(P11007{kWeapon, kWeaponSkill});
    EXPECT_TRUE(ann.takeAll<U11008>().empty()) << "no skill book";
    give(ann, kWeaponBook, 1);
    ann.send(P11007{kWeapon, kWeaponSkill});
    EXPECT_EQ(ann.take<U11008>().skill_id, kWeaponSkill);
    EXPECT_EQ(ann.take<U11502>().lev, 2);
}

TEST_F(ServerAdvancement, APieceIsWornOnlyOnceItsLineHasReachedItsStep) {
    constexpr int kFromStepFive = 8220501;
    GameClient ann = start();
    give(ann, kFromStepFive, 1);
    // Hides the fixture's copyOf and reads the found entry without a check, so the piece must be
    // in the bag. The count of 1 after the refusal establishes that for the second call.
    const auto copyOf = [&](int baseId) {
        const auto& held = ann.session().state<Belongings>().bag;
        return std::ranges::find(held, static_cast<uint32_t>(baseId), &ItemEntry::base_id)->id;
    };
    // P16011 is the general use request: the same message feeds growth items in another test and
    // here wears a piece.
    ann.send(P16011{copyOf(kFromStepFive), 1, kFromStepFive});
    EXPECT_TRUE(ann.takeAll<U16019>().empty());
    EXPECT_EQ(bag().count(ann.session(), kFromStepFive), 1);

    give(ann, kWeaponPill, 5000);
    while (advanceOnce(ann).step < 5) {
    }
    ann.send(P16011{copyOf(kFromStepFive), 1, kFromStepFive});
    EXPECT_EQ(ann.take<U16019>().items.at(0).base_id, static_cast<uint32_t>(kFromStepFive));
}

TEST_F(ServerAdvancement, TheGodBookNeedsItsStepAndItsPage) {
    GameClient ann = start();
    give(ann, 4000801, 3);
    // At step 1 nothing comes of the request, although the items are already in the bag.
    ann.send(P11024{kWeapon});
    EXPECT_TRUE(ann.takeAll<U11023>().empty()) << "the god-book waits for step 7";
    give(ann, kWeaponPill, 20000);
    while (advanceOnce(ann).step < 7) {
    }
    skip(86400);  // its first level waits for the second day
    ann.send(P11024{kWeapon});
    EXPECT_EQ(ann.take<U11023>().lev, 1);
    // P11022 reports the book without raising it, so the level is still 1.
    ann.send(P11022{kWeapon});
    EXPECT_EQ(ann.take<U11023>().lev, 1);
}

TEST_F(ServerAdvancement, TheMountLineWaitsForItsTask) {
    GameClient ann = start();
    give(ann, kMountPill, 10);
    ann.send(P11002{kMount});
    EXPECT_TRUE(ann.takeAll<U11021>().empty()) << "its task is not done";
    // The task is entered in the role's book directly, which spares playing it. Level and pills
    // are unchanged, so the task alone makes the difference between the two requests.
    ann.session().state<TaskBook>().finished.push_back(kMountTask);
    ann.send(P11002{kMount});
    EXPECT_EQ(ann.takeAll<U11021>().size(), 1u);
}

TEST_F(ServerAdvancement, ALinesStepAndWornPiecesAddToTheRolesAttributes) {
    GameClient ann = start();
    const int64_t atStepOne = attack(ann);
    give(ann, kWeaponPill, 5000);
    advanceOnce(ann);
    // The rise empties the blessing, so the two readings differ by the steps' attack alone,
    // whatever was collected on the way.
    EXPECT_EQ(attack(ann) - atStepOne, weaponStepAttack(2) - weaponStepAttack(1));
    const int64_t atStepTwo = attack(ann);

    give(ann, kWeaponTassel, 1);
    ann.send(P16011{copyOf(ann, kWeaponTassel), 1, kWeaponTassel});
    const U16019 worn = ann.take<U16019>();
    ASSERT_EQ(worn.items.size(), 1u);
    ASSERT_FALSE(worn.items[0].exattr.empty());
    EXPECT_EQ(attack(ann) - atStepTwo, worn.items[0].exattr[0].value) << "what the piece rolled, not its base";

    // Takes the piece off again by its position. Attack must fall back to the step's own value,
    // with nothing of the roll left behind.
    ann.send(P11011{kWeapon, proto::fit(worn.items[0].pos)});
    EXPECT_TRUE(ann.take<U16019>().items.empty());
    EXPECT_EQ(attack(ann), atStepTwo);
}

TEST_F(ServerAdvancement, ALineAddsNothingBeforeItOpens) {
    GameClient ann = start();
    const int64_t before = attack(ann);
    // The record is sent even for a line that is still closed at level 200, but asking for it must
    // not change attack.
    ann.send(P11000{kPetOrnament});
    ann.take<U11001>();
    EXPECT_EQ(attack(ann), before);
}

}  // namespace
}  // namespace devserver
