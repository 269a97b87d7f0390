/*
 * Exercises children, show-love packets and the couple dungeon by sending protocol packets from
 * test clients and reading the replies, while state and clock are moved by hand. The base fixture
 * logs in Ann and Bo, and its marry() writes both Bond records directly; the dungeon fixture adds
 * levels and a team, and winAndHearTheQuestion() plays a run up to the pair's question. Replies
 * queue at each client until taken, so a notice left from an earlier step counts as a refusal
 * unless it is drained.
 */
#include "data/cfg/ChildData.h"
#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonMarryData.h"
#include "data/cfg/MarryData.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_153.h"
#include "data/proto/proto_309.h"
#include "data/proto/proto_314.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/DungeonFeature.h"
#include "devserver/features/DungeonRecords.h"
#include "devserver/features/marry/Bonds.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kChildItem = 4000331;
constexpr uint32_t kCoupleDungeon = 400;
constexpr uint32_t kAnswerSeconds = 30;
/// What a show-love share pays.
constexpr int kShareCopper = 3;

// Ann and Bo start single, so each test chooses when they become a couple and with how much
// intimacy.
class ServerMarryExtras : public GameTest {
protected:
    void SetUp() override {
        ann.emplace(play("阿青", 0));
        bo.emplace(play("阿丘", 1));
    }
    /// Ann and Bo married, with the intimacy given.
    void marry(uint32_t intimacy = 0) {
        // Both sides are written, since each role keeps its own Bond naming the other. Assigning a
        // whole Bond also resets the fields not named here, and no confession, ring or wedding
        // price is involved.
        Bond& own = ann->session().state<Bond>();
        own = Bond{.type = 2, .partner = bo->session().role().id, .intimacy = intimacy};
        bo->session().state<Bond>() = Bond{.type = 2, .partner = ann->session().role().id, .intimacy = intimacy};
    }
    // Gains list the item id, the bound flag and the amount, in that order.
    void give(GameClient& player, config::Gains gains) { server().feature<BagFeature>().give(player.session(), gains); }
    int64_t held(GameClient& player, int item) { return server().feature<BagFeature>().count(player.session(), item); }
    // A refusal is recognised by a U10005 notice, but so is a notice of any other kind: one left
    // over from an earlier step would make this true. The call empties the queue, so asking twice
    // about one refusal gives false the second time.
    static bool refused(GameClient& player) { return !player.takeAll<U10005>().empty(); }

    std::optional<GameClient> ann;
    std::optional<GameClient> bo;
};

TEST_F(ServerMarryExtras, AChildUnlocksOnlyForAMarriedRoleThatMeetsItsConditionAndTrainsWithItsItem) {
    const config::NurtureRow& child = config::ChildData.children.begin()->second;
    // The test relies on a condition of kind 0, whose second value is the token step needed; the
    // steps below make no sense for another kind.
    ASSERT_EQ(child.condition.at(0), 0);
    const int needed = child.condition[1];
    ann->send(P31402{.id = proto::fit(child.id)});
    EXPECT_TRUE(refused(*ann)) << "single";
    // Intimacy is set to ten times the needed step, so that the next refusal is down to the token
    // alone: for a step of 30 it is 300.
    marry(static_cast<uint32_t>(needed) * 10);
    ann->send(P31402{.id = proto::fit(child.id)});
    EXPECT_TRUE(refused(*ann)) << "the token's step is short";
    ann->session().state<TokenState>().step = static_cast<uint32_t>(needed);
    ann->send(P31407{.id = 0});
    EXPECT_EQ(ann->take<U31408>().lev, needed);
    ann->send(P31402{.id = proto::fit(child.id)});
    EXPECT_EQ(ann->take<U31403>().lev, 1);

    ann->send(P31406{.id = proto::fit(child.id)});
    EXPECT_TRUE(refused(*ann)) << "no item";
    give(*ann, {{kChildItem, 1, 1}});
    ann->send(P31406{.id = proto::fit(child.id)});
    EXPECT_EQ(ann->take<U31403>().lev, 2);
    EXPECT_EQ(held(*ann, kChildItem), 0);

    ann->send(P31404{.child_skin = 1});
    EXPECT_TRUE(refused(*ann)) << "a skin of no owned child";
    ann->send(P31404{.child_skin = static_cast<uint32_t>(child.skin_id)});
    EXPECT_EQ(ann->take<U31405>().child_skin, static_cast<uint32_t>(child.skin_id));
    // Seven characters are refused and two accepted; the limit lies between.
    ann->send(P31409{.name = "一二三四五六七"});
    EXPECT_TRUE(refused(*ann)) << "too long";
    ann->send(P31409{.name = "团团"});
    EXPECT_EQ(ann->take<U31410>().name, "团团");
    ann->send(P31400{});
    const U31401 children = ann->take<U31401>();
    EXPECT_EQ(children.list.at(0).lev, 2);
    EXPECT_EQ(children.name, "团团");
}

