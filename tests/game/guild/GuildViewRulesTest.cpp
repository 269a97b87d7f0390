/*
 * Checks two rules of the guild's information page without any window: which members fill the ten
 * post slots, and when the chief can be impeached. Both tests are tables of small member lists
 * built by holder, with the expected result beside each. A failing row is named by the text
 * streamed after its check.
 */
#include <gtest/gtest.h>

#include "game/guild/view/GuildViewRules.h"

namespace game {
namespace {

// A logout of 0 stands for a member who is online.
proto::GuildMember holder(std::string name, uint8_t job, uint32_t logout = 0) {
    return {.name = std::move(name), .job = job, .logout_ts = logout};
}

// Copies the slots into a vector so that a whole row compares, and prints on failure, as one
// value.
std::vector<std::string> filled(const std::vector<proto::GuildMember>& members) {
    const auto slots = postSlots(members);
    return {slots.begin(), slots.end()};
}

TEST(GuildPostSlots, EachPostStaysWithinItsOwnSlots) {
    const std::string _;
    struct Case {
        const char* what;
        std::vector<proto::GuildMember> members;
        std::vector<std::string> slots;
    };
    // Slot 0 belongs to job 1, slot 1 to job 2, slots 2 to 4 to job 3, 5 to 8 to job 4 and 9 to
    // job 6. Job 5 has no slot, and neither does an unknown job such as 9. Holders beyond a post's
    // slots are dropped in list order, so b2 gives way to b1.
    const Case cases[] = {
        {"the chief alone", {holder("甲", 1)}, {"甲", _, _, _, _, _, _, _, _, _}},
        {"no deputy, members hidden",
         {holder("甲", 1), holder("乙", 5), holder("丙", 3), holder("丁", 6)},
         {"甲", _, "丙", _, _, _, _, _, _, "丁"}},
        // Extra holders neither overwrite the next post's slots nor reach past the tenth.
        {"five elders",
         {holder("甲", 1), holder("e1", 3), holder("e2", 3), holder("e3", 3), holder("e4", 3), holder("e5", 3),
          holder("x1", 4)},
         {"甲", _, "e1", "e2", "e3", "x1", _, _, _, _}},
        {"six elites and a second baby",
         {holder("x1", 4), holder("x2", 4), holder("x3", 4), holder("x4", 4), holder("x5", 4), holder("x6", 4),
          holder("b1", 6), holder("b2", 6), holder("乙", 2)},
         {_, "乙", _, _, _, "x1", "x2", "x3", "x4", "b1"}},
        {"an unknown post", {holder("?", 9), holder("甲", 1)}, {"甲", _, _, _, _, _, _, _, _, _}},
    };
    for (const Case& test : cases) EXPECT_EQ(filled(test.members), test.slots) << test.what;
}

TEST(GuildImpeachment, OnlyAChiefGoneMoreThanThreeDaysAndNeverByTheChief) {
    constexpr int64_t now = 2'000'000'000;
    struct Case {
        int ownJob;
        uint32_t logout;
        bool shown;
    };
    // The limit is strict: an absence of exactly kImpeachAfter is refused and one second more is
    // accepted. The last row has that longer absence too, so only the player's own job 1 can
    // refuse it.
    const Case cases[] = {
        {2, static_cast<uint32_t>(now - kImpeachAfter - 1), true},
        {5, static_cast<uint32_t>(now - kImpeachAfter - 1), true},
        {2, static_cast<uint32_t>(now - kImpeachAfter), false},
        {2, 0, false},  // online
        {1, static_cast<uint32_t>(now - kImpeachAfter - 1), false},
    };
    for (const Case& test : cases) {
        // The chief stands second in the list, so the rule has to find him by job and not by
        // position.
        EXPECT_EQ(canImpeach(test.ownJob, {holder("乙", 5), holder("甲", 1, test.logout)}, now), test.shown)
            << "job " << test.ownJob << ", logged out at " << test.logout;
    }
    EXPECT_FALSE(canImpeach(2, {holder("乙", 5)}, now)) << "a member list without its chief";
}

}  // namespace
}  // namespace game
