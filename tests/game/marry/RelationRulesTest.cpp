/*
 * Checks the rules for dates, amounts and pictures of a relation as plain functions from values to
 * values. The engine fixture is there for its clock, whose UTC offset decides how a moment is
 * written as a date.
 */
#include "game/marry/RelationRules.h"
#include "support/EngineTest.h"

namespace game::relation_rules {
namespace {

constexpr int64_t kDay = 86400;
/// 5 March 2026, 08:07:09 at UTC+8, the test clock's zone.
constexpr int64_t kWedding = 1'772'669'229;
/// 31 December 2026, 23:59:59 at UTC+8.
constexpr int64_t kYearsEnd = 1'798'732'799;

class RelationRules : public support::EngineTest {};

TEST_F(RelationRules, TheDayCountStartsAtOneAndTurnsAfterEachWholeDay) {
    const int64_t begin = 1'700'000'000;
    // The count is the elapsed time in days rounded up, and at least 1: ten whole days give 10,
    // one second more than a day gives 2.
    const std::pair<int64_t, int64_t> cases[] = {
        {begin, 1},             // begun this very second
        {begin + 1, 1},         // a second ago
        {begin + kDay, 1},      // exactly a day ago: still the first day
        {begin + kDay + 1, 2},  // a day and a second
        {begin + 10 * kDay, 10},
        {begin - 5 * kDay, 1},  // a start the server gives in the future
    };
    for (const auto& [now, days] : cases) EXPECT_EQ(relationDays(now, begin), days) << now - begin;
}

TEST_F(RelationRules, DatesAndTheCertificateNumberAreInTheDevicesTimeZone) {
    EXPECT_EQ(relationDate(kWedding), "2026-03-05");
    // Month 3, day 5, hour 8, minute 7 and second 9 follow the J unpadded.
    EXPECT_EQ(certificateNumber(kWedding), "J35879") << "no leading zeros, nothing between the numbers";
    EXPECT_EQ(relationDate(kYearsEnd), "2026-12-31");
    EXPECT_EQ(certificateNumber(kYearsEnd), "J1231235959");
    // Eight hours less moves 08:07:09 to 00:07:09 and 23:59:59 to 15:59:59; the dates stay, but
    // the hour in the numbers changes.
    clock().setUtcOffset(0);
    EXPECT_EQ(relationDate(kWedding), "2026-03-05");
    EXPECT_EQ(certificateNumber(kWedding), "J35079");
    EXPECT_EQ(relationDate(kYearsEnd), "2026-12-31");
    EXPECT_EQ(certificateNumber(kYearsEnd), "J1231155959");
}

TEST_F(RelationRules, TheConsultButtonOpensAtTheDivorceTime) {
    EXPECT_FALSE(canConsultDivorce(999, 1000));
    EXPECT_TRUE(canConsultDivorce(1000, 1000));
    EXPECT_TRUE(canConsultDivorce(1001, 1000));
}

TEST_F(RelationRules, AnOptionsAmountIsItsPlaceInTheListAndNoneBeyond) {
    const std::vector<int> costs{199, 399};
    // Options count from 1, so option 1 reads index 0. Option 0, an option past the end and an
    // empty list give 0 instead of reading outside the list.
    EXPECT_EQ(amountOfOption(costs, 1), 199);
    EXPECT_EQ(amountOfOption(costs, 2), 399);
    EXPECT_EQ(amountOfOption(costs, 0), 0);
    EXPECT_EQ(amountOfOption(costs, 3), 0);
    EXPECT_EQ(amountOfOption({}, 1), 0);
}

TEST_F(RelationRules, HalfACostInItsShortestDecimalForm) {
    // Odd costs keep their half: 99 becomes 49.5.
    const std::pair<int64_t, const char*> cases[] = {{520, "260"}, {99, "49.5"},     {1, "0.5"},
                                                     {0, "0"},     {5201, "2600.5"}, {1314, "657"}};
    for (const auto& [cost, half] : cases) EXPECT_EQ(halfCost(cost), half) << cost;
}

TEST_F(RelationRules, EachGradeHasItsPicturesAndAnyOtherTypeThoseOfTheFirst) {
    const std::tuple<int64_t, std::string_view, std::string_view> cases[] = {
        {1, "hunli_22.png", "hunli_21.png"}, {2, "hunli_19.png", "hunli_26.png"}, {3, "hunli_24.png", "hunli_28.png"},
        {0, "hunli_22.png", "hunli_21.png"}, {7, "hunli_22.png", "hunli_21.png"},
    };
    // Types 0 and 7 lie on either side of the known grades 1 to 3 and fall back to grade 1.
    for (const auto& [type, typeImage, titleImage] : cases) {
        EXPECT_EQ(gradeFrames(type).typeImage, typeImage) << type;
        EXPECT_EQ(gradeFrames(type).titleImage, titleImage) << type;
    }
}

}  // namespace
}  // namespace game::relation_rules