TEST_F(ServerMarryExtras, TheShippedChildIsReachedByFeedingTheTokenWithItsListedItems) {
    // A new couple, with no intimacy yet: the token's step alone opens the child.
    const config::NurtureRow& child = config::ChildData.children.begin()->second;
    const auto needed = static_cast<uint32_t>(child.condition.at(1));
    marry();
    uint32_t step = 1;
    // The bound of 5000 feeds ends the loop if the token stops advancing; the ASSERT_GE after it
    // then fails instead of the test hanging. The step moves only by what the server reports, so a
    // feed that brings no new step just goes round again.
    for (int feeds = 0; step < needed && feeds < 5000; ++feeds) {
        const auto* row = config::MarryData.tokens.find(static_cast<int>(step));
        ASSERT_TRUE(row && !row->item.empty()) << "step " << step << " takes no item";
        const int item = row->item.back().at(0);
        give(*ann, {{item, 1, 1}});
        ann->send(P30957{.id = static_cast<uint32_t>(item)});
        step = ann->take<U30921>().step;
    }
    ASSERT_GE(step, needed);
    ann->send(P31407{.id = 0});
    EXPECT_EQ(ann->take<U31408>().lev, static_cast<uint16_t>(step)) << "the level that goes with the token's step";
    ann->send(P31402{.id = proto::fit(child.id)});
    EXPECT_EQ(ann->take<U31403>().lev, 1);
}

TEST_F(ServerMarryExtras, ATopLevelTrainsNoMoreAndAnUnknownOrLockedOneIsRefused) {
    const config::NurtureRow& child = config::ChildData.children.begin()->second;
    // An empty loss on the row of level 1 makes that level the last. The key joins child id and
    // level: id 7 at level 1 is "7_1".
    config::edit(config::ChildData).train[fmt::format("{}_1", child.id)].loss = {};
    marry();
    for (const auto& request : {P31406{.id = proto::fit(child.id)}, P31406{.id = 99}}) {
        ann->send(request);
        EXPECT_TRUE(refused(*ann)) << request.id << " is locked";
    }
    ann->send(P31409{.name = "团团"});
    EXPECT_TRUE(refused(*ann)) << "nothing to name";
    ann->session().state<TokenState>().step = static_cast<uint32_t>(child.condition.at(1));
    ann->session().state<Bond>().intimacy = static_cast<uint32_t>(child.condition.at(1)) * 10;
    ann->send(P31402{.id = proto::fit(child.id)});
    ann->take<U31403>();
    ann->send(P31406{.id = proto::fit(child.id)});
    EXPECT_TRUE(refused(*ann)) << "the top level";
    ann->send(P31402{.id = 99});
    EXPECT_TRUE(refused(*ann)) << "no such child";
}

