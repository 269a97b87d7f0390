/*
 * Takes a couple from single to lovers, to marriage and back through packets between two clients,
 * checking the replies along with what the bags and role attributes hold. Ann and Bo start as
 * friends; becomeLovers() leads them through a confession and marry() goes on through a proposal,
 * so a test can begin at the stage it needs. A refusal often shows as a message that does not
 * arrive, which makes it matter what was drained before. The last test walks the same path with
 * partners that the server plays itself.
 */
#include "data/cfg/AttrData.h"
#include "data/cfg/MarryData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_173.h"
#include "data/proto/proto_309.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/Friends.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kGold = 1;
constexpr int kBoundGold = 2;

// The stage of a bond is told as 0 for single, 1 for lovers and 2 for married, both in U30905's
// type and in the marry_type attribute.
class ServerMarriage : public GameTest {
protected:
    // Friendship is added on each side separately, and after both clients exist, since it needs
    // both ids. Without it a confession would not reach Bo.
    void SetUp() override {
        ann.emplace(play("阿青", 0));
        bo.emplace(play("阿丘", 1));
        addFriendQuietly(ann->session().role(), boId());
        addFriendQuietly(bo->session().role(), annId());
    }

    Int64 annId() const { return ann->session().role().id; }
    Int64 boId() const { return bo->session().role().id; }
    void give(GameClient& player, config::Gains gains) { server().feature<BagFeature>().give(player.session(), gains); }
    /// Gold and bound gold, with which a price in gold is paid.
    int64_t gold(GameClient& player) {
        const auto& bag = server().feature<BagFeature>();
        return bag.count(player.session(), kGold) + bag.count(player.session(), kBoundGold);
    }
    // The configured value holds the item id first and the amount third; the ring is given bound.
    static config::Gains ring() {
        const auto& value = config::MarryData.keyvalue.ring.value;
        return {{.base_id = value[0], .bind = 1, .num = value[2]}};
    }
    // Earlier overviews are dropped first, so that the one read is the answer to this request and
    // not an older state.
    uint8_t bondOf(GameClient& player) {
        player.takeAll<U30905>();
        player.send(P30904{});
        return player.take<U30905>().type;
    }

    /// Ann confesses with a ring, and Bo accepts.
    void becomeLovers() {
        // A confession uses up the ring, so each call gives a new one and a test may call this
        // again after a break-up. U30905 and U30919 are drained at the end, while U30916 stays
        // queued for the test that reads it.
        give(*ann, ring());
        ann->send(P30906{.tar_id = boId(), .words = "心悦君兮"});
        ASSERT_EQ(bo->take<U30907>().rid, annId());
        bo->send(P30908{.from_id = annId(), .type = 1});
        ann->takeAll<U30905>();
        bo->takeAll<U30905>();
        ann->takeAll<U30919>();
    }

    void marry() {
        // Ends with both married at grade 2. With a cost_type of 1 the proposer pays alone, so Bo
        // is given no gold, and only Ann, who proposes, is raised to level 180.
        becomeLovers();
        server().feature<RoleFeature>().set(ann->session(), "role_lev", 180);
        give(*ann, {{.base_id = kGold, .num = 10000}});
        ann->send(P30910{.tar_id = boId(), .type = 2, .cost_type = 1});
        bo->take<U30911>();
        bo->send(P30912{.from_id = annId(), .result = 1});
        ann->takeAll<U30917>();
        bo->takeAll<U30917>();
    }

    std::optional<GameClient> ann;
    std::optional<GameClient> bo;
};

