/*
 * Checks the beauty line: levels bought with jiyuan, step-ups bound to the role's level,
 * milestones claimed from points, and the start a veteran is given. Each accepted request is
 * answered with one U20701 state and a refused one with none, so the tests read the queue after
 * every request. Some tests write the line's state or the config directly to reach a late step
 * without buying every level before it.
 */
#include <gmock/gmock.h>

#include "data/cfg/LevStepData.h"
#include "data/proto/proto_207.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/rebirth/BeautyRebirthFeature.h"
#include "devserver/world/Conditions.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr std::string_view kJiyuan = "assets_jiyuan";
/// Step 1 opens at level 101, its levels cost 400 and its level 0 grants nothing; step 0's levels cost 300.
constexpr int kStepOneLevel = 101;

class BeautyRebirth : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    // This is the session's own state and not a copy, so assigning to it moves the player along
    // the line.
    BeautyLine& lineOf(GameClient& client) { return client.session().state<BeautyLine>(); }
    /// The one state that the last request answered with; none when it was refused.
    std::optional<U20701> answer(GameClient& client) {
        auto states = client.takeAll<U20701>();
        // A request answered twice is an error in itself, so it fails here and is not hidden by
        // taking the first state.
        if (states.size() > 1) engine::fail("{} states for one request", states.size());
        return states.empty() ? std::nullopt : std::optional(states.front());
    }
    static std::vector<uint8_t> statuses(const U20701& state) {
        std::vector<uint8_t> shown;
        for (const RebirthMilestone& milestone : state.list) shown.push_back(milestone.status);
        return shown;
    }
};

TEST_F(BeautyRebirth, EachLevelCostsItsJiyuanAndTheTopOfAStepWaitsForTheRoleLevel) {
    GameClient client = enter("甲");
    Session& player = client.session();
    client.send(P20700{});
    const U20701 first = *answer(client);
    EXPECT_EQ(first.step, 0);
    EXPECT_EQ(first.step_lev, 0);
    EXPECT_EQ(first.list.size(), config::LevStepData.DATA5.size());

    // Short of the price: refused, and nothing is taken.
    roles().set(player, kJiyuan, 299);
    client.send(P20702{});
    EXPECT_FALSE(answer(client));
    EXPECT_EQ(roles().get(player, kJiyuan), 299);

    // This is 3100, exactly what the ten raises cost together, so the balance of 0 after the loop
    // shows that each took its price and no more.
    roles().set(player, kJiyuan, 300 * 9 + 400);
    for (int level = 1; level <= 10; ++level) {
        client.send(P20702{});
        EXPECT_EQ(answer(client)->step_lev, level);
    }
    EXPECT_EQ(roles().get(player, kJiyuan), 0);

    // Level 10 of step 0: the step-up waits for level 101, then costs nothing.
    roles().setLevel(player, kStepOneLevel - 1);
    client.send(P20702{});
    EXPECT_FALSE(answer(client));
    roles().setLevel(player, kStepOneLevel);
    // The ten raises left no jiyuan, so this could not succeed if the step-up had a price.
    client.send(P20702{});
    const U20701 stepped = *answer(client);
    EXPECT_EQ(stepped.step, 1);
    EXPECT_EQ(stepped.step_lev, 0);
}

TEST_F(BeautyRebirth, AStepUpGrantsItsItemsAndTheLastStepsTopGoesNoFurther) {
    GameClient client = enter("甲");
    Session& player = client.session();
    auto& line = config::edit(config::LevStepData).DATA2;
    const int last = std::prev(line.end())->first;
    // The last number is the quantity: two of the item are granted on reaching level 0 of the last
    // step.
    line[last][0].loss = {{4010101, 1, 2}};
    // Puts the player at the top of the last step but one, so that a single request makes the
    // final step-up.
    lineOf(client) = {.step = last - 1, .step_lev = 10, .isStarted = true};
    roles().setLevel(player, static_cast<int>(levelNeeded(line[last][0].conds)));
    const int64_t held = bag().count(player, 4010101);
    client.send(P20702{});
    EXPECT_EQ(answer(client)->step, last);
    EXPECT_EQ(bag().count(player, 4010101), held + 2);

    lineOf(client).step_lev = 10;
    // Plenty of jiyuan rules out the price as the reason for the refusal, and the untouched
    // balance shows that nothing was taken.
    roles().set(player, kJiyuan, 100'000);
    client.send(P20702{});
    EXPECT_FALSE(answer(client));
    EXPECT_EQ(lineOf(client).step, last);
    EXPECT_EQ(roles().get(player, kJiyuan), 100'000);
}

TEST_F(BeautyRebirth, AMilestoneIsClaimedOnceItsPointsAreReachedAndOnlyOnce) {
    GameClient client = enter("甲");
    Session& player = client.session();
    const auto& [target, milestone] = *config::LevStepData.DATA5.begin();
    const int baseId = milestone.gain.front().base_id;
    // Counts the item at the moment of each call, so it also serves after the claim.
    const auto beforeClaim = [&] { return bag().count(player, baseId); };
    const int64_t held = beforeClaim();

    client.send(P20711{static_cast<uint32_t>(target)});
    EXPECT_FALSE(answer(client));
    client.send(P20711{static_cast<uint32_t>(target) + 1});  // no such milestone
    EXPECT_FALSE(answer(client));

    // Exactly the target is enough. The points bring a state of their own, in which status 1 means
    // that the milestone can be claimed; 2 means that it has been.
    server().feature<BeautyRebirthFeature>().addPoints(player, target);
    EXPECT_EQ(statuses(*answer(client)).front(), 1);
    client.send(P20711{static_cast<uint32_t>(target)});
    const U20701 claimed = *answer(client);
    EXPECT_EQ(claimed.list.front().status, 2);
    EXPECT_EQ(claimed.list.front().target, target);
    EXPECT_EQ(beforeClaim(), held + milestone.gain.front().num);

    client.send(P20711{static_cast<uint32_t>(target)});
    EXPECT_FALSE(answer(client));
    EXPECT_EQ(beforeClaim(), held + milestone.gain.front().num);
}

TEST_F(BeautyRebirth, AVeteranHasALineUnderWayAndTheJiyuanToRaiseIt) {
    // The restart comes before the client enters, so that the role is made on the veteran server.
    restart(0, /*veteran=*/true);
    GameClient client = enter("甲");
    client.send(P20700{});
    const U20701 state = *answer(client);
    EXPECT_EQ(state.step, 1);
    EXPECT_EQ(state.step_lev, 8);
    EXPECT_EQ(statuses(state).at(0), 2);
    EXPECT_EQ(statuses(state).at(1), 1);
    // Two levels of step 1 at 400 each.
    EXPECT_GE(roles().get(client.session(), kJiyuan), 800);
    // Given once.
    const int64_t jiyuan = roles().get(client.session(), kJiyuan);
    client.send(P20700{});
    answer(client);
    EXPECT_EQ(roles().get(client.session(), kJiyuan), jiyuan);
}

}  // namespace
}  // namespace devserver