TEST_F(ServerMarryExtras, AShowLovePacketNeedsAPartnerThePriceAndACountLeftAndEachRoleGrabsOnce) {
    ann->send(P30931{.type = 1});
    EXPECT_TRUE(refused(*ann)) << "single";
    marry();
    const auto& price = config::MarryData.DATA11.at(1).send_loss.front();
    ann->send(P30931{.type = 1});
    EXPECT_TRUE(refused(*ann)) << "cannot pay";
    give(*ann, {{price.base_id, 0, price.num * 5}});
    ann->takeAll<U10005>();
    ann->send(P30931{.type = 1});
    const U30937 counts = ann->take<U30937>();
    EXPECT_EQ(counts.list.at(0).num, 1);
    const U10005 heard = bo->take<U10005>();
    EXPECT_EQ(heard.notice_id, 370u) << "the server hears of it";
    // The sender learns the packet's id from U30933. The line that Bo heard must carry the same
    // number, because its link is how others reach the packet.
    const std::optional<Int64> id = ann->take<U30933>().id;
    ASSERT_TRUE(id.has_value());
    EXPECT_THAT(heard.msg, testing::HasSubstr(fmt::format("url=handle,handle_marry_dog,{}>", id->number())))
        << "the line carries the link that grabs a share";
    // A packet_type of 2 asks for a share. The reply's his lists the grabs made so far, so Bo's
    // own makes it one long.
    bo->send(P30932{.id = *id, .packet_type = 2});
    const U30933 first = bo->take<U30933>();
    EXPECT_EQ(first.packet_type, 2);
    EXPECT_EQ(first.his.size(), 1u);
    bo->send(P30932{.id = *id, .packet_type = 2});
    EXPECT_EQ(bo->take<U30933>().his.size(), 1u) << "a second grab shows the list as it is";
    bo->send(P30932{.id = Int64{9, 9}, .packet_type = 2});
    EXPECT_TRUE(refused(*bo));

    // Starts at 1 for the packet already sent: with a max of 5 it sends four more, and the one
    // after the loop is over the day's count.
    for (int sent = 1; sent < counts.list.at(0).max; ++sent) ann->send(P30931{.type = 1});
    ann->takeAll<U10005>();
    ann->send(P30931{.type = 1});
    EXPECT_TRUE(refused(*ann)) << "the day's most";
}

// The sender paid for the packet, which is kept with its role: a stop loses no share, a grab made before it is not
// made again, and no later packet takes the id of one sent before.
TEST_F(ServerMarryExtras, AShowLovePacketOutlastsAStopAndGivesEachRoleItsShareOnce) {
    marry();
    const auto& price = config::MarryData.DATA11.at(1).send_loss.front();
    give(*ann, {{price.base_id, 0, price.num * 5}});
    ann->send(P30931{.type = 1});
    const Int64 first = ann->take<U30933>().id;
    bo->send(P30932{.id = first, .packet_type = 2});
    ASSERT_EQ(bo->take<U30933>().his.size(), 1u);

    restart();
    ann.emplace(play("阿青", 0));
    bo.emplace(play("阿丘", 1));
    GameClient cy = play("阿丙");
    const int64_t copper = held(cy, kShareCopper);
    cy.send(P30932{.id = first, .packet_type = 2});
    // Two entries: Bo's grab from before the stop and Cy's now.
    EXPECT_EQ(cy.take<U30933>().his.size(), 2u);
    EXPECT_GT(held(cy, kShareCopper), copper) << "paid";
    const int64_t boCopper = held(*bo, kShareCopper);
    // A reply comes for a repeated grab as well, so it is the unchanged copper that shows nothing
    // was paid twice.
    bo->send(P30932{.id = first, .packet_type = 2});
    EXPECT_EQ(bo->take<U30933>().his.size(), 2u) << "grabbed before the stop";
    EXPECT_EQ(held(*bo, kShareCopper), boCopper);

    ann->send(P30931{.type = 1});
    // A counter that began again after the stop would hand out the first id a second time, and old
    // links would then lead to the new packet.
    EXPECT_NE(ann->take<U30933>().id, first);
}

TEST_F(ServerMarryExtras, EachPriceIsTakenInTheCurrencyThatItsRecordNamesAndShows) {
    constexpr int kGold = 1;
    constexpr int kBoundGold = 2;
    marry();
    // Each case fills either entry or packet; an id or type of 0 marks the one that is not sent.
    struct Case {
        const char* what;
        P13514 entry;
        P30931 packet;
        config::ItemAmount price;
        int named;
    };
    const Case cases[] = {
        {"the couple dungeon's entry (\"是否花费50元宝\")",
         P13514{.id = kCoupleDungeon},
         {},
         config::DungeonData.resetLoss.at(kCoupleDungeon).front().loss.front(),
         kGold},
        {"a normal packet", {}, P30931{.type = 1}, config::MarryData.DATA11.at(1).send_loss.front(), kBoundGold},
        {"a luxury packet", {}, P30931{.type = 2}, config::MarryData.DATA11.at(2).send_loss.front(), kGold},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ASSERT_EQ(each.price.base_id, each.named);
        // Plenty of both currencies, so that a charge to the wrong one would go through and show
        // in the counts.
        give(*ann, {{kGold, 0, 5000}, {kBoundGold, 1, 5000}});
        const int64_t gold = held(*ann, kGold), bound = held(*ann, kBoundGold);
        if (each.entry.id != 0) ann->send(each.entry);
        if (each.packet.type != 0) ann->send(each.packet);
        // One count falls by the price and the other stays: a price of 50 in gold takes 50 gold
        // and no bound gold.
        EXPECT_EQ(held(*ann, kGold), gold - (each.named == kGold ? each.price.num : 0));
        EXPECT_EQ(held(*ann, kBoundGold), bound - (each.named == kBoundGold ? each.price.num : 0));
    }
}