TEST_F(ServerMarriage, AConfessionGoesOnlyToAnOnlineSingleFriendOfTheOtherSexAndTakesTheRing) {
    // Cy is of the other sex but no friend, Di is a friend but of Ann's sex, so each of them
    // breaks one rule alone.
    GameClient cy = play("阿岚", 1);
    GameClient di = play("阿月", 0);
    addFriendQuietly(ann->session().role(), di.session().role().id);
    struct Case {
        Int64 target;
        const char* why;
    };
    for (const auto& [target, why] : {Case{boId(), "without the ring"}, Case{cy.session().role().id, "not a friend"},
                                      Case{di.session().role().id, "of the same sex"}, Case{annId(), "oneself"}}) {
        // The first case runs without a ring. From the second on Ann holds one, so those refusals
        // come from the choice of target.
        if (target == cy.session().role().id) give(*ann, ring());
        ann->send(P30906{.tar_id = target, .words = "在吗"});
        EXPECT_TRUE(ann->takeAll<U30919>().empty()) << why;
    }
    EXPECT_TRUE(bo->takeAll<U30907>().empty());
    EXPECT_TRUE(cy.takeAll<U30907>().empty());

    std::string tooLong;
    // The <= makes the text one character longer than allowed: for a limit of 20 it has 21.
    for (int i = 0; i <= config::MarryData.keyvalue.confess_num.value; ++i) tooLong += "爱";
    ann->send(P30906{.tar_id = boId(), .words = tooLong});
    EXPECT_TRUE(ann->takeAll<U30919>().empty()) << "too long";
    // This is still the one ring given in the loop, so the refused tries cannot have taken it.
    ann->send(P30906{.tar_id = boId(), .words = "心悦君兮"});
    EXPECT_EQ(ann->take<U30919>().type, U30919::kConfessed);
    EXPECT_EQ(bo->take<U30907>().words, "心悦君兮");
    EXPECT_EQ(server().feature<BagFeature>().count(ann->session(), ring()[0].base_id), 0) << "the ring is taken";
}

TEST_F(ServerMarriage, OnlyAWaitingConfessionCanBeAnsweredAndAcceptingMakesLoversOnBothSides) {
    bo->send(P30908{.from_id = annId(), .type = 1});
    EXPECT_TRUE(ann->takeAll<U30916>().empty()) << "nothing waits";
    becomeLovers();
    EXPECT_EQ(ann->take<U30916>().rid, boId());
    EXPECT_EQ(bo->take<U30916>().rid, annId());
    EXPECT_EQ(bondOf(*ann), 1);
    EXPECT_EQ(bondOf(*bo), 1);
    EXPECT_EQ(server().feature<RoleFeature>().get(bo->session(), "marry_type"), 1);
    bo->send(P30908{.from_id = annId(), .type = 1});
    EXPECT_TRUE(ann->takeAll<U30916>().empty()) << "answered already";
}

