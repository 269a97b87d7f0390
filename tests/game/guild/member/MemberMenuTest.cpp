#include <gmock/gmock.h>

#include "game/guild/member/MemberMenu.h"

namespace game::member {
namespace {

proto::GuildMember memberMenuHolder(int job, int sex = 0) {
    return {.rid = Int64{1, static_cast<uint32_t>(job * 10 + sex)},
            .sex = static_cast<uint8_t>(sex),
            .job = static_cast<uint8_t>(job)};
}

TEST(MemberMenu, OnlyAnAppointingPostGetsTheFullMenuAndNeverOnTheChiefOrItself) {
    EXPECT_EQ(menuFor(true, false, false), Menu::Full);
    EXPECT_EQ(menuFor(true, true, false), Menu::Short);  // a deputy tapping the chief
    EXPECT_EQ(menuFor(false, false, false), Menu::Short);
    EXPECT_EQ(menuFor(true, false, true), Menu::None);
    EXPECT_EQ(menuFor(false, true, true), Menu::None);  // the chief's own row
}

TEST(MemberMenu, TheFullMenusButtonsFollowTheCapsThePostsAndTheBabysRule) {
    const config::GuildLevelRow caps{.deputy = 1, .elder = 3};
    const std::vector<proto::GuildMember> guild{memberMenuHolder(1), memberMenuHolder(2),    memberMenuHolder(3),
                                                memberMenuHolder(3), memberMenuHolder(5, 1), memberMenuHolder(4)};
    const PostCounts counts(guild);

    // The deputy's post is taken: no one else may be made deputy, and the deputy not again.
    EXPECT_FALSE(fullMenuButtons(memberMenuHolder(5), counts, &caps, true).deputy);
    EXPECT_FALSE(fullMenuButtons(memberMenuHolder(2), counts, &caps, true).deputy);
    // Two elders of three: room for one more, but not for an elder again.
    EXPECT_TRUE(fullMenuButtons(memberMenuHolder(5), counts, &caps, true).elder);
    EXPECT_FALSE(fullMenuButtons(memberMenuHolder(3), counts, &caps, true).elder);

    const FullMenuButtons ofMember = fullMenuButtons(memberMenuHolder(5, 1), counts, &caps, false);
    EXPECT_FALSE(ofMember.baby);  // only a member of sex 0
    EXPECT_FALSE(ofMember.member);
    EXPECT_TRUE(ofMember.expel);
    EXPECT_FALSE(ofMember.stepAside);  // only the chief hands the post over

    const FullMenuButtons ofElite = fullMenuButtons(memberMenuHolder(4), counts, &caps, true);
    EXPECT_TRUE(ofElite.baby);
    EXPECT_TRUE(ofElite.member);
    EXPECT_TRUE(ofElite.stepAside);

    // Once anyone holds the baby's post, no one else gets it.
    std::vector<proto::GuildMember> withBaby = guild;
    withBaby.push_back(memberMenuHolder(6));
    EXPECT_FALSE(fullMenuButtons(memberMenuHolder(4), PostCounts(withBaby), &caps, true).baby);
    EXPECT_TRUE(fullMenuButtons(memberMenuHolder(6), PostCounts(withBaby), &caps, true).member);

    // The chief can be neither expelled nor set back; a level without a row has room for no post.
    const FullMenuButtons ofChief = fullMenuButtons(memberMenuHolder(1), counts, &caps, true);
    EXPECT_FALSE(ofChief.expel);
    EXPECT_FALSE(ofChief.member);
    const FullMenuButtons noRow = fullMenuButtons(memberMenuHolder(5), PostCounts{}, nullptr, true);
    EXPECT_FALSE(noRow.deputy);
    EXPECT_FALSE(noRow.elder);
}

TEST(MemberMenu, TagsMapToTheirActions) {
    const std::vector<std::pair<int, MenuAction>> cases{
        {7, {MenuAction::Info}},       {8, {MenuAction::Friend}},     {0, {MenuAction::StepAside}},
        {-1, {MenuAction::StepAside}}, {1, {MenuAction::Appoint, 2}}, {2, {MenuAction::Appoint, 3}},
        {3, {MenuAction::Appoint, 6}}, {4, {MenuAction::Appoint, 5}}, {6, {MenuAction::Expel}},
    };
    for (const auto& [tag, action] : cases) EXPECT_EQ(actionOfTag(tag), action) << "tag " << tag;
}

TEST(MemberMenu, AMenuOpensBesideTheTouchAndWithinItsHeights) {
    const engine::Size full{212, 436};
    EXPECT_EQ(menuTop({300, 500}, full, Menu::Full), (engine::Vec2{406, 500}));
    // Near the right edge it opens to the left of the touch.
    EXPECT_EQ(menuTop({1100, 500}, full, Menu::Full), (engine::Vec2{994, 500}));
    // A touch low on the screen puts the full menu's top at 450, a high one at 650.
    EXPECT_EQ(menuTop({300, 120}, full, Menu::Full).y, 450);
    EXPECT_EQ(menuTop({300, 700}, full, Menu::Full).y, 650);
    EXPECT_EQ(menuTop({300, 120}, {212, 124}, Menu::Short).y, 250);
    EXPECT_EQ(menuTop({300, 700}, {212, 124}, Menu::Short).y, 700);
}

}  // namespace
}  // namespace game::member
