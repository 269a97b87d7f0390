/*
 * Fights the creatures of the field maps and checks the messages that strokes, kills, buffs and
 * skills cause. visit() takes the role to a creature and cast() sends one stroke, whose results
 * are read from the creature, the role's attributes or the client's queue. Buffs depend on the
 * time between kills, so the steps of advance() are part of what is tested.
 */
#include "data/cfg/AttrData.h"
#include "data/proto/proto_104.h"
#include "data/proto/proto_115.h"
#include "data/proto/proto_140.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::ElementsAre;

constexpr int kSwordSpirit = 10106;
constexpr int kWolfKing = 10107;
constexpr uint32_t kFirstStroke = 2;
constexpr uint32_t kFightingSpirit = 3;

class Fights : public WorldTest {
protected:
    static void cast(GameClient& client, const Creature& target, uint32_t skillId = kFirstStroke) {
        client.send(P14000{.skill_id = skillId, .targets = {{target.id}}});
    }
    /// Kills the next of the pack that is still there.
    void killOne(GameClient& client) {
        for (Creature& each : world().landOf(client.session()).creatures()) {
            if (each.row->id != kSwordSpirit || !each.isPresent()) continue;
            each.hp = 1;
            return cast(client, each);
        }
    }
};

TEST_F(Fights, AStrikeSendsTheLossBeforeTheNewHitPoints) {
    GameClient ann = enter("安");
    const Creature& boss = visit(ann, kWolfKing);
    cast(ann, boss);
    // Drops the changes queued so far; only those of the following half second are compared.
    ann.takeAll<U12001>();
    advance(0.5);

    std::vector<std::string> labels;
    for (const U12001& change : ann.takeAll<U12001>()) {
        // U12001 has a single field, unpacked here. The label of the first attribute stands for
        // the whole change.
        const auto& [attributes] = change;
        labels.push_back(config::AttrData.DATA1.at(attributes.at(0).key).label);
    }
    EXPECT_THAT(labels, ElementsAre("hp_loss", "hp"));
}

TEST_F(Fights, ARoleAtItsTasksLevelFellsTheTasksBossAloneAndTheBossStaysAsStrongWhenItComesBack) {
    GameClient ann = enter("安");
    constexpr int kTaskLevel = 19;
    roles().setLevel(ann.session(), kTaskLevel);
    const Int64 bossId = visit(ann, kWolfKing).id;
    Land& land = world().landOf(ann.session());
    // Searches by id at each use, as the test needs the current state of the boss after it has
    // fallen too.
    const auto boss = [&] { return std::ranges::find(land.creatures(), bossId, &Creature::id); };
    // One stroke a second for at most two minutes, ending early when either side is down.
    for (int second = 0; second < 120 && boss()->isPresent() && roles().get(ann.session(), "hp") > 0; ++second) {
        cast(ann, *boss());
        advance(1);
    }
    EXPECT_FALSE(boss()->isPresent()) << "the boss falls";
    EXPECT_GT(roles().get(ann.session(), "hp"), roles().get(ann.session(), "hp_max") / 2) << "with time to spare";
    EXPECT_TRUE(boss()->isMeasured) << "its strength is set again when it comes back";
}

TEST_F(Fights, KillsInARowRaiseABuffThatOthersSeeAndThatWearsOff) {
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    roles().setLevel(ann.session(), 60);
    visit(ann, kSwordSpirit);
    visit(bob, kSwordSpirit);
    // Noted before the buff, to show that the buff leaves the role's power as it was.
    const int64_t power = roles().get(ann.session(), "role_fc");

    killOne(ann);
    EXPECT_EQ(ann.take<U10401>().lev, 1);
    advance(5);
    killOne(ann);
    // A raise is sent as the removal of the old level and then the new one.
    EXPECT_EQ(ann.take<U10403>().base_id, kFightingSpirit) << "or the client would show its effects twice";
    EXPECT_EQ(ann.take<U10401>().lev, 2);
    EXPECT_EQ(bob.takeAll<U13040>().size(), 2u);
    EXPECT_EQ(roles().get(ann.session(), "role_fc"), power);

    // Eight seconds after the second kill the buff still stands, though the first was 13 seconds
    // ago, so a kill starts its time anew. Three seconds later, at 11, it is gone.
    advance(8);
    ann.send(P10404{});
    EXPECT_EQ(ann.take<U10400>().buffs.at(0).lev, 2);
    advance(3);
    EXPECT_EQ(ann.take<U10403>().base_id, kFightingSpirit);
    // One removal for the raise from level 1 to 2 and one for the end.
    EXPECT_EQ(bob.takeAll<U13042>().size(), 2u);
}

TEST_F(Fights, ABuffAddsToTheDamage) {
    GameClient ann = enter("安");
    roles().setLevel(ann.session(), 60);
    // With no damage of its own the role's stroke takes nothing. This is the base for the second
    // half, where it strikes with 0 again but has the buff.
    roles().set(ann.session(), "dmg", 0);
    const Creature& boss = visit(ann, kWolfKing);
    cast(ann, boss);
    EXPECT_EQ(boss.hp, boss.row->hp_max);

    // Some damage for the kill that brings the buff, taken away again before the boss is struck.
    roles().set(ann.session(), "dmg", 10);
    visit(ann, kSwordSpirit);
    killOne(ann);
    roles().set(ann.session(), "dmg", 0);
    cast(ann, visit(ann, kWolfKing));
    EXPECT_LT(boss.hp, boss.row->hp_max);
}

TEST_F(Fights, OnlyLearnedSkillsHitOrTakeASlotAndTheTotemBringsItsTalent) {
    constexpr uint32_t kLeap = 8;
    constexpr uint32_t kTalent = 9005;
    GameClient ann = enter("安");
    const Creature& boss = visit(ann, kWolfKing);
    // A skill not learned yet, a talent not yet brought and an id of no use to this role: none may
    // give a hit.
    for (const uint32_t skillId : {kLeap, kTalent, 77u}) cast(ann, boss, skillId);
    ann.send(P11511{.pos = 5, .type = 1, .id = kTalent});
    EXPECT_TRUE(ann.takeAll<U14001>().empty());
    EXPECT_TRUE(ann.takeAll<U11512>().empty());

    // Reaching this level teaches the leap, which takes a slot by itself, and makes the talent
    // usable. The slot request refused above is then repeated unchanged.
    roles().setLevel(ann.session(), 40);
    EXPECT_EQ(ann.take<U11512>().shorts.at(0).id, kLeap);
    ann.send(P11511{.pos = 5, .type = 1, .id = kTalent});
    EXPECT_EQ(ann.take<U11512>().shorts.at(0).id, kTalent);
    cast(ann, boss, kTalent);
    EXPECT_EQ(ann.take<U14001>().targets.at(0).tid, boss.id);
}

}  // namespace
}  // namespace devserver