TEST_F(ServerMarriage, TheMarriageLineNamesThePartnerToTheRoleAndToThoseWhoSeeIt) {
    // Optional, to tell a name never sent from one sent empty, which is how a break-up is told.
    // With several changes queued the last one wins, and the queue is emptied.
    const auto nameTold = [](GameClient& player) {
        std::optional<std::string> told;
        for (const U12002& change : player.takeAll<U12002>()) {
            for (const AttrStr& attr : change.attrs_str) {
                if (attr.key == config::AttrData.mapping.at("marry_name").number) told = attr.val;
            }
        }
        return told;
    };
    ann->takeAll<U12002>();
    becomeLovers();
    EXPECT_EQ(nameTold(*ann), "阿丘");
    EXPECT_EQ(nameTold(*bo), "阿青");
    // The role's own information names the partner too, for the plate of the figure made as it enters.
    ann->send(P12004{});
    const auto texts = ann->takeAll<U12011>().back().attrs_str;
    const auto own = std::ranges::find(texts, config::AttrData.mapping.at("marry_name").number, &AttrStr::key);
    ASSERT_NE(own, texts.end());
    EXPECT_EQ(own->val, "阿丘");

    // Both send P13002, Bo first, so that he is there to be listed when Cy's role_list is made.
    bo->send(P13002{});
    ann->takeAll<U13023>();
    GameClient cy = play("阿岚", 1);
    cy.send(P13002{});
    advance(0.1);
    const auto seen = cy.take<U13023>().role_list;
    const auto boSeen = std::ranges::find(seen, boId(), &PlayerInfo::id);
    ASSERT_NE(boSeen, seen.end());
    EXPECT_EQ(boSeen->marry_type, 1);
    EXPECT_EQ(boSeen->marry_name, "阿青");

    give(*ann, {{.base_id = kGold, .num = 10000}});
    cy.takeAll<U13043>();
    cy.takeAll<U13044>();
    ann->send(P30909{.tar_id = boId(), .type = 1});
    EXPECT_EQ(nameTold(*ann), "") << "single again";
    // Whoever sees Bo already is told that the line is gone, and told of it again as Bo takes a partner again.
    const auto key = [](const char* label) { return config::AttrData.mapping.at(label).number; };
    std::optional<uint32_t> type;
    std::optional<std::string> name;
    // Both values are reset first, so that one from the last look cannot stand in for a message
    // that did not come. The type arrives in U13043 and the name in U13044, and both are filtered
    // by Bo's id, because changes to other roles may reach Cy too.
    const auto look = [&] {
        type.reset();
        name.reset();
        for (const U13043& change : cy.takeAll<U13043>()) {
            for (const Attr32& attr : change.elems) {
                if (change.id == boId() && attr.key == key("marry_type")) type = attr.val;
            }
        }
        for (const U13044& change : cy.takeAll<U13044>()) {
            for (const AttrStr& attr : change.elems) {
                if (change.id == boId() && attr.key == key("marry_name")) name = attr.val;
            }
        }
    };
    // The end of the bond is told as 0 and an empty string; unset optionals would mean that Cy had
    // heard nothing.
    look();
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(name, "");
    becomeLovers();
    look();
    EXPECT_EQ(type, 1u);
    EXPECT_EQ(name, "阿青");
}

TEST_F(ServerMarriage, AProposalGoesToTheLoverAndTheAnswerMarriesBothAtTheChosenShare) {
    becomeLovers();
    GameClient cy = play("阿岚", 1);
    server().feature<RoleFeature>().set(ann->session(), "role_lev", 180);
    give(*ann, {{.base_id = kGold, .num = 10000}});
    give(*bo, {{.base_id = kGold, .num = 10000}});
    ann->send(P30910{.tar_id = cy.session().role().id, .type = 2, .cost_type = 2});
    EXPECT_TRUE(cy.takeAll<U30911>().empty()) << "not the lover";
    ann->send(P30910{.tar_id = boId(), .type = 4, .cost_type = 2});
    EXPECT_TRUE(bo->takeAll<U30911>().empty()) << "no such grade";
    // Neither refused proposal may be left waiting, or this acceptance would marry the two.
    bo->send(P30912{.from_id = annId(), .result = 1});
    EXPECT_TRUE(bo->takeAll<U30917>().empty()) << "nothing waits";

    const int64_t before = gold(*ann), boBefore = gold(*bo);
    ann->send(P30910{.tar_id = boId(), .type = 2, .cost_type = 2});
    EXPECT_EQ(bo->take<U30911>().cost_type, 2);
    bo->send(P30912{.from_id = annId(), .result = 1});
    EXPECT_EQ(ann->take<U30917>().rid, boId());
    EXPECT_EQ(bo->take<U30917>().rid, annId());
    // Each side pays half, rounded up: a price of 521 costs each of them 261, one of 520 costs
    // 260.
    const int64_t half = (config::MarryData.weddingdinner.at(2).loss.front().num + 1) / 2;
    EXPECT_EQ(before - gold(*ann), half);
    EXPECT_EQ(boBefore - gold(*bo), half);
    EXPECT_EQ(bondOf(*bo), 2);
    EXPECT_EQ(server().feature<RoleFeature>().get(ann->session(), "marry_type"), 2);
}

