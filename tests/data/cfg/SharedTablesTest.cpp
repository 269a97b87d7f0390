/*
 * Checks the tables that several features share, in two ways. One test breaks a shipped file in an
 * overlay directory, one fault at a time, and expects loadAll to name the file and the place. The
 * others read the loaded global tables, either following references from table to table to prove
 * that the shipped data fits together, or comparing lookups such as heightOf and findHole with
 * known rows. The fixture loads the shipped tables before each test.
 */
#include <gmock/gmock.h>

#include "data/cfg/ActSrvData.h"
#include "data/cfg/AttrData.h"
#include "data/cfg/EqmData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/GuideData.h"
#include "data/cfg/ModelData.h"
#include "data/cfg/ModelHeightData.h"
#include "data/cfg/MountData.h"
#include "data/cfg/OutlookData.h"
#include "data/cfg/RoleLevData.h"
#include "data/cfg/TaskData.h"
#include "data/table/Table.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/ShippedTables.h"
#include "support/TempDir.h"

namespace config {
namespace {

class SharedTables : public testing::Test {
protected:
    void SetUp() override { support::loadShippedTables(); }
};

TEST_F(SharedTables, AnUpdateThatBreaksAReferenceIsRefusedAtItsPlace) {
    // Each case swaps one piece of a shipped file. Some faults show within a single row, such as a
    // key that differs from its id; others show only against another table, such as an EqmData key
    // that ItemData lacks. Putting "// " in place of "lock_time" turns the rest of that line into
    // a comment, so the constant goes missing while the file still parses.
    const struct {
        std::string table, from, to, error;
    } cases[] = {
        {"TaskData", "[4000011, 1, 6]", "[77, 1, 6]", R"(DATA1.10001.gains.2: "base_id" is 77)"},
        {"TitleData", R"("dmg": 720)", R"("dgm": 720)", R"(DATA1.20000.attr: "label" is dgm)"},
        {"LevStepData", "[1, 41]", "[1, 99999]", R"(DATA1.3.jump_id: "id" is 99999)"},
        {"FunOpenData", "10002}", "99999}", R"(DATA1.fun_open_weapon: "value" is 99999)"},
        {"ModelData", "[880, ", "[", R"(model.101_atk7_1: "delay" has 6 numbers for 7 frames)"},
        {"AttrData", R"("label": "hp_per")", R"("label": "hp")", R"(DATA1.3: the label "hp" is used twice)"},
        {"MiscData", R"("lock_time": )", "// ", "DATA1.lock_time: the constant is missing"},
        {"ItemData", R"("drop": 5000001)", R"("drop": 5000099)", R"(DATA1.5000001: "effect" is 5000099)"},
        {"EqmData", R"("8250104":)", R"("8250199":)", "DATA1.8250199: the key is not in ItemData.DATA1"},
        {"MapData", R"("1002": {"lev")", R"("1004": {"lev")", "smallMap.1004: the key is not in MapData.scene"},
        {"ItemData", R"("base_id": 3,)", R"("base_id": 33,)",
         R"(DATA1.3: the key does not match "base_id", which is 33)"},
        {"ModelHeightData", R"("101_die": {"id": 101)", R"("101_die": {"id": 102)",
         R"(height.101_die: the key does not match "id_act", which is 102_die)"},
    };
    for (const auto& fault : cases) {
        // A fresh directory for each case keeps the fault of one from showing up in the next.
        const support::TempDir store;
        engine::Files files(engine::findShippedRoot(), store.path());
        const std::string path = "src/data/cfg/" + fault.table + ".json";
        // The shipped file is read before the overlay is added. If the piece to replace is no
        // longer in it, the copy stays whole, loadAll does not throw and the case fails.
        engine::writeFileAtomically(store.path() / path, engine::replaceAll(*files.read(path), fault.from, fault.to));
        files.addOverlay(store.path());
        EXPECT_THAT([&] { loadAll(files); },
                    testing::ThrowsMessage<engine::Error>(testing::HasSubstr(path + ": " + fault.error)));
    }
}

TEST_F(SharedTables, TheMainStoryIsOneChainThatUnlocksEveryFunctionTiedToATask) {
    std::vector<int> chain;
    // previous is set inside the step expression, before id moves on, so the body sees the task it
    // came from. The first task must have prev_id 0, and a next_id of 0 ends the walk. A next_id
    // that led back into the chain would meet a prev_id that does not match, so the loop cannot
    // run forever.
    for (int id = 10001, previous = 0; id != 0; id = TaskData.DATA1.at(previous = id).next_id) {
        ASSERT_EQ(TaskData.DATA1.at(id).prev_id, previous);
        chain.push_back(id);
    }
    for (const auto& [atom, unlock] : FunOpenData.DATA1) {
        if (unlock.type != UnlockType::Task) continue;
        // A function tied to a task outside the main chain could stay locked for a player who
        // follows the story.
        EXPECT_THAT(chain, testing::Contains(unlock.value)) << atom;
    }
}

TEST_F(SharedTables, AnUnlockThatStartsTheTutorialOpensTheWindowOfTheFunctionItUnlocked) {
    // The tutorial's trigger and operation codes, and the kinds of jump that a window step names.
    constexpr int kOnUnlock = 5, kOpenWindow = 2, kTabJump = 1, kFunctionJump = 2;
    std::map<int, std::pair<std::string, std::string>> popUps;  // unlock id -> its condition key and its atom
    // DATA2 groups its rows by condition, while the tutorial names a bare unlock id, so the table
    // is turned round first.
    for (const auto& [condition, rows] : FunOpenData.DATA2) {
        for (const auto& [id, row] : rows) popUps[id] = {condition, row.atom};
    }
    int checked = 0;
    for (const GuideTrigger& entry : GuideData.trigger.at(kOnUnlock)) {
        const GuideStep& step = GuideData.guide.at(entry.id);
        if (step.operate != kOpenWindow) continue;
        const int unlockId = entry.trigger_obj.asInt();
        // This has to stop the test, because popUps[unlockId] below would quietly insert an empty
        // pair for an unknown id.
        ASSERT_TRUE(popUps.contains(unlockId)) << "step " << step.id << " waits for unlock " << unlockId;
        const auto jump = step.operate_obj.elements();
        const int kind = jump.at(0).asInt(), jumpId = jump.at(1).asInt();
        ASSERT_TRUE(kind == kTabJump || kind == kFunctionJump) << "step " << step.id;
        // The two tables have different row types; the cast gives both branches the common type
        // Unlock without copying a row. The atom is picked from the rows themselves in the same
        // way below.
        const Unlock& opens =
            kind == kTabJump ? static_cast<const Unlock&>(FunOpenData.DATA6.at(jumpId)) : FunOpenData.DATA3.at(jumpId);
        const std::string& atom =
            kind == kTabJump ? FunOpenData.DATA6.at(jumpId).atom : FunOpenData.DATA3.at(jumpId).atom;
        EXPECT_EQ(atom, popUps[unlockId].second) << "step " << step.id;
        // The condition key is the type number and the value joined by an underscore: type 2 with
        // value 30 gives "2_30". Equal keys mean that the window opens under the very condition
        // that fired the unlock.
        EXPECT_EQ(fmt::format("{}_{}", static_cast<int>(opens.type), opens.value), popUps[unlockId].first)
            << "step " << step.id << " opens a window that its unlock does not yet allow";
        ++checked;
    }
    // Without this the test would pass unnoticed if no trigger led to a window step any more.
    EXPECT_GT(checked, 0);
}

// The cell strikes the former price out beside the price: a gift struck out at 0 says nothing.
TEST_F(SharedTables, EveryFlashSaleGoodIsSoldBelowAFormerPriceInTheSameCurrency) {
    ASSERT_FALSE(ActSrvData.flashScale.empty());
    for (const FlashSaleOfferRow& offer : ActSrvData.flashScale) {
        SCOPED_TRACE(offer.id);
        // front() on an empty vector is undefined, so both lists are asserted before they are
        // read.
        ASSERT_FALSE(offer.loss.empty());
        ASSERT_FALSE(offer.before_price.empty());
        EXPECT_EQ(offer.before_price.front().base_id, offer.loss.front().base_id);
        EXPECT_GT(offer.before_price.front().num, offer.loss.front().num);
    }
}

TEST_F(SharedTables, AnAnimationPlaysItsListOrItsRangeWithOneDelayOrOneEach) {
    const auto steps = [](const char* key) { return ModelData.model.at(key).steps(); };
    EXPECT_EQ(steps("101_stand_2").back(), (FrameStep{108, 154}));
    EXPECT_EQ(steps("101_atk4_2").at(8), (FrameStep{324, 132}));
    // Frame 2001 comes straight after frame 0, so this animation plays a list and not a range, and
    // the delays 880 and 66 belong to one frame each.
    EXPECT_EQ(steps("101_atk7_2").at(0), (FrameStep{0, 880}));
    EXPECT_EQ(steps("101_atk7_2").at(1), (FrameStep{2001, 66}));
}

TEST_F(SharedTables, HeightsAndSeatsFallBackToTheIdleRow) {
    // The die row has its own height, 40; move falls back to the idle height, 175; id 0 gives 0
    // and no exception.
    EXPECT_EQ(ModelHeightData.heightOf(101, "die"), 40);
    EXPECT_EQ(ModelHeightData.heightOf(101, "move"), 175);
    EXPECT_EQ(ModelHeightData.heightOf(0, "idle"), 0);

    EXPECT_FALSE(MountData.findSeats(2001));
    const MountSeats* seats = MountData.findSeats(2020, "move");
    ASSERT_TRUE(seats);
    EXPECT_EQ(seats->offset(MountSeats::Rider::Passenger, true, true), (Point{-100, 160}));
    EXPECT_EQ(seats->offset(MountSeats::Rider::Driver, false, false), (Point{0, 145}));
}

TEST_F(SharedTables, LabelsRunesAndLevelsFindTheirRows) {
    EXPECT_EQ(AttrData.mapping.at("role_lev").number, 47);

    // A rune kind belongs to one slot of one hole: hole k takes 700 + k, 710 + k and 720 + k.
    const EqmHole* slot = EqmData.findHole(716);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->hole, 6);
    EXPECT_EQ(slot->runePosition(716), 2);
    EXPECT_EQ(slot->runePosition(706), 1);
    EXPECT_EQ(EqmData.findHole(106), slot);
    EXPECT_FALSE(EqmData.findHole(200));

    // A step spans a hundred levels and begins just after the round number: 101 to 200 are step 1,
    // so 100 is still step 0.
    for (const auto& [level, step] : {std::pair{100, 0}, {101, 1}, {200, 1}, {1100, 10}}) {
        EXPECT_EQ(RoleLevData.stepOf(level), step) << level;
    }
}

TEST_F(SharedTables, NoTwoAppearancesOfAGroupShareAName) {
    std::map<std::pair<int, std::string>, int> seen;
    for (const auto& [id, row] : OutlookData.DATA1) {
        // try_emplace keeps the id that came first, so a failure can name both. The group is part
        // of the key: the same name in two groups is allowed.
        const auto [first, isNew] = seen.try_emplace({row.group, row.samll_name}, id);
        EXPECT_TRUE(isNew) << row.samll_name << " names " << first->second << " and " << id;
    }
}

}  // namespace
}  // namespace config