TEST_F(ServerMarryExtras, ACoupleDungeonEntryIsBoughtOnlyByAPartnerAndCountsForBoth) {
    give(*ann, {{1, 0, 10000}});
    ann->send(P13514{.id = kCoupleDungeon});
    EXPECT_TRUE(refused(*ann)) << "single";
    EXPECT_TRUE(ann->takeAll<U13529>().empty());
    marry();
    bo->send(P13527{});
    EXPECT_EQ(bo->take<U13528>().num, config::DungeonData.resetTime.at(kCoupleDungeon).count);
    ann->send(P13514{.id = kCoupleDungeon});
    const U13529 own = ann->take<U13529>();
    EXPECT_EQ(own.reset, 1);
    // Both records gain the entry, but reset, which counts a role's own buys, rises for the buyer
    // alone.
    const U13529 spouses = bo->take<U13529>();
    EXPECT_EQ(spouses.count, own.count) << "the entry counts for the spouse too";
    EXPECT_EQ(spouses.reset, 0) << "as a gift, which leaves the spouse's own buys";
    EXPECT_EQ(bo->take<U13528>().num, config::DungeonData.resetTime.at(kCoupleDungeon).count - 1)
        << "told unasked, for the spouse's open tab";
    // The number told is what the other partner can still buy: Ann's buy lowers it for Bo, while
    // Ann still sees Bo's full number.
    ann->send(P13527{});
    EXPECT_EQ(ann->take<U13528>().num, config::DungeonData.resetTime.at(kCoupleDungeon).count);

    ann->send(P13525{});
    bo->take<U13526>();
    ann->send(P13524{.id = 1});
    EXPECT_TRUE(refused(*ann)) << "no question was asked";
    ann->send(P13501{.id = kCoupleDungeon});
    EXPECT_EQ(ann->take<U13518>().res, 0) << "not in a team with the spouse";
}

/// Ann leads a team that holds her husband Bo, both of the couple dungeon's level.
class ServerCoupleDungeon : public ServerMarryExtras {
protected:
    // The base SetUp() has to run first, as it makes both clients. Level 60 is just enough, since
    // a later test is turned away at 59. Bo's acceptance sends back the team_id and rid of the
    // invitation, so that has to be read before he can answer.
    void SetUp() override {
        ServerMarryExtras::SetUp();
        marry();
        for (GameClient* player : {&*ann, &*bo}) server().feature<RoleFeature>().setLevel(player->session(), 60);
        ann->send(P15308{});
        ann->send(P15314{.rid = bo->session().role().id});
        const U15325 invite = bo->take<U15325>();
        bo->send(P15326{.team_id = invite.team_id, .rid = invite.rid, .res = 1});
        // The notices of the joining go, so that a test's notices are those that its run gave.
        for (GameClient* player : {&*ann, &*bo}) player->takeAll<U10005>();
    }
    /// The leader enters and the pair wins the fight, whoever of the two kills the monsters; only then are both
    /// asked the one question, and told how long they have to answer.
    U13523 winAndHearTheQuestion() {
        ann->send(P13501{.id = kCoupleDungeon});
        EXPECT_EQ(ann->take<U13518>().res, 1);
        EXPECT_EQ(bo->take<U13518>().res, 1) << "the partner is moved in unasked";
        advance(4);
        EXPECT_TRUE(ann->takeAll<U13523>().empty()) << "no question while the pair fights";
        const config::MonsterRow& monster =
            config::MonData.monster.at(findDungeonRow(static_cast<int>(kCoupleDungeon))->mon_show.id);
        // Kills are reported straight to the fight feature, in turn: Ann has kills 0, 2 and 4, Bo
        // 1, 3 and 5.
        for (int i = 0; i < 6; ++i)
            server().feature<FightFeature>().killed(i % 2 ? bo->session() : ann->session(), monster);
        const auto ids = [](const U13523& asked) {
            std::vector<uint16_t> choices;
            for (const auto& choice : asked.list) choices.push_back(choice.id);
            return choices;
        };
        const U13523 question = ann->take<U13523>();
        EXPECT_EQ(ids(bo->take<U13523>()), ids(question)) << "one question for the pair";
        for (GameClient* player : {&*ann, &*bo}) {
            // Other countdowns may come earlier, so the last one counts. The empty check stands
            // first because back() on an empty vector is undefined.
            const std::vector<U13503> countdowns = player->takeAll<U13503>();
            EXPECT_TRUE(!countdowns.empty() && countdowns.back().type == U13503::kQuiz &&
                        countdowns.back().end_ts == server().now() + kAnswerSeconds)
                << "the time to answer, from now";
        }
        return question;
    }
};

