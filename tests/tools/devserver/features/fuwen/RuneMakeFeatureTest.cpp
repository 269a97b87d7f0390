/*
 * Tests the making of runes by recipe: a client sends P16120 with a recipe's id, and the answer
 * U16121 together with the bag's counts shows whether materials were taken and a rune given. The
 * recipe's ratio is written into the loaded CombineData table beforehand, so that the outcome does
 * not hang on chance. The last test restarts the server for a veteran and looks into the role's
 * mailbox instead.
 */
#include <gmock/gmock.h>

#include "data/cfg/CombineData.h"
#include "data/proto/proto_161.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MailFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kFragment = 4080001;
constexpr int kRuneEssence = 4080002;
constexpr int kFirstRune = 7010101;  // entry 1: ten fragments, or ten and an essence
constexpr uint32_t kOrdinary = 10001;
constexpr uint32_t kBetter = 20001;

class RuneMaking : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    // Edits the table that the server reads, so it must run before the recipe is sent: 1000 is
    // used for a making that must succeed, 0 for one that must fail.
    static void setRatio(uint32_t recipe, int ratio) {
        config::edit(config::CombineData).fuwen[static_cast<int>(recipe)].ratio = ratio;
    }
};

TEST_F(RuneMaking, ARecipeOfAnEntryMakesItsRuneWhenAllItsMaterialsAreHeld) {
    GameClient client = enter("甲");
    Session& player = client.session();
    setRatio(kBetter, 1000);
    // Exactly one making's worth, so a refusal leaves 10 and a success leaves 0.
    bag().give(player, {{kFragment, 1, 10}});

    client.send(P16120{kBetter});  // lacks the essence
    client.send(P16120{99999});    // no such recipe
    EXPECT_TRUE(client.takeAll<U16121>().empty());
    EXPECT_EQ(bag().count(player, kFragment), 10);

    bag().give(player, {{kRuneEssence, 1, 1}});
    client.send(P16120{kBetter});
    const auto made = client.take<U16121>();
    EXPECT_EQ(made.res, 1);
    ASSERT_EQ(made.list.size(), 1u);
    EXPECT_EQ(made.list.front().base_id, static_cast<uint32_t>(kFirstRune));
    EXPECT_EQ(bag().count(player, kFirstRune), 1);
    EXPECT_EQ(bag().count(player, kFragment), 0);
    EXPECT_EQ(bag().count(player, kRuneEssence), 0);
}

TEST_F(RuneMaking, AFailedMakingStillConsumesTheMaterialsAndGivesNothing) {
    GameClient client = enter("甲");
    Session& player = client.session();
    setRatio(kOrdinary, 0);
    // Five more than a making takes: 15 - 10 = 5 shows that the failure consumed one making's
    // fragments and not the whole stack.
    bag().give(player, {{kFragment, 1, 15}});

    client.send(P16120{kOrdinary});
    const auto failed = client.take<U16121>();
    EXPECT_EQ(failed.res, 0);
    EXPECT_TRUE(failed.list.empty());
    EXPECT_EQ(bag().count(player, kFragment), 5);
    EXPECT_EQ(bag().count(player, kFirstRune), 0);
}

TEST_F(RuneMaking, AVeteranIsMailedTheMaterialsOfAFewMakingsOnce) {
    restart(0, /*veteran=*/true);
    GameClient client = enter("甲");
    const auto& mails = client.session().state<Mailbox>().mails;
    const auto materials = std::ranges::find(mails, std::string("符文材料"), &MailRecord::subject);
    // Stops the test here when the mail is missing, because the iterator is dereferenced next.
    ASSERT_NE(materials, mails.end());
    EXPECT_EQ(materials->items.at(0).base_id, kFragment);
    EXPECT_EQ(materials->items.at(1).base_id, kRuneEssence);
}

}  // namespace
}  // namespace devserver
