/*
 * Covers the figures that accompany a role: pet, aerobat, child, toy and beauty. Attributes or a
 * player packet give the owner its looks, the followers then appear over the following ticks, and
 * the tests check their visibility, distance and behaviour. The role's handles to them are empty
 * until a follower exists, so the helpers that reach the player's own followers need
 * bringOwnFollowers first.
 */
#include "data/cfg/SkillData.h"
#include "data/proto/proto_130.h"
#include "engine/ui/Text.h"
#include "game/base/NoticeEvent.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/conceal/ConcealFlags.h"
#include "game/scene/livething/Aerobat.h"
#include "game/scene/livething/CommonName.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/Pet.h"
#include "support/InGame.h"

namespace game {
namespace {

class Followers : public support::InGame {
protected:
    // Brings four followers and no beauty, as no escort_status is set; that is why counts for the
    // player's own role are 4 and those for addOwner are 5.
    void bringOwnFollowers() {
        setAttr("child_name", "小满");
        setAttr("toy_name", "木马");
        setAttrs({{"skin_pet", 5001}, {"skin_fabao", 6001}, {"child_skin", 8501}, {"toy_skin", 10001}});
        showFigures();
    }

    Role& addOwner() {
        proto::PlayerInfo player = playerInfo({-300, -200});
        player.skin_pet = 5002;
        player.name_pet = "阿狸";
        player.skin_fabao = 6002;
        player.child_skin = 8501;
        player.toy_skin = 10001;
        player.escort_status = 5;
        player.title = 20002;
        Role& owner = addPlayer(player);
        // Followers arrive one after another. The callers count all five straight afterwards, so
        // the wait is for the beauty to be in the scene.
        runUntil([&] { return owner.beauty && owner.beauty->isInScene(); }, 2);
        return owner;
    }

    // A follower counts when its handle is set and both its own layer and its body's layer are
    // visible, since hiding either one takes it from view.
    static int countShown(const Role& owner) {
        int shown = 0;
        for (const FigureHandle& follower : {owner.pet, owner.aerobat, owner.myChild, owner.myToy, owner.beauty}) {
            shown += follower && follower->getLayer().isVisible() && follower->getBody().getLayer().isVisible();
        }
        return shown;
    }

