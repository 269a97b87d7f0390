/*
 * Plays the battle controls by touch, with a set of learned skills given by a server message, and
 * checks the role's movement, the skills cast and the buttons shown. A tap only asks: casts need a
 * pause between them, and the talent slot waits for the server's answer, so cases advance time or
 * feed a message before they look.
 */
#include "data/proto/proto_115.h"
#include "engine/scene/RadialProgress.h"
#include "game/base/Hud.h"
#include "game/fight/FightCtrl.h"
#include "game/fight/SkillEvent.h"
#include "game/main/Rocker.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RockerState.h"
#include "game/scene/livething/MainRole.h"
#include "support/Finger.h"
#include "support/InGame.h"

namespace game {
namespace {

class SkillBar : public support::InGame {
protected:
    static constexpr Vec2 kStickCenter{120, 113};

    // InGame::SetUp comes first because the message needs a running game to land in. Skill 8 is
    // not in the list, which the mask test relies on.
    void SetUp() override {
        InGame::SetUp();
        receive(proto::U11500{{{2, 1}, {3, 1}, {4, 1}, {6, 1}, {7, 1}, {9001, 1}, {9002, 1}}});
    }
};

TEST(RockerDir, FollowsTheSectorsOfTheBearing) {
    using enum AnimDir;
    // Bearings run clockwise from straight up, and a boundary belongs to the sector after it: 89
    // is RIGHT_UP, 90 already RIGHT_DOWN. Zero gives no direction, and 180 and -180 agree.
    EXPECT_FALSE(Rocker::getRockerDir(0));
    for (const auto& [bearing, facing] :
         {std::pair{89.f, RIGHT_UP}, {90, RIGHT_DOWN}, {180, LEFT_DOWN}, {-180, LEFT_DOWN}, {-90, LEFT_UP}}) {
        EXPECT_EQ(Rocker::getRockerDir(bearing), facing) << bearing;
    }
}

TEST_F(SkillBar, TheJoystickWalksTheRoleAndStopsAutomaticBattle) {
    tap("autoNButton");
    advance(0.1);
    EXPECT_FALSE(isShown("autoNButton"));
    shot("hanging");

    const Vec2 start = role().getPixelPos();
    support::touches().press(kStickCenter);
    support::touches().move(kStickCenter + Vec2{300, 0});
    advance(0.8);
    // The finger is 300 to the right, but the knob stops 84 from the centre.
    EXPECT_EQ(find<Rocker>("Rocker").getDirection(), (Vec2{84, 0}));
    EXPECT_GT(role().getPixelPos().x, start.x + 100);
    EXPECT_EQ(rockerState.RockerAngle, 90);
    // This button hides while automatic battle runs, so its return shows that the stick ended it.
    EXPECT_TRUE(isShown("autoNButton"));

    support::touches().release(kStickCenter);
    advance(0.8);
    EXPECT_TRUE(role().isStand());
    EXPECT_FALSE(rockerState.RockerDir);
}

TEST_F(SkillBar, TheAttackCyclesOnlyOnAcceptedPresses) {
    addMonster(kBoss, {60, 0});
    std::vector<int> cast;
    sys::Scope scope;
    scope.listen(SkillEvent::SKILL_USE, [&](int skillId) { cast.push_back(skillId); });
    for (int press = 0; press < 4; ++press) {
        tap("attackButton");
        advance(0.1);
        tap("attackButton");
        advance(2);
    }
    // The tap 0.1 seconds after each accepted one is refused and must not move the cycle on; if it
    // did, the casts would read 2, 4, 3, 2.
    EXPECT_THAT(cast, testing::ElementsAre(2, 3, 4, 2));
}

TEST_F(SkillBar, ALearnedSkillSweepsItsMask) {
    const auto masked = [&](std::string_view button) {
        return find(button).child<engine::RadialProgress>("cdMask").getPercentage();
    };
    addMonster(kBoss, {60, 0});
    EXPECT_FALSE(isShown("skillIcon_8"));
    tap("skillButton_8");
    tap("skillButton_7");
    advance(0.5);
    const float early = masked("skillButton_7");
    advance(1);
    EXPECT_GT(early, masked("skillButton_7"));
    EXPECT_GT(masked("skillButton_7"), 0);
    // An unlearned skill's tap starts no cooldown.
    EXPECT_EQ(masked("skillButton_8"), 0);
    shot("cooling");
}

TEST_F(SkillBar, JumpsAlongTheFacingAndGivesWayToTheCar) {
    for (const int jumps : {0, 6, 5}) {
        setAttr("role_jump", jumps);
        EXPECT_EQ(isShown("evasionNum"), jumps == 5);
    }
    const Vec2 start = role().getPixelPos();
    role().setDir(AnimDir::LEFT_UP);
    tap("jumpButton");
    advance(2);
    EXPECT_LT(role().getPixelPos().x, start.x);
    // y grows upward, so LEFT_UP lowers x and raises y.
    EXPECT_GT(role().getPixelPos().y, start.y);

    setAttrs({{"battle_status", BattleStatus::FIRST_CAR}, {"role_jump", 4}});
    EXPECT_TRUE(isShown("carBtn"));
    EXPECT_FALSE(isShown("jumpButton") || isShown("evasionNum") || isShown("skillButton_6"));
}

TEST_F(SkillBar, TheTalentSlotChangesWhenTheServerAnswers) {
    tap("talentChangeButton");
    tap("talentBtn9002");
    EXPECT_EQ(sent<proto::P11511>().id, 9002);
    EXPECT_FALSE(isShown("ttIcon5"));
    receive(proto::U11512{{{5, 1, 9002}}});
    EXPECT_TRUE(isShown("ttIcon5"));
    EXPECT_FALSE(isShown("talentBtn9002"));
    shot("talents");
    support::tapAt({640, 200});
    EXPECT_FALSE(isShown("talentChoosePanel"));
}

TEST_F(SkillBar, HintsComeAndGoAndAnOutsideTouchPassesThrough) {
    sys::fire(MainEvent::SET_STRONG_LIST, StrongEntry{.type = "EquipStrength"});
    sys::fire(MainEvent::SET_STRONG_LIST, StrongEntry{.type = "EquipStrength", .value = 1});
    for (const bool isOpen : {true, false, true}) {
        support::tapOn(find("strongBtn"));
        EXPECT_EQ(isShown("strongList"), isOpen);
    }
    shot("hints");
    // The touch both closes the list and reaches the button beneath, which starts automatic
    // battle.
    support::tapOn(find("autoNButton"));
    advance(0.1);
    EXPECT_FALSE(isShown("strongList"));
    EXPECT_TRUE(OperateCtl::instance->isHang());

    // Entries are told apart by type and value: taking back the one without a value leaves the
    // button up for the other.
    sys::fire(MainEvent::SET_STRONG_LIST, StrongEntry{.type = "EquipStrength", .showBtn = false});
    EXPECT_TRUE(isShown("strongBtn"));
    sys::fire(MainEvent::SET_STRONG_LIST, StrongEntry{.type = "EquipStrength", .value = 1, .showBtn = false});
    EXPECT_FALSE(isShown("strongBtn"));
}

}  // namespace
}  // namespace game
