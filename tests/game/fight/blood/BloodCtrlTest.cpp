/*
 * Checks the floating damage numbers by reading the sprites in the scene's blood layer back as
 * frame names. Numbers enter the layer directly through playBlood, after a delay through
 * playBloodBySkill, or as a result of changes to the player's hp attributes. Ticks are counted
 * exactly where a delay or a spacing between numbers is under test.
 */
#include "data/cfg/SkillData.h"
#include "game/fight/blood/BloodCtrl.h"
#include "game/fight/blood/BloodFlags.h"
#include "game/fight/blood/BloodPath.h"
#include "game/fight/blood/BloodText.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/Children.h"
#include "support/InGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DamageNumbers : public support::InGame {
protected:
    static std::vector<BloodText*> numbers() { return support::childrenOf<BloodText>(sceneCtl().getBloodLayer()); }

    /// The frames of each number, as in "3 301 302".
    static std::vector<std::string> shown() {
        std::vector<std::string> all;
        for (const BloodText* number : numbers()) {
            std::string frames;
            for (const auto* sprite : support::childrenOf<engine::Sprite>(*number)) {
                frames +=
                    (frames.empty() ? "" : " ") + engine::replaceAll(sprite->getPicture().getFrameName(), ".png", "");
            }
            all.push_back(frames);
        }
        return all;
    }
};

TEST_F(DamageNumbers, EachKindHasItsWordAndDigitsAndEndsByItself) {
    // A word frame may come first, then one frame per digit, numbered from a base that depends on
    // the kind. A normal 1907 uses base 300 and gives 301 309 300 307; a critical 2586 puts word 3
    // in front. Dodge and shield show their word alone and ignore the value.
    const std::pair<Blood, const char*> cases[] = {
        {{BloodKind::SKILL, 1907, HitType::NORMAL}, "301 309 300 307"},
        {{BloodKind::SKILL, 2586, HitType::CRITICAL}, "3 302 305 308 306"},
        {{BloodKind::SKILL, 12, HitType::DODGE}, "4"},
        {{BloodKind::LOSS, 340, HitType::NORMAL}, "403 404 400"},
        {{BloodKind::HEAL, 825, HitType::HEAL}, "5 508 502 505"},
        {{BloodKind::EXPERIENCE, 670}, "10 1006 1007 1000"},
        {{BloodKind::PET, 49}, "6 904 909"},
        {{BloodKind::PET_CRITICAL, 98}, "7 909 908"},
        {{BloodKind::SHIELD, 5}, "9"},
    };
    std::vector<LivethingObj*> figures;
    for (int i = 0; i < std::ssize(cases); ++i) {
        // Five figures stand in the upper row, at x from -560 to 400, and four in the lower, so
        // that the numbers don't overlap in the screenshot.
        figures.push_back(&addMonster(kMonster, {i % 5 * 240 - 560, i < 5 ? 60 : -230}));
    }
    for (size_t i = 0; const auto& [blood, frames] : cases) {
        BloodCtrl::playBlood(*figures[i++], blood);
        EXPECT_EQ(shown().back(), frames);
    }
    advance(0.3);
    shot("kinds");
    advance(1.5);
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(DamageNumbers, ASkillsDamageWaitsThenSplitsIntoNumbersThatFollowOnePath) {
    // The 1000 is split into three numbers of 333, and the remainder of 1 isn't shown. They appear
    // together on the fifth frame, and each then runs four frames behind the one before.
    config::edit(config::SkillData).injured[2] = {.btype = 1, .bnum = 3, .btime = 4, .bdelay = 5};
    LivethingObj& monster = addMonster(kMonster, {-200, 0});
    BloodCtrl::instance->playBloodBySkill(2, monster, role(), 1000, HitType::NORMAL);
    tick(4);
    EXPECT_THAT(shown(), IsEmpty());
    tick();
    ASSERT_THAT(shown(), ElementsAre("303 303 303", "303 303 303", "303 303 303"));

    tick(12);
    // The position is copied because the number moves on. Four frames later the second number has
    // to be at this same point.
    const Vec2 first = numbers()[0]->getPosition();
    EXPECT_LT(first.x, monster.getPixelPos().x - 100);
    tick(4);
    EXPECT_LT(numbers()[1]->getPosition().distance(first), 1);
}

TEST_F(DamageNumbers, WhatCannotBeShownIsLeftOut) {
    LivethingObj& monster = addMonster(kMonster);
    for (const Blood& blood : {Blood{BloodKind::SKILL, 0}, Blood{BloodKind::SKILL, -5}, Blood{BloodKind{7}, 5},
                               Blood{.kind = BloodKind::SKILL, .value = 5, .count = 0}}) {
        BloodCtrl::playBlood(monster, blood);
    }
    BloodCtrl::instance->playBloodBySkill(404, monster, role(), 5, HitType::NORMAL);
    BloodCtrl::instance->playBloodBySkill(2, monster, role(), 5, HitType::NORMAL);
    // The figure is removed before any frame has run, so the damage of skill 2 has nothing left to
    // appear on. The reference must not be used after this.
    figures().removeObj(&monster);
    tick(20);
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(DamageNumbers, ThePlayersLossesAndHealsShowAndALethalLossKills) {
    // The loss and the lower hp arrive together and show one number, not two. The later rise from
    // 300 below full to 250 below shows as a heal of 50.
    setAttrs({{"hp_loss", 300}, {"hp", kRoleHp - 300}});
    setAttr("hp", kRoleHp - 250);
    EXPECT_THAT(shown(), ElementsAre("403 400 400", "5 505 500"));
    advance(2);

    setAttr("hp_loss", kRoleHp);
    EXPECT_TRUE(role().isDead());
    // The loss has already killed the role, and dying again must not add a second number.
    role().doDie();
    EXPECT_THAT(shown(), ElementsAre("401 400 400 400 400"));
}

TEST_F(DamageNumbers, SpecialWordsComeNineFramesApartEvenWithNumbersOff) {
    bloodFlags.ignoreBlood = true;
    BloodCtrl::playBlood(role(), {BloodKind::HEAL, 5});
    BloodCtrl::instance->playSpWord({.num = 1});
    BloodCtrl::instance->playSpWord({.num = 2});
    // The first word appears on the first frame and the second nine frames later, on the tenth.
    tick(9);
    EXPECT_THAT(shown(), ElementsAre("10 1001"));
    tick();
    EXPECT_THAT(shown(), ElementsAre("10 1001", "10 1002"));
    // The flag is global and would otherwise keep numbers hidden in the tests that follow.
    bloodFlags.ignoreBlood = false;
}

TEST(BloodPath, NoNumberJumpsOutSteeperThanThirtyDegrees) {
    // Results lie between 0 and 360, so -170 comes back as 190. Steep angles move to the nearest
    // limit on their own side: 90 still counts as right and becomes 30, while 91 becomes 150.
    const std::pair<float, float> cases[] = {{20, 20},   {90, 30},   {91, 150}, {-170, 190},
                                             {270, 210}, {-89, 330}, {-10, 350}};
    for (const auto& [angle, limited] : cases) EXPECT_FLOAT_EQ(BloodPath::limitAngle(angle), limited) << angle;
}

}  // namespace
}  // namespace game
