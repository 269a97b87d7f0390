/*
 * Checks the wall of marriage wishes through client messages: P30903 posts, P30955 asks for the
 * role's own latest post and P30901 for a page. Length limit and cooldown are read from the
 * config, so the tests follow a change of those values.
 */
#include "data/cfg/MarryData.h"
#include "data/cfg/SensitiveWords.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_309.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

class ServerWall : public GameTest {
protected:
    U30902 page(GameClient& client, uint8_t number) {
        // Drops pages that arrived earlier, so the one returned answers this request.
        client.takeAll<U30902>();
        client.send(P30901{.page = number});
        return client.take<U30902>();
    }
};

TEST_F(ServerWall, APostIsRefusedWhenEmptyTooLongSensitiveOrTooSoon) {
    GameClient ann = play("安");
    const auto longest = static_cast<size_t>(config::MarryData.keyvalue.words_len_limit.value);
    std::string tooLong;
    // The loop includes longest itself, which makes the text one character too long: a limit of 30
    // would give 31.
    for (size_t i = 0; i <= longest; ++i) tooLong += "情";
    for (const std::string& refused : {std::string("  "), tooLong, "你是" + config::SensitiveWords.words.front()}) {
        ann.send(P30903{.words = refused});
        EXPECT_TRUE(ann.takeAll<U30956>().empty()) << refused;
    }

    // No time has passed since the three refusals, so this post also shows that a refused one does
    // not start the cooldown. The spaces around the words are trimmed.
    ann.send(P30903{.words = " 愿得一心人 "});
    const U30956 own = ann.take<U30956>();
    EXPECT_EQ(own.words, "愿得一心人");
    EXPECT_EQ(own.time, server().now());
    ann.send(P30903{.words = "白首不相离"});
    EXPECT_TRUE(ann.takeAll<U30956>().empty()) << "within the cooldown";
    advance(config::MarryData.keyvalue.words_cd.value);
    ann.send(P30903{.words = "白首不相离"});
    EXPECT_EQ(ann.take<U30956>().words, "白首不相离");

    ann.send(P30955{});
    EXPECT_EQ(ann.take<U30956>().words, "白首不相离") << "the latest is the role's own";
}

TEST_F(ServerWall, TheWallListsTheNewestFirstInPagesOfTen) {
    restart(/*bots=*/2);
    GameClient ann = play("安");
    GameClient bea = play("贝");
    ann.send(P30903{.words = "先说"});
    advance(1);
    bea.send(P30903{.words = "后说"});

    const U30902 first = page(ann, 1);
    // Two rows are the players' posts and the other eight come from made-up posters. The check
    // must stop the test, as list[9] is read below.
    ASSERT_EQ(first.list.size(), 10u);
    EXPECT_GE(first.tot_page, 2);
    EXPECT_EQ(first.list[0].words, "后说");
    EXPECT_EQ(first.list[0].rank, 1);
    EXPECT_EQ(first.list[1].words, "先说");
    EXPECT_EQ(first.list[9].rank, 10);

    const U30902 second = page(ann, 2);
    ASSERT_FALSE(second.list.empty());
    EXPECT_EQ(second.page, 2);
    // Ranks run on across pages, so with ten rows a page the second starts at 10 + 1.
    EXPECT_EQ(second.list[0].rank, 11);
    EXPECT_EQ(page(ann, 99).page, first.tot_page) << "a page beyond the last is the last";

    // A made-up poster answers as a player online would.
    const auto madeUp = std::ranges::find_if(first.list, [&](const U30902::Entry& row) {
        return row.rid != ann.session().role().id && row.rid != bea.session().role().id;
    });
    ASSERT_NE(madeUp, first.list.end());
    ann.send(P15116{.rid = madeUp->rid});
    EXPECT_EQ(ann.take<U15117>().online, 1);
}

}  // namespace
}  // namespace devserver