TEST_F(ServerMarriage, AWeddingTakesTheCurrencyThatItsGradesCostNamesAndNoOther) {
    becomeLovers();
    server().feature<RoleFeature>().set(ann->session(), "role_lev", 180);
    constexpr uint8_t kLuxury = 3;
    const config::ItemAmount cost = config::MarryData.weddingdinner.at(kLuxury).loss.front();
    ASSERT_EQ(cost.base_id, kGold) << "the luxury wedding is priced in gold";
    const auto& bag = server().feature<BagFeature>();
    // Both partners hold more than enough of either currency, so a payment that preferred or fell
    // back on bound gold would show in the second count.
    for (GameClient* player : {&*ann, &*bo}) give(*player, {{kGold, 0, 10000}, {kBoundGold, 1, 60000}});
    const auto purse = [&](GameClient& player) {
        return std::pair(bag.count(player.session(), kGold), bag.count(player.session(), kBoundGold));
    };
    const auto annBefore = purse(*ann), boBefore = purse(*bo);
    ann->send(P30910{.tar_id = boId(), .type = kLuxury, .cost_type = 2});
    bo->take<U30911>();
    bo->send(P30912{.from_id = annId(), .result = 1});
    ASSERT_EQ(ann->take<U30917>().rid, boId());
    const int64_t half = (cost.num + 1) / 2;
    EXPECT_EQ(purse(*ann), std::pair(annBefore.first - half, annBefore.second)) << "bound gold is left alone";
    EXPECT_EQ(purse(*bo), std::pair(boBefore.first - half, boBefore.second));
}

TEST_F(ServerMarriage, BeingSingleCountsFromTheRolesMakingAndAfterABreakUpFromThatDay) {
    // It must not be zero, as an unset time would match an unset begin_time and prove nothing.
    const uint32_t made = ann->session().role().regTime;
    ASSERT_NE(made, 0u);
    ann->send(P30904{});
    EXPECT_EQ(ann->take<U30905>().begin_time, made);
    advance(100);
    becomeLovers();
    // Read just before the break-up with no advance() in between, so it is also the time at which
    // the two part.
    const uint32_t parted = server().now();
    ASSERT_GT(parted, made);
    give(*ann, {{.base_id = kBoundGold, .num = config::MarryData.keyvalue.remove_lover_cost.value[1]}});
    ann->send(P30909{.tar_id = boId(), .type = 2});
    ann->takeAll<U30905>();
    bo->takeAll<U30905>();
    for (GameClient* player : {&*ann, &*bo}) {
        player->send(P30904{});
        const U30905 overview = player->take<U30905>();
        EXPECT_EQ(overview.type, 0);
        EXPECT_EQ(overview.begin_time, parted);
    }
}

TEST_F(ServerMarriage, OnlyTheLoverIsLeftAndEachOptionHasItsOwnPrice) {
    GameClient cy = play("阿岚", 1);
    ann->send(P30909{.tar_id = boId(), .type = 1});
    EXPECT_TRUE(bo->takeAll<U30905>().empty()) << "not lovers yet";
    becomeLovers();
    ann->send(P30909{.tar_id = cy.session().role().id, .type = 1});
    EXPECT_EQ(bondOf(*ann), 1) << "not the lover";
    const auto& bag = server().feature<BagFeature>();
    const auto& prices = config::MarryData.keyvalue.remove_lover_cost.value;
    // The first price is in gold and the second in bound gold. Ann can afford either, so her
    // unchanged gold shows that only the chosen option was charged.
    give(*ann, {{.base_id = kGold, .num = prices[0]}, {.base_id = kBoundGold, .num = prices[1]}});
    const int64_t gold = bag.count(ann->session(), kGold), bound = bag.count(ann->session(), kBoundGold);
    ann->send(P30909{.tar_id = boId(), .type = 2});
    EXPECT_EQ(bondOf(*bo), 0);
    EXPECT_EQ(bag.count(ann->session(), kGold), gold);
    EXPECT_EQ(bound - bag.count(ann->session(), kBoundGold), prices[1]);
}