TEST_F(ServerCoupleDungeon, BothPartnersPlayOneRunAndThePairsAnswersDecideTheResultAndItsRewards) {
    const auto& settings = config::DungeonMarryData.DATA3;
    // A ques_res of 1 stands for matching picks and 2 for differing ones, each with its own reward
    // list. The rewards are references into the config table, so they hold only as long as that
    // table is left in place.
    struct Case {
        bool samePick;
        uint8_t quesRes;
        const config::Gains& rewards;
    };
    for (const Case& c : {Case{true, 1, settings.right_gain.value}, Case{false, 2, settings.wrong_gain.value}}) {
        SCOPED_TRACE(c.samePick ? "the same pick" : "different picks");
        // Gives both roles their entry of the day back; without it the second pass could not
        // enter.
        for (GameClient* player : {&*ann, &*bo}) {
            auto& counter = player->session().state<DungeonRecord>().counters[static_cast<int>(kCoupleDungeon)];
            counter.count_day = 0;
        }
        const U13523 question = winAndHearTheQuestion();
        ASSERT_GE(question.list.size(), 2u);
        ann->send(P13524{.id = question.list[0].id});
        advance(1);
        EXPECT_TRUE(ann->takeAll<U13530>().empty()) << "held for the partner's answer";
        EXPECT_TRUE(refused(*ann)) << "told to wait for the partner";
        // This second try names the other choice. If it replaced the first, the matching case
        // would come out as 2 and the differing one as 1, so the results below also prove that the
        // first pick stands.
        ann->send(P13524{.id = question.list[1].id});
        EXPECT_TRUE(refused(*ann)) << "one answer each";
        bo->send(P13524{.id = question.list[c.samePick ? 0 : 1].id});
        advance(0.5);
        for (GameClient* player : {&*ann, &*bo}) {
            const U13530 result = player->take<U13530>();
            EXPECT_EQ(result.res, 1);
            EXPECT_EQ(result.ques_res, c.quesRes);
            ASSERT_EQ(result.list.size(), c.rewards.size());
            for (size_t i = 0; i < c.rewards.size(); ++i) EXPECT_EQ(result.list[i].base_id, c.rewards[i].base_id);
        }
        advance(30);  // the result's time, after which both are sent out
        // Notices left here would make refused() true in the next pass without any refusal.
        for (GameClient* player : {&*ann, &*bo}) player->takeAll<U10005>();
    }
}

TEST_F(ServerCoupleDungeon, ThePairEntersOnlyWithAnEntryEachAndAPartnerFreeToGo) {
    // A count_day of 1 uses up the day's entries, so Bo has none left while Ann still has hers.
    auto& counter = bo->session().state<DungeonRecord>().counters[static_cast<int>(kCoupleDungeon)];
    counter.count_day = 1;
    ann->send(P13501{.id = kCoupleDungeon});
    EXPECT_EQ(ann->take<U13518>().res, 0) << "the partner has no entry left";
    EXPECT_TRUE(bo->takeAll<U13518>().empty());
    counter.count_day = 0;
    // One below the level that the fixture gave. Bo's entry is back by now, so only the level
    // stands in the way.
    server().feature<RoleFeature>().set(bo->session(), "role_lev", 59);
    ann->send(P13501{.id = kCoupleDungeon});
    EXPECT_EQ(ann->take<U13518>().res, 0) << "the partner is below the dungeon's level";
    EXPECT_TRUE(bo->takeAll<U13518>().empty());
}

