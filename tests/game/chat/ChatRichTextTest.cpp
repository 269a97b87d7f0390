/*
 * Builds single chat lines from records and checks their size, the place of the text beside the
 * channel badge, and what becomes of tokens and listed words. The same view serves the narrow
 * strip and the wider chat window, chosen by constructor arguments. Whether a record has a rid
 * decides if its text is treated as a player's.
 */
#include "data/cfg/Lang.h"
#include "game/chat/ChatRichTextItemView.h"
#include "game/chat/ChatWindowTexts.h"
#include "support/InGame.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

using enum NoticeChannel;

constexpr float kStripWidth = 290;

// The rid makes this a player's line; a test that wants a system line has to reset it.
ChatMsgRecord said(NoticeChannel channel, std::string msg, std::string name = "甲") {
    ChatMsgRecord record;
    record.channel = channel;
    record.msg = std::move(msg);
    record.rid = Int64{1, 9};
    record.name = std::move(name);
    return record;
}

using ChatRichText = support::InGame;

TEST_F(ChatRichText, ALongLineWrapsAtTheWidthAndAShortOneKeepsItsOwn) {
    const ChatRichTextItemView longLine(said(WORLD_CHAT, std::string(40, 'w')), true, kStripWidth, true);
    EXPECT_EQ(longLine.getWidth(), kStripWidth);
    const ChatRichTextItemView shortLine(said(WORLD_CHAT, "hi"), true, kStripWidth, true);
    // The given width is an upper bound, so a short line stays narrower than the strip.
    EXPECT_LT(shortLine.getWidth(), 100);
    EXPECT_GT(longLine.getHeight(), shortLine.getHeight());
}

TEST_F(ChatRichText, TheTextStandsTenPixelsRightOfTheBadgeOrNinetyWhereTheChannelHasNone) {
    const ChatRichTextItemView world(said(WORLD_CHAT, "hello"), true, kStripWidth, true);
    // The badge is the first child, and the text starts 10 past its right edge. A channel without
    // a badge uses 90 instead, and a line built without badges starts at 10.
    const float badge = world.getChildren().front()->getContentSize().width;
    EXPECT_EQ(world.richText().getPosition().x, badge + 10);
    EXPECT_EQ(ChatRichTextItemView(said(WINDOWS_NOTICE, "x"), true).richText().getPosition().x, 90);
    EXPECT_EQ(ChatRichTextItemView(said(WORLD_CHAT, "x"), false).richText().getPosition().x, 10);
    EXPECT_EQ(ChatRichTextItemView(said(WORLD_CHAT, "x"), false).richText().getPlainText(), "x");
}

TEST_F(ChatRichText, RedPacketsVoiceAndPlacesAreToldApartAndNeverCovered) {
    const ChatRichTextItemView packet(said(GUILD_CHAT, "{guild_red,12,34}"), false, 445, false, true);
    ASSERT_TRUE(packet.isHongBao());
    // The token's name and its two arguments come first, then the text that is shown.
    EXPECT_EQ(packet.hongbaoData(), (std::vector<std::string>{"guild_red", "12", "34", "红包已发出"}));
    EXPECT_EQ(packet.richText().getPlainText(), "红包已发出");

    // The last argument asks for covering, yet the recording keeps its id and name. The token
    // itself leaves no readable text.
    const ChatRichTextItemView voice(said(WORLD_CHAT, "{record,ab-9_Z}"), true, kStripWidth, true, true);
    EXPECT_TRUE(voice.isRecord());
    EXPECT_EQ(voice.speechId(), "ab-9_Z");
    EXPECT_EQ(voice.richText().getPlainText(), "[甲]:");
    // An id with dots and slashes is not accepted, so the line is no recording.
    EXPECT_FALSE(ChatRichTextItemView(said(WORLD_CHAT, "{record,../../x}"), false).isRecord());

    const ChatRichTextItemView place(said(WORLD_CHAT, "{mappos,1001,1001,80,80,0}"), false, 445, false, true);
    EXPECT_TRUE(place.isMappos());
    // The token holds pixels and the link holds cells: 80 becomes 2 on both axes.
    EXPECT_TRUE(place.richText().findLink("map,1001,1001,2,2,0"));

    // Plain words under the same covering flag are replaced by the warning, while the name stays.
    const ChatRichTextItemView covered(said(WORLD_CHAT, "来宗门"), false, 445, false, true);
    EXPECT_EQ(covered.richText().getPlainText(), "[甲]:" + config::lang[ChatWindowTexts::kCovered]);
}

TEST_F(ChatRichText, ListedWordsAreMaskedInPlayersLinesOnly) {
    EXPECT_EQ(ChatRichTextItemView(said(WORLD_CHAT, "外挂群"), false).richText().getPlainText(), "***");
    // The same words without a rid are left unmasked.
    ChatMsgRecord notice = said(SYS_CHAT, "外挂群");
    notice.rid.reset();
    EXPECT_EQ(ChatRichTextItemView(notice, false).richText().getPlainText(), "外挂群");
}

}  // namespace
}  // namespace game