TEST_F(ServerMarriage, AProposalNeedsTheLevelAndTheGold) {
    becomeLovers();
    server().feature<RoleFeature>().set(ann->session(), "role_lev", 179);
    give(*ann, {{.base_id = kGold, .num = 10000}});
    ann->send(P30910{.tar_id = boId(), .type = 1, .cost_type = 1});
    EXPECT_TRUE(bo->takeAll<U30911>().empty()) << "below the level";
    server().feature<RoleFeature>().set(ann->session(), "role_lev", 180);
    auto& bag = server().feature<BagFeature>();
    // The level is met now, so the purse is emptied of both currencies to leave money as the one
    // thing missing. A count of 0 skips the take.
    for (const int currency : {kGold, kBoundGold}) {
        if (const int64_t held = bag.count(ann->session(), currency))
            bag.take(ann->session(), {{.base_id = currency, .num = held}});
    }
    ann->send(P30910{.tar_id = boId(), .type = 1, .cost_type = 1});
    EXPECT_TRUE(bo->takeAll<U30911>().empty()) << "without the gold";
}

TEST_F(ServerMarriage, ADivorceIsAskedOfTheSpouseOnlyAndConsultedOnlyAfterTheWait) {
    marry();
    GameClient cy = play("阿岚", 1);
    // Type 2 is the forced divorce, type 1 the one that the spouse is asked about.
    ann->send(P30913{.from_id = cy.session().role().id, .type = 2, .bind = 1});
    EXPECT_TRUE(ann->takeAll<U30919>().empty()) << "not the spouse";
    ann->send(P30913{.from_id = boId(), .type = 1});
    EXPECT_TRUE(bo->takeAll<U30914>().empty()) << "too soon after the wedding";

    // No time had passed at the first request; 61 seconds are enough to get past the wait.
    advance(61);
    ann->send(P30913{.from_id = boId(), .type = 1});
    EXPECT_EQ(bo->take<U30914>().from_id, annId());
    EXPECT_TRUE(ann->takeAll<U30919>().empty()) << "asked, not done";
    // The answer has to name the role that asked. One with Cy's id changes nothing and leaves the
    // question open for the right answer below.
    bo->send(P30915{.from_id = cy.session().role().id, .result = 1});
    EXPECT_EQ(bondOf(*bo), 2) << "not the one who asked";
    ann->takeAll<U10005>();
    bo->takeAll<U10005>();
    bo->send(P30915{.from_id = annId(), .result = 1});
    EXPECT_EQ(ann->take<U30919>().type, U30919::kDivorced);
    EXPECT_EQ(bo->take<U30919>().type, U30919::kDivorced);
    EXPECT_THAT(ann->take<U10005>().msg, testing::HasSubstr("你与阿丘已协议离婚"));
    EXPECT_THAT(bo->take<U10005>().msg, testing::HasSubstr("你与阿青已协议离婚"));
    EXPECT_EQ(bondOf(*ann), 0);
    EXPECT_EQ(bondOf(*bo), 0);
}

TEST_F(ServerMarriage, AForcedDivorcePaysTheChosenPrice) {
    marry();
    const auto& bag = server().feature<BagFeature>();
    const int64_t price = config::MarryData.keyvalue.divorce_cost.value[1];
    const int64_t bound = bag.count(ann->session(), kBoundGold);
    // Leaves Ann one short of the price: with 250 held and a price of 100 it takes 151, and 99
    // remain. If she holds less than the price already, nothing is taken.
    if (bound >= price)
        server().feature<BagFeature>().take(ann->session(), {{.base_id = kBoundGold, .num = bound - price + 1}});
    give(*ann, {{.base_id = kGold, .num = 1000}});
    ann->send(P30913{.from_id = boId(), .type = 2, .bind = 3});
    EXPECT_EQ(bondOf(*ann), 2) << "no third option";
    ann->send(P30913{.from_id = boId(), .type = 2, .bind = 2});
    EXPECT_EQ(bondOf(*ann), 2) << "the second option is paid in bound gold alone";
    give(*ann, {{.base_id = kBoundGold, .num = price}});
    const int64_t before = bag.count(ann->session(), kBoundGold);
    ann->takeAll<U10005>();
    bo->takeAll<U10005>();
    // No advance() has come since the wedding: the wait holds for the divorce that is asked for,
    // not for this one. Bo's consent is not sought either.
    ann->send(P30913{.from_id = boId(), .type = 2, .bind = 2});
    EXPECT_EQ(ann->take<U30919>().type, U30919::kDivorced);
    EXPECT_THAT(ann->take<U10005>().msg, testing::HasSubstr("你已与阿丘强制离婚"));
    EXPECT_EQ(bo->take<U30919>().type, U30919::kDivorced);
    EXPECT_THAT(bo->take<U10005>().msg, testing::HasSubstr("阿青与你强制离婚了")) << "the spouse hears who forced it";
    EXPECT_EQ(before - bag.count(ann->session(), kBoundGold), price);
    EXPECT_EQ(bondOf(*bo), 0);
}

