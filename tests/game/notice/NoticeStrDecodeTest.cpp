/*
 * Tests how notice texts become markup. strDecode handles texts from the server, filling templates
 * and building links; decodePlayerText handles what a player wrote and turns nothing but faces
 * into markup; readComposed splits a notice into its channels and content. Most tests run a table
 * of inputs with the exact output expected and name the input when one fails.
 */
#include <gmock/gmock.h>

#include "data/cfg/ChatData.h"
#include "data/cfg/MapData.h"
#include "game/notice/NoticeStrDecode.h"
#include "support/ShippedTables.h"
#include "util/ColorTools.h"

namespace game {
namespace {

using NoticeStrDecode::readComposed;
using NoticeStrDecode::strDecode;
using testing::ElementsAre;
using testing::HasSubstr;

// Decoding looks up item names, templates and places in the tables, so they are loaded before each
// test.
class NoticeDecoding : public testing::Test {
    void SetUp() override { support::loadShippedTables(); }
};

// Builds the expected link; the colour comes from the item's quality.
std::string itemLink(int quality, std::string_view url, std::string_view text) {
    return fmt::format("<font color='{}' url={}>{}</font>", util::ColorTools::GetColorByQuantity(quality), url, text);
}

// Where a text has ~s slots, tokens fill them from left to right; without slots they stand where
// they were written. A token that yields nothing still uses up its slot: {handle,8} leaves the
// first of three empty, so the others get "a" and "2".
TEST_F(NoticeDecoding, TokensFillSlotsInOrder) {
    const std::pair<std::string, std::string> cases[] = {
        {"a.b|c", "a.b.c"},
        {"~s and {} and {open", "~s and {} and {open"},
        {"x{str,a.b}y{num,3}", "xa.by3"},
        {"~s得~s。{str,甲}{num,2}", "甲得2。"},
        {"{str,a,b}{str,[1,2]}", "a[1;2]"},
        {"dropped{mail,2}dropped{str,甲}{str,surplus}", "甲，欢迎来到青丘！一点薄礼，愿你仙途顺遂。"},
        {"{notice,7}", "使用失败"},
        {"a{notice,9999}b{notice}c{mail,x}{what,1}", "abc"},
        {"~s/~s/~s{handle,8}{str,a}{num,2}", "/a/2"},
        {"{handle,999}{open,999}{item_show,1,999}{mappos,s,999,1,1}{mappos,s,1001,x}{fi,999}", "[999]"},
        {"{open,3}", "敬请期待"},
    };
    for (const auto& [text, markup] : cases) EXPECT_EQ(strDecode(text).markup, markup) << text;
    // A link whose target does not exist must not raise the url flag either.
    EXPECT_FALSE(strDecode("{str,a}{open,999}").hasUrl);
}

TEST_F(NoticeDecoding, LinksCarryTheirArguments) {
    // The market link takes the tokens behind it as its own arguments, so 123 and 2 end up in its
    // url and the single slot receives the whole link. In the role case the name is escaped, so a
    // tag in it shows as text.
    const std::pair<std::string, std::string> cases[] = {
        {"{item,[10001,0,5][1001001,0,3][999,0,1][1,0,1]}",
         itemLink(3, "item,10001,5", "[传音号角] x 5") + itemLink(1, "item,1001001,0", "，[青竹剑]")},
        {"a{notice,notice_gain_notice}b{item,[1,0,2]}", "获得" + itemLink(5, "item,1,2", "[元宝] x 2")},
        {"~s!{handle,3}{str,123}{num,2}",
         "<font underline=true color='#ffffff' url=handle,handle_market,123,2>前往购买</font>!"},
        {"{open,2}", "<font underline=true color='#ffffff' url=open,open_escort,2,2241>前往护送</font>"},
        {"{role,1,2,<br>}", "<font color='#fff94a'>&lt;br&gt;</font>"},
    };
    for (const auto& [text, markup] : cases) {
        EXPECT_EQ(strDecode(text).markup, markup) << text;
        // Holds for the role case too, although its markup carries no url.
        EXPECT_TRUE(strDecode(text).hasUrl) << text;
    }
    EXPECT_THAT(strDecode("{item_show,77,10001}").markup, HasSubstr("url=item_show,77>[传音号角]<"));
}

TEST_F(NoticeDecoding, APlaceIsNamedAfterItsBossWhereItHasOne) {
    auto& scene = config::edit(config::MapData).scene[1001];
    scene.name = "某地";
    // The boss id is read together with the scene type: 1_1 names a different boss under types 15,
    // 16 and 19. Type 1 ignores it, and an id without a boss, such as 9_9, falls back to the name
    // of the scene.
    const std::tuple<int, std::string, std::string> cases[] = {
        {1, "1_1", "某地"},           {7, "1", "世界首领·腾蛇（三转）"}, {15, "1_1", "秘境·一转黑煞"},
        {16, "1_1", "魔境·一转血魔"}, {19, "1_1", "幻境·一转蜃妖"},      {15, "9_9", "某地"}};
    for (const auto& [type, boss, place] : cases) {
        scene.type = static_cast<config::SceneType>(type);
        // The pixel position 80, 81 becomes cell 2, 3, both in the link and in the visible label.
        EXPECT_THAT(strDecode("{mappos,s,1001,80,81," + boss + "}").markup,
                    HasSubstr(fmt::format("url=map,s,1001,2,3,{}>{} (2,3)<", boss, place)));
    }
}

TEST_F(NoticeDecoding, TheExtraTellsTheChatWhatTheLineHolds) {
    // Gives face 2 a fixed position, which returns below as "3" and "-4"; the "c" behind them is
    // the third argument of guild_red.
    config::edit(config::ChatData).DATA1[2].fix_pos = config::Point{3, -4};
    EXPECT_THAT(strDecode("{fi,1}").extra, ElementsAre());
    EXPECT_THAT(strDecode("{record,9}{guild_red,1}").extra, ElementsAre("record", "9"));
    // A position written after a record replaces it in the extra.
    EXPECT_THAT(strDecode("{record,9}{role_pos,s,1001,1,1}").extra, ElementsAre("mappos"));
    EXPECT_THAT(strDecode("{guild_red,a,b,c}{fi,2}").extra, ElementsAre("face_icon", "3", "-4", "c"));
}

TEST_F(NoticeDecoding, APlayersLineKeepsOnlyItsFaces) {
    const std::string face = strDecode("{fi,3}").markup;
    // Makes sure the expected face is a real animation before the cases below are built from it.
    ASSERT_THAT(face, HasSubstr("<animation"));
    const std::pair<std::string, std::string> cases[] = {
        {"慕容青丘", "慕容青丘"},
        {"1 < 2 & 3 > 2", "1 &lt; 2 &amp; 3 &gt; 2"},
        {"<font url=open,2>点我</font><br>", "&lt;font url=open,2&gt;点我&lt;/font&gt;&lt;br&gt;"},
        {"{role,1,2,x}{handle,3}{open,2}", "{role,1,2,x}{handle,3}{open,2}"},
        {"{notice,7}", "{notice,7}"},
        {"~s|{str,a}", "~s|{str,a}"},
        {"好{fi,3}!{fi,3}", "好" + face + "!" + face},
        {"{fi,}{fi,3a}{fi,{fi,3}}", "{fi,}{fi,3a}{fi," + face + "}"},
        {"{fi,999}", "[999]"},
    };
    // Tokens other than faces stay as typed and tags are escaped. In a nested face only the inner
    // one is decoded, and the outer braces remain as text.
    for (const auto& [text, markup] : cases) {
        EXPECT_EQ(NoticeStrDecode::decodePlayerText(text).markup, markup) << text;
        EXPECT_FALSE(NoticeStrDecode::decodePlayerText(text).hasUrl) << text;
    }
}

// A link can take the token behind it as an argument, so 6000 in a row could nest without end. The
// input has 60000 bytes and the markup must stay below 100000.
TEST_F(NoticeDecoding, LinksNestedWithoutEndStaySmall) {
    std::string text;
    for (int i = 0; i < 6000; ++i) text += "{handle,1}";
    EXPECT_LT(strDecode(text).markup.size(), 100'000u);
}

TEST_F(NoticeDecoding, AComposedNoticeNamesItsChannels) {
    // A list in brackets replaces the channels read so far, while a single number is added to
    // them. The content ends at the first comma or dot. Channel 270 is dropped; cut to eight bits
    // it would pass for channel 14.
    const std::tuple<std::string, std::vector<int>, std::string> cases[] = {
        {"{style,[1,14]}{content,abc}", {1, 14}, "abc"},
        {"{style,3}{style,[1,2]}{content,a,b}", {1, 2}, "a"},
        {"{style,[1,2]}{style,3}{content,a.b}", {1, 2, 3}, "a"},
        {"{style,270}{style,x}{style}{content}", {}, ""},
    };
    for (const auto& [text, channels, content] : cases) {
        const ComposedNotice notice = readComposed(text);
        std::vector<int> numbers;
        for (const NoticeChannel channel : notice.channels) numbers.push_back(static_cast<int>(channel));
        EXPECT_EQ(numbers, channels) << text;
        EXPECT_EQ(notice.content, content) << text;
    }
}

}  // namespace
}  // namespace game