TEST_F(ServerCoupleDungeon, APartnerWhoLeavesLeavesTheOtherToAnswerAlone) {
    const U13523 question = winAndHearTheQuestion();
    // Bo leaves before either has answered, so Ann's pick has nothing to be compared with. It
    // settles as 2 within half a second, without using up the answering time.
    bo->send(P13502{});
    ann->send(P13524{.id = question.list[0].id});
    advance(0.5);
    const U13530 result = ann->take<U13530>();
    EXPECT_EQ(result.ques_res, 2) << "an answer with no partner's to meet";
    EXPECT_TRUE(bo->takeAll<U13530>().empty()) << "gone before the result";
}

TEST_F(ServerCoupleDungeon, ThePairHasTheWholeAnsweringTimeAndNoMore) {
    // Answers that come late in the time still pair; a pair that lets the time pass gets the wrong answer's result.
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "answered near the end of the time" : "not answered");
        bo->session().state<DungeonRecord>().counters[static_cast<int>(kCoupleDungeon)].count_day = 0;
        ann->session().state<DungeonRecord>().counters[static_cast<int>(kCoupleDungeon)].count_day = 0;
        const U13523 question = winAndHearTheQuestion();
        // 25 of the 30 seconds have gone: the time is still open and no result may be out.
        advance(kAnswerSeconds - 5);
        EXPECT_TRUE(ann->takeAll<U13530>().empty()) << "held while the time runs";
        if (answered) {
            ann->send(P13524{.id = question.list[0].id});
            bo->send(P13524{.id = question.list[0].id});
        }
        // Brings the total to 31 seconds, one past the limit, so a question left unanswered has
        // run out.
        advance(6);
        for (GameClient* player : {&*ann, &*bo}) {
            const U13530 result = player->take<U13530>();
            // The fight was won in both cases, hence res 1. It is ques_res that tells the answers
            // apart: 1 for matching picks, 0 for none given.
            EXPECT_EQ(result.res, 1);
            EXPECT_EQ(result.ques_res, answered ? 1 : 0);
        }
        advance(30);
        for (GameClient* player : {&*ann, &*bo}) player->takeAll<U10005>();
    }
}

// A wandering spouse has no client to answer with: it buys an entry when asked and answers the question by the clock.
using ServerCoupleDungeonBots = GameTest;

TEST_F(ServerCoupleDungeonBots, AWanderingSpouseBuysWhenAskedAndAnswersTheQuestionAtOnce) {
    restart(2);
    GameClient ann = play("阿青", 0);
    advance(0.1);
    const std::vector<Session*> bots = wanderers();
    const auto found = std::ranges::find_if(bots, [](const Session* p) { return p->role().sex == 1; });
    ASSERT_NE(found, bots.end());
    Session& bo = **found;
    ann.session().state<Bond>() = Bond{.type = 2, .partner = bo.role().id};
    bo.state<Bond>() = Bond{.type = 2, .partner = ann.session().role().id};

    // No packet is sent for the bot: the request alone makes it buy, so the number of buys that
    // Ann sees left to it drops by one.
    ann.send(P13525{});
    EXPECT_THAT(ann.take<U10005>().msg, testing::HasSubstr(bo.role().name + "为你们购买了一次情缘副本次数"));
    EXPECT_EQ(ann.take<U13528>().num, config::DungeonData.resetTime.at(kCoupleDungeon).count - 1);

    auto& roles = server().feature<RoleFeature>();
    for (Session* player : {&ann.session(), &bo}) roles.setLevel(*player, 60);
    ann.send(P15308{});
    // No acceptance is sent for the bot either. Entry needs a team with the spouse, so the res of
    // 1 below shows that it joined by itself.
    ann.send(P15314{.rid = bo.role().id});
    ann.send(P13501{.id = kCoupleDungeon});
    ASSERT_EQ(ann.take<U13518>().res, 1);
    advance(4);
    const config::MonsterRow& monster =
        config::MonData.monster.at(findDungeonRow(static_cast<int>(kCoupleDungeon))->mon_show.id);
    for (int i = 0; i < 6; ++i) server().feature<FightFeature>().killed(ann.session(), monster);
    const U13523 question = ann.take<U13523>();
    ASSERT_FALSE(question.list.empty());
    ann.send(P13524{.id = question.list[0].id});
    advance(0.5);
    EXPECT_EQ(ann.take<U13530>().res, 1) << "the result at once, not when the answering time is up";
}

}  // namespace
}  // namespace devserver