using ServerMarriageBots = GameTest;

// Neither a made-up partner nor a wandering one has a client to answer with: the server answers for them.
TEST_F(ServerMarriageBots, AMadeUpOrWanderingPartnerAcceptsTheConfessionAndTheProposalAndAgreesToTheDivorce) {
    restart(4, /*veteran=*/true);
    GameClient eve = play("小青", 0);
    advance(0.1);
    const auto others = madeUpPlayers(server(), eve.session().role().srvId);
    // The partner has to be online and of the other sex, or the confession would be refused.
    const auto madeUp = std::ranges::find_if(others, [](const MadeUpPlayer& p) { return p.sex == 1 && p.online; });
    ASSERT_NE(madeUp, others.end());
    ASSERT_TRUE(isFriendOf(eve.session().role(), madeUp->rid)) << "a veteran has friends of the other sex";
    const std::vector<Session*> wanderers = this->wanderers();
    const auto wanderer = std::ranges::find_if(wanderers, [](const Session* p) { return p->role().sex == 1; });
    ASSERT_NE(wanderer, wanderers.end());
    // The wanderer is not picked from Eve's friends, so she befriends it first; the next check
    // shows that it takes no answer from a client.
    eve.send(P15102{.rid = (*wanderer)->role().id, .type = 1});
    ASSERT_TRUE(isFriendOf(eve.session().role(), (*wanderer)->role().id));

    auto& roles = server().feature<RoleFeature>();
    // The made-up player is listed without a session, so its pointer is null and its own side of
    // the bond is not looked at.
    const std::pair<Int64, Session*> partners[] = {{madeUp->rid, nullptr}, {(*wanderer)->role().id, *wanderer}};
    for (const auto& [partner, played] : partners) {
        SCOPED_TRACE(played ? "wandering" : "made up");
        // The -1 is only a filler for the made-up partner: each comparison below stands behind a
        // check of played.
        const auto bondOnTheirSide = [&, played] { return played ? roles.get(*played, "marry_type") : -1; };
        eve.send(P30906{.tar_id = partner, .words = "你好"});
        EXPECT_EQ(eve.take<U30916>().rid, partner);
        if (played) {
            EXPECT_EQ(bondOnTheirSide(), 1) << "lovers on both sides";
        }
        roles.set(eve.session(), "role_lev", 180);
        server().feature<BagFeature>().give(eve.session(), {{.base_id = kGold, .num = 10000}});
        eve.send(P30910{.tar_id = partner, .type = 1, .cost_type = 1});
        EXPECT_EQ(eve.take<U30917>().rid, partner);
        if (played) {
            EXPECT_EQ(bondOnTheirSide(), 2) << "married on both sides";
        }
        eve.send(P17300{.rid = eve.session().role().id, .type = 2});
        EXPECT_EQ(eve.take<U17302>().partner_name, played ? played->role().name : madeUp->name) << "in the details";
        advance(61);
        eve.takeAll<U30905>();
        eve.send(P30913{.from_id = partner, .type = 1});
        // The last overview queued is the state after the divorce. Eve has to be single again
        // here, or the second partner in the loop could not be confessed to.
        EXPECT_EQ(eve.takeAll<U30905>().back().type, 0);
        if (played) {
            EXPECT_EQ(bondOnTheirSide(), 0);
        }
    }
}

}  // namespace
}  // namespace devserver