    static Pet& ownPet() { return dynamic_cast<Pet&>(*role().pet); }
    static Aerobat& ownAerobat() { return dynamic_cast<Aerobat&>(*role().aerobat); }
};

TEST_F(Followers, ComeOneKindAtATimeAndGoWithTheirOwner) {
    // Taken before the owner arrives, so that the last check proves that the owner left with its
    // remaining followers and nothing stayed registered.
    const size_t alone = figures().getObjCount();
    Role& owner = addOwner();
    EXPECT_EQ(countShown(owner), 5);
    EXPECT_LT(owner.pet->getObjId(), owner.aerobat->getObjId());

    setAttrs(owner.getRid(), {{"escort_status", 0}});
    tick(81);
    EXPECT_FALSE(owner.beauty);

    receive(proto::U13022{owner.getRid()});
    EXPECT_EQ(figures().getObjCount(), alone);
}

TEST_F(Followers, HideInACrowdUnlessTheyAreThePlayersOwn) {
    bringOwnFollowers();
    Role& owner = addOwner();
    // The count starts at 1 because the owner is already one of the players. The loop fills the
    // scene exactly to the limit, which still hides nobody; one player more does.
    for (int players = 1; players < concealFlags.LimitRoleNum; ++players) addPlayer();
    tick(41);
    EXPECT_EQ(countShown(owner), 5);

    const Int64 oneTooMany = addPlayer().getRid();
    tick(41);
    EXPECT_EQ(countShown(owner), 0);
    EXPECT_EQ(countShown(role()), 4);

    receive(proto::U13022{oneTooMany});
    // Hiding was given 41 ticks to take effect, but here the followers are back as soon as the
    // packet is handled.
    EXPECT_EQ(countShown(owner), 5);
}

TEST_F(Followers, AreConcealedWithTheirOwner) {
    Role& owner = addOwner();
    ConcealCtrl::instance->conceal(ConcealType::OTHER_ROLE, true);
    EXPECT_EQ(countShown(owner), 0);
    ConcealCtrl::instance->conceal(ConcealType::OTHER_ROLE, false);
    EXPECT_EQ(countShown(owner), 5);
}

TEST_F(Followers, AreNotShownOnceTheirLookIsTakenAway) {
    bringOwnFollowers();
    setAttrs({{"skin_pet", 0}, {"skin_fabao", 0}, {"child_skin", 0}, {"toy_skin", 0}});
    tick(41);
    EXPECT_EQ(countShown(role()), 0);
}

TEST_F(Followers, StandWalkOrCatchUpByTheirDistanceFromTheFollowPoint) {
    bringOwnFollowers();
    using enum Following::Gap;
    // Standing 100 or 200 to the side is Near, while 201 is Walk. So is 0: a follower on top of
    // its owner has to move away. Lost begins beyond 1380.
    const struct {
        Vec2 fromOwner;
        Following::Gap gap;
    } cases[] = {{{100, 0}, Near}, {{-200, 0}, Near}, {{-201, 0}, Walk},
                 {{0, 0}, Walk},   {{1380, 0}, Walk}, {{1381, 0}, Lost}};
    Following following(role().getObjId(), {150, 50});
    for (const auto& [fromOwner, gap] : cases) {
        ownAerobat().setPixelPos(kStartPos + fromOwner);
        EXPECT_EQ(following.aim(ownAerobat(), role(), 0), gap) << fromOwner.x;
    }

    // At 2000 the gap is Lost, and 20 ticks later the aerobat is exactly on its follow point, 150
    // and 50 from the role.
    ownAerobat().setPixelPos(kStartPos - Vec2{2000, 0});
    tick(20);
    EXPECT_EQ(ownAerobat().getPixelPos(), kStartPos + Vec2(150, 50));
}

TEST_F(Followers, TheToyFollowsTheChildAndBothNameTheirOwner) {
    setAttrs({{"skin_steed", 2001}, {"status_steed", 1}, {"skin_wing", 4002}, {"skin_weapon", 3001}, {"title", 21001}});
    bringOwnFollowers();
    addOwner();
    role().doMove({.target = kStartPos + Vec2{300, 0}});
    advance(1);
    shot("following");
    advance(5);
    shot("resting");

    const Vec2 fromChild = role().myToy->getPixelPos() - role().myChild->getPixelPos();
    // The toy is measured against the child, not the role: 120 to either side, give or take 100,
    // so between 20 and 220.
    EXPECT_LE(std::abs(std::abs(fromChild.x) - 120), 100);
    EXPECT_EQ(role().myChild->getNameText()->getNameText().getString(), fmt::format("小满({})", kRoleName));
    setAttr("toy_name", "布虎");
    EXPECT_EQ(role().myToy->getNameText()->getNameText().getString(), fmt::format("布虎({})", kRoleName));
}

TEST_F(Followers, APetWandersOffWhileItsOwnerStandsAndComesWhenItMoves) {
    bringOwnFollowers();
    runUntil([] { return ownPet().getStatus() == Pet::Status::Wandering; }, 6);
    runUntil([] { return ownPet().getStatus() == Pet::Status::Standing; }, 3);
    const Vec2 away = ownPet().getPixelPos() - kStartPos;
    // The pet picks its spot at random within bounds, on either side: 93 to 257 away in x and 93
    // to 207 in y.
    EXPECT_NEAR(std::abs(away.x), 175, 82);
    EXPECT_NEAR(std::abs(away.y), 150, 57);

    // Waits for a second stroll, so that the move below interrupts one that is under way.
    runUntil([] { return ownPet().getStatus() == Pet::Status::Wandering; }, 6);
    role().doMove({.target = kStartPos + Vec2{400, 0}});
    tick(1);
    EXPECT_NE(ownPet().getStatus(), Pet::Status::Wandering);
}

TEST_F(Followers, ThePlayersPetAttacksOnlyInAFight) {
    bringOwnFollowers();
    // A selected target alone does not set the pet on it; cstatus has to say that the player is
    // fighting.
    figures().setSelectTar(&addMonster(kMonster));
    tick(20);
    EXPECT_NE(ownPet().getStatus(), Pet::Status::Attacking);
    setAttr("cstatus", 1);
    runUntil([] { return ownPet().getStatus() == Pet::Status::Attacking; }, 3);
}

TEST_F(Followers, AnAerobatsAttackEndsThoughItHasOneAnimation) {
    bringOwnFollowers();
    ownAerobat().doAttack({.skillId = 2, .skillLv = 1});
    // Without this the wait below would pass at once for an aerobat that had never begun to
    // attack.
    ASSERT_TRUE(ownAerobat().isAttack());
    runUntil([] { return ownAerobat().isStand(); }, 3);
}

TEST_F(Followers, ATalentSkillNeedsATargetAndWaitsForItToComeIntoRange) {
    constexpr int kTalent = 9001;
    config::edit(config::SkillData).skill[kTalent] = {
        .id = kTalent, .atk_num = 1, .shape = config::SkillShape::Circle, .radius = 5};
    bringOwnFollowers();
    std::string notice;
    // Declared after notice, so the scope is destroyed before the string its listener writes to.
    sys::Scope listeners;
    listeners.listen(NoticeEvent::ADD_MSG_TO_NOTICE, [&](const AtomNotice& sent) { notice = sent.atom; });
    ownAerobat().useTanlentSkill(kTalent);
    EXPECT_EQ(notice, "notice_talent_notar");

    LivethingObj& monster = addMonster(kMonster, {500, 0});
    figures().setSelectTar(&monster);
    ownAerobat().useTanlentSkill(kTalent);
    tick(2);
    EXPECT_EQ(ownAerobat().getPreSkillId(), kTalent);
    // Radius 5 in cells of 40 pixels is 200, so 199 is just inside. Until then the skill stays
    // pending, and casting it clears the pending id.
    monster.setPixelPos(role().getPixelPos() + Vec2{199, 0});
    tick(1);
    EXPECT_EQ(ownAerobat().getPreSkillId(), std::nullopt);
}

}  // namespace
}  // namespace game
