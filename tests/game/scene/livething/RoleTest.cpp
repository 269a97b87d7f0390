/*
 * Checks how a player's figure is put together and kept up to date: its body, the layers around
 * it, its height, name plate, titles and colours. Most tests build a player message with
 * dressed(), turn it into a figure with show(), and compare the visible layers with those expected
 * for the mount, the state or the map. Others change attributes or the scene and let frames pass
 * before they look again. The last ones send whole crowds and repeated reports to see that nothing
 * of an earlier figure stays behind.
 */
#include <map>
#include <set>

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "data/cfg/ModelHeightData.h"
#include "data/proto/proto_130.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/effect/Effect.h"
#include "game/scene/livething/CommonName.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/Robot.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "util/ColorTools.h"

namespace game {
namespace {

using enum LtStateType;
using enum AnimType;
using testing::ElementsAre;
using testing::IsEmpty;

class PlayerFigure : public support::InGame {
protected:
    static constexpr int kTower = 1114;
    static constexpr int kGuildWar = 1250;
    static constexpr int kMount = 2101;  // has a layer above the rider

    // The outfit carries a mount even on foot; status_steed alone decides whether it is ridden, so
    // tests can change one without the other.
    proto::PlayerInfo dressed(int steedStatus = SteedStatus::ON_FOOT, Vec2 offset = {-200, 0}) {
        proto::PlayerInfo player = playerInfo(offset);
        player.skin_steed = kMount;
        player.skin_weapon = 3002;
        player.skin_wing = 4001;
        player.status_steed = proto::fit(steedStatus);
        return player;
    }

    // Settles before returning, so callers see the figure after its arrival. The reference is good
    // only while the scene keeps the figure; tests that remove figures hold ids instead.
    Role& show(const proto::PlayerInfo& player) {
        Role& figure = addPlayer(player);
        settle();
        return figure;
    }

    static std::vector<AnimType> shownLayers(const Role& figure) {
        std::vector<AnimType> shown;
        // The result follows the order of this list, not the order of drawing, and the expected
        // lists in the tests must be written in the same order.
        for (const AnimType type : {SHADOW, CHASSIS, MOUNT, MOUNT_UP, WING, WEAPON, DRAGONSOUL}) {
            // A layer may not exist at all or may exist hidden; both count as not shown.
            const AnimContainer* layer = figure.getExAnim(type);
            if (layer && layer->getLayer().isVisible()) shown.push_back(type);
        }
        return shown;
    }

    // The layer must exist, since the pointer is used unchecked.
    static Vec2 placeOf(const Role& figure, AnimType type) { return figure.getExAnim(type)->getLayer().getPosition(); }
    static Vec2 bodyPlace(Role& figure) { return figure.getBody().getLayer().getPosition(); }
    static engine::Color nameColor(const Role& figure) { return figure.getNameText()->getNameText().getTextColor(); }
};

TEST_F(PlayerFigure, TheBodyFollowsSexFashionAndCar) {
    const struct {
        // Fashion wins over sex, and a car from the battle status wins over both: sex 1 with
        // fashion 151 and status 16 gives body 301.
        int sex, fashion, battleStatus, body;
    } cases[] = {{1, 0, 0, 101}, {0, 0, 0, 102}, {0, 152, 0, 152}, {1, 151, 16, 301}, {0, 0, 32, 302}};
    for (const auto& [sex, fashion, battleStatus, body] : cases) {
        proto::PlayerInfo player = dressed();
        player.sex = proto::fit(sex);
        player.skin_fashion = proto::fit(fashion);
        player.battle_status = proto::fit(battleStatus);
        Role& figure = show(player);
        EXPECT_EQ(figure.getResPath(), fmt::format("res/model/role/{}.csprite", body));
        // A car shows none of the layers, though the outfit still names a weapon and a wing.
        EXPECT_EQ(shownLayers(figure).empty(), battleStatus != 0);
    }
}

TEST_F(PlayerFigure, WhatItRidesDecidesItsLayersItsPoseAndItsHeight) {
    const struct {
        int steed;
        std::vector<AnimType> layers;
        LtStateType standing, moving;
        int carrier;
    } cases[] = {
        {SteedStatus::ON_FOOT, {SHADOW, WING, WEAPON}, STAND, MOVE, 0},
        {SteedStatus::MOUNT, {MOUNT, MOUNT_UP, WING, WEAPON}, RIDE_STAND, RIDE_MOVE, kMount},
        {SteedStatus::CHASSIS, {SHADOW, CHASSIS, WING, WEAPON}, STAND, STAND, 7001},
    };
    for (const auto& c : cases) {
        Role& figure = show(dressed(c.steed));
        EXPECT_EQ(shownLayers(figure), c.layers);
        EXPECT_EQ(figure.getCurPlayStateId(), c.standing);
        // The body is raised by the height the table gives for its carrier, and the weapon has to
        // rise with it.
        EXPECT_EQ(bodyPlace(figure), Vec2(0, config::ModelHeightData.heightOf(c.carrier, "idle")));
        EXPECT_EQ(placeOf(figure, WEAPON), bodyPlace(figure));
        figure.doMove({.target = kStartPos});
        // No frame passes after the order, so the pose must change within the call.
        EXPECT_EQ(figure.getCurPlayStateId(), c.moving);
    }
}

TEST_F(PlayerFigure, EveryLayerTurnsWithTheBody) {
    for (const AnimDir facing : {AnimDir::LEFT_UP, AnimDir::LEFT_DOWN, AnimDir::RIGHT_UP, AnimDir::RIGHT_DOWN}) {
        const auto column = static_cast<int>(facing);
        // Each facing gets a column of its own, 280 wide, with riders in one row and walkers in
        // another, so the figures stay apart in the picture.
        Role& rider = show(dressed(SteedStatus::MOUNT, {column * 280 - 700, 120}));
        rider.setDir(facing);
        const int wingOrder = rider.getExAnim(WING)->getLayer().getLocalZOrder();
        // Facing up, the figure shows its back, so the wing is drawn over the body; facing down,
        // it lies behind.
        EXPECT_EQ(wingOrder > LTModelIdx::MODEL_IDX, util::facesUp(facing));
        rider.doStand();
        Role& walker =
            show(dressed(column % 2 ? SteedStatus::ON_FOOT : SteedStatus::CHASSIS, {column * 280 - 700, -220}));
        walker.setDir(facing);
        walker.doStand();
        settle();
        for (Role* figure : {&rider, &walker}) {
            for (const AnimType type : shownLayers(*figure)) {
                // The left facings are the right ones mirrored, so one layer that missed the flip
                // would point the wrong way.
                EXPECT_EQ(figure->getExAnim(type)->getAnim().isFlippedX(), util::facesLeft(facing));
                EXPECT_TRUE(figure->getExAnim(type)->getCurFrame().texture);
            }
        }
    }
    shot("facings");
}

TEST_F(PlayerFigure, TheHopPeaksHalfwayAndEndsWithTheLastRequestMadeDuringIt) {
    setAttrs({{"skin_steed", kMount}, {"skin_weapon", 3002}, {"skin_wing", 4001}});
    roleVo().status_steed = SteedStatus::MOUNT;
    role().playJumpMount();
    // The hop takes 37 frames in all, 18 here and 19 below. Near its middle the figure is about
    // 175 up and the mount's colour about half dark.
    tick(18);
    EXPECT_NEAR(role().getOffY(), 175, 1);
    // Wing and weapon are put away for the hop, and the shadow is back although a mount is under
    // the rider.
    EXPECT_THAT(shownLayers(role()), ElementsAre(SHADOW, MOUNT, MOUNT_UP));
    EXPECT_NEAR(role().getExAnim(MOUNT)->getLayer().getColor().r, 127, 3);
    EXPECT_FALSE(role().canDoAttack());
    shot("hop");

    // An order given in the air does not break the hop off: the jump goes on playing and the move
    // begins on landing.
    role().doMove({.target = kStartPos + Vec2{400, 0}});
    EXPECT_EQ(role().getCurPlayStateId(), JUMP_UP);
    tick(19);
    EXPECT_FALSE(role().isPlayingMount());
    EXPECT_EQ(role().getOffY(), 0);
    EXPECT_EQ(role().getCurPlayStateId(), RIDE_MOVE);
    // The tint and the height must both be back to normal, or the rider would stay dark or float
    // after the hop.
    EXPECT_EQ(role().getExAnim(MOUNT)->getLayer().getColor(), engine::kWhite);
    EXPECT_THAT(shownLayers(role()), ElementsAre(MOUNT, MOUNT_UP, WING, WEAPON));
}

TEST_F(PlayerFigure, TheSeatedAndTheDeadAreOnTheGroundAndBare) {
    proto::PlayerInfo meditating = dressed(SteedStatus::MOUNT);
    meditating.sit = 1;
    meditating.sit_id = {0, 7};  // half an id is no partner
    Role& seated = show(meditating);
    // The report only says that the player sits; the state follows some frames later, hence the
    // wait.
    runUntil([&] { return seated.isSit(); }, 1);
    settle();
    EXPECT_EQ(seated.getCurStateID(), SIT);
    EXPECT_THAT(shownLayers(seated), ElementsAre(SHADOW));

    proto::PlayerInfo fallen = dressed(SteedStatus::MOUNT, {200, 0});
    // No hit points in the first report mean that the figure arrives dead, without having been
    // alive on screen.
    fallen.hp = 0;
    Role& dead = show(fallen);
    EXPECT_EQ(dead.getCurPlayStateId(), DIE);
    // Although the message says mounted, the body is not raised, or the dead would lie in the air.
    EXPECT_EQ(bodyPlace(dead), Vec2{});
    EXPECT_THAT(shownLayers(dead), ElementsAre(SHADOW));
}

TEST_F(PlayerFigure, AnAttackerKeepsItsWeaponAndLosesItsWing) {
    Role& figure = show(dressed());
    figure.doAttack({.skillId = 2, .skillLv = 1});
    EXPECT_THAT(shownLayers(figure), ElementsAre(SHADOW, WEAPON));
    runUntil([&] { return figure.isStand(); });
    // Returning to standing brings the wing back without any further call.
    EXPECT_THAT(shownLayers(figure), ElementsAre(SHADOW, WING, WEAPON));
}

TEST_F(PlayerFigure, InTheTowerEveryoneButThePlayerLooksAlikeAndIsNameless) {
    // The player's own looks are set to values that differ from the common ones, so the checks at
    // the end can tell whether they were replaced.
    setAttrs({{"skin_wing", 4002}, {"skin_fashion", 151}});
    changeScene(kTower);
    proto::PlayerInfo player = dressed();
    player.skin_fashion = 159;
    player.guild_name = "青云门";
    Role& other = show(player);

    // The common looks leave out the wing, although the message carries one.
    EXPECT_EQ(other.getLooks(), (RoleLooks{.mountId = 2001, .chassisId = 7001, .weaponId = 3001}));
    EXPECT_EQ(other.getVo().resId, 101);
    EXPECT_EQ(other.getNameText()->getNameText().getString(), config::lang[245]);
    // One line takes 25, so this height shows that the guild's line is missing even though a guild
    // name was sent.
    EXPECT_EQ(other.getNameText()->getContentHei(), 25);
    // A robot goes through the same rule with a different result and carries no weapon.
    EXPECT_EQ(dynamic_cast<Robot&>(addMonster(kRobot)).getLooks().weaponId, 0);
    EXPECT_EQ(role().getLooks().wingId, 4002);
    EXPECT_EQ(roleVo().resId, 151);
    EXPECT_EQ(role().getNameText()->getNameText().getString(), kRoleName);
}

TEST_F(PlayerFigure, InWarNobodyRidesAndOnlyFlagCarriersHaveWings) {
    changeScene(kGuildWar);
    // Status 4 brings a wing of its own, status 3 leaves the player's 4001, and 0 takes the wing
    // away.
    for (const auto& [battleStatus, wing] : {std::pair{4, 4801}, {3, 4001}, {0, 0}}) {
        proto::PlayerInfo player = dressed();
        player.battle_status = proto::fit(battleStatus);
        Role& figure = show(player);
        EXPECT_EQ(figure.getLooks().wingId, wing);
        EXPECT_EQ(figure.getLooks().mountId, 0);
        // With no mount in its looks the figure must refuse the hop rather than begin one.
        figure.playJumpMount();
        EXPECT_FALSE(figure.isPlayingMount());
    }
}

TEST_F(PlayerFigure, AConcealedFigureLosesItsLayersUntilItIsShownAgain) {
    Role& figure = show(dressed(SteedStatus::MOUNT));
    ConcealCtrl::instance->conceal(ConcealType::OTHER_ROLE, true);
    // Concealment is not checked at once; 70 frames are allowed for it and 38 for the way back.
    tick(70);
    EXPECT_THAT(shownLayers(figure), IsEmpty());
    // The rule covers other players only, so the player's own figure stays.
    EXPECT_FALSE(role().isConceal());

    ConcealCtrl::instance->conceal(ConcealType::OTHER_ROLE, false);
    tick(38);
    EXPECT_THAT(shownLayers(figure), ElementsAre(MOUNT, MOUNT_UP, WING, WEAPON));
}

TEST_F(PlayerFigure, TheDragonSoulComesRoundAndGoesAgain) {
    proto::PlayerInfo player = dressed();
    player.skin_dragon_soul = 1501;
    Role& figure = show(player);
    // The layer is made when the soul appears and dropped when it goes, so a missing layer is the
    // normal state in between.
    tick(480);
    EXPECT_FALSE(figure.getExAnim(DRAGONSOUL));
    runUntil([&] { return figure.getExAnim(DRAGONSOUL); }, 1);
    runUntil([&] { return !figure.getExAnim(DRAGONSOUL); }, 6);
}

TEST_F(PlayerFigure, TheSecondTitleGoesByBattleThenBossThenEscort) {
    Role& figure = show(dressed());
    const struct {
        // Status 64 wins over an owned boss and an escort. Status 1 has no title, so the boss
        // comes next and gives 12004. Escort 4 gives 10004, and the unknown 99 gives none.
        int battleStatus, ownsBoss, escort, title;
    } cases[] = {{64, 1, 3, 12003}, {256, 0, 0, 12001}, {1, 1, 3, 12004}, {0, 0, 4, 10004}, {0, 0, 99, 0}};
    for (const auto& c : cases) {
        figure.getVo().battle_status = c.battleStatus;
        figure.getVo().belong_boss = c.ownsBoss;
        figure.getVo().escort_status = c.escort;
        EXPECT_EQ(figure.getTitle2(), c.title);
    }
}

// A figure that stands still is laid out by nothing else, so the second title would keep the first's place.
TEST_F(PlayerFigure, TheSecondTitleRisesOverTheFirstAsSoonAsTheFirstsArtComes) {
    proto::PlayerInfo player = dressed();
    player.title = 20002;
    player.escort_status = 4;
    // Added without settling, so the titles can be caught before their art has come.
    const Role& figure = addPlayer(player);
    std::vector<const Effect*> titles;  // in the order of their slots
    for (const auto& child : figure.getLayer().getChildren()) {
        const auto* title = dynamic_cast<const Effect*>(child.get());
        // The z order tells titles from other effects that may hang on the figure.
        if (title && child->getLocalZOrder() == LTModelIdx::TITLE_IDX) titles.push_back(title);
    }
    ASSERT_EQ(titles.size(), 2u);
    const Effect& first = *titles[0];
    const Effect& second = *titles[1];
    // Stops at the first frame that has a height, because the second title must have moved by then
    // and not a frame later. The limit of 100 turns art that never comes into a failure rather
    // than an endless loop.
    for (int frame = 0; frame < 100 && first.getContentHeight() == 0; ++frame) tick();
    ASSERT_GT(first.getContentHeight(), 0);
    EXPECT_FLOAT_EQ(second.getPosition().y - first.getPosition().y, first.getContentHeight());
}

TEST_F(PlayerFigure, ASecondFlagReplacesTheFirst) {
    Role& figure = show(dressed());
    // Counted before any flag, so the test needs to know nothing about the other children.
    const size_t bare = figure.getLayer().getChildrenCount();
    figure.addFlag(1);
    figure.addFlag(1024);
    // Two flags were added, yet only one child is new.
    EXPECT_EQ(figure.getLayer().getChildrenCount(), bare + 1);
    settle();
    shot("flag");
    figure.removeFlag();
    EXPECT_EQ(figure.getLayer().getChildrenCount(), bare);
}

TEST_F(PlayerFigure, EnemiesAndMurderersHaveRedNames) {
    const auto red = util::ColorTools::ConvertHexToRGB(util::ColorData::RED_COLOR);
    Role& figure = show(dressed());
    // Name colours are given 25 frames to follow, here and after each change below.
    tick(25);
    EXPECT_EQ(nameColor(figure), engine::kWhite);

    setAttr("pk_mod", static_cast<int>(PKModelType::KILL_ALL));
    tick(25);
    EXPECT_EQ(nameColor(figure), red);
    // The mode makes others enemies, but the player's own name is not coloured by it.
    EXPECT_EQ(nameColor(role()), engine::kWhite);

    // With the mode back at peace, red can only come from pk_red, which colours the player's own
    // name as well.
    setAttrs({{"pk_mod", static_cast<int>(PKModelType::PEACE)}, {"pk_red", 1}});
    figure.getVo().pk_red = 1;
    tick(25);
    EXPECT_EQ(nameColor(figure), red);
    EXPECT_EQ(nameColor(role()), red);
}

TEST_F(PlayerFigure, ARobotKeepsItsMonsterBodyAndIsSelectedByATap) {
    auto& robot = dynamic_cast<Robot&>(addMonster(kRobot));
    const std::string body = robot.getResPath();
    // Enough frames pass for a later update to swap the body, which must remain the one of the
    // monster's row.
    tick(64);
    EXPECT_THAT(body, testing::StartsWith("res/model/monster/"));
    EXPECT_EQ(robot.getResPath(), body);
    robot.clickCallBack();
    EXPECT_EQ(figures().getSelectTar(), &robot);
}

TEST_F(PlayerFigure, ATapOnAnotherPlayersBodySelectsIt) {
    Role& walker = show(dressed(SteedStatus::ON_FOOT, {-250, 120}));
    Role& rider = show(dressed(SteedStatus::MOUNT, {250, 120}));
    for (Role* figure : {&walker, &rider}) {
        // Clears the selection, so the previous figure cannot be left selected and the result
        // belongs to this tap.
        figures().cleanSelectTar();
        // The same point, 60 above the feet, must hit both, although the rider sits higher than
        // the walker.
        support::tapAt(figure->getLayer().getNodeToScreen() * Vec2{0, 60});
        settle();
        EXPECT_EQ(figures().getSelectTar(), figure) << figure->getVo().status_steed;
    }
}

TEST_F(PlayerFigure, InACrowdEveryPlateShowsEachLineOnceUnderItsTitles) {
    // Ids rather than pointers, because half of these figures are removed later while their
    // entries stay here.
    std::vector<Int64> crowd;
    const auto arrive = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // The column starts again at 0 with each call, so newcomers stand where earlier
            // figures stood and the figures overlap closely.
            proto::PlayerInfo player = playerInfo({-400.f + 16 * static_cast<float>(i % 50), -150});
            player.name = fmt::format("路人{}", crowd.size());
            player.guild_name = "青云门";
            player.guild_job = 3;
            player.marry_type = 1;
            player.marry_name = "白泽";
            player.title = 20002;
            player.escort_status = 4;
            crowd.push_back(addPlayer(player).getRid());
        }
        settle();
    };
    // Each figure's plate: its lines by height, and every title above the plate's top.
    const auto expectTidy = [&] {
        for (const Int64 rid : crowd) {
            const Role* figure = figures().getObjByRid<Role>(rid);
            // An id whose figure has left finds nothing and is passed over.
            if (!figure) continue;
            const CommonName& plate = *figure->getNameText();
            // A crowd past the shown limit hides some figures whole.
            if (!figure->getLayer().isVisibleInTree() || !plate.getLayer().isVisible()) continue;
            std::map<float, std::string> lines;
            // Lines are counted apart from the map, which is keyed by height: two lines at one
            // height make shown 3 but leave only 2 entries.
            int shown = 0;
            for (const auto& child : plate.getLayer().getChildren()) {
                const auto* text = dynamic_cast<const engine::Text*>(child.get());
                if (!text || !text->isVisible()) continue;
                ++shown;
                lines[text->getPosition().y] = text->getString();
            }
            EXPECT_EQ(shown, 3) << figure->getVo().name;
            ASSERT_EQ(lines.size(), 3u) << figure->getVo().name << ": two lines at one height";
            // From bottom to top the plate holds the name at 0, the guild at 25 and the marriage
            // at 50. A line left over from a plate's earlier owner would raise the count or take
            // one of these heights.
            EXPECT_EQ(lines.begin()->first, 0);
            EXPECT_EQ(lines.rbegin()->first, 50);
            EXPECT_EQ(lines[0], figure->getVo().name);
            EXPECT_THAT(lines[25], testing::StartsWith("青云门"));

            // A title below this height would cover the topmost line of the plate.
            const float plateTop = plate.getLayer().getPosition().y + plate.getContentHei();
            std::set<float> titles;
            for (const auto& child : figure->getLayer().getChildren()) {
                const auto* title = dynamic_cast<const Effect*>(child.get());
                if (!title || child->getLocalZOrder() != LTModelIdx::TITLE_IDX || !title->isVisible()) continue;
                EXPECT_GE(title->getPosition().y, plateTop) << figure->getVo().name;
                // The insertion fails when another title already has this height, which means that
                // the two lie on each other.
                EXPECT_TRUE(titles.insert(title->getPosition().y).second) << figure->getVo().name << ": titles overlap";
            }
            EXPECT_LE(titles.size(), 2u);
        }
    };

    arrive(40);
    expectTidy();
    // Figures that go give their plates back, and those that come take them up again.
    for (size_t i = 0; i < crowd.size(); i += 2) receive(proto::U13022{crowd[i]});
    // Twenty figures have gone and thirty come, so newcomers can be given plates that still bear
    // another player's lines.
    arrive(30);
    expectTidy();
}

// A player whom the server reports again, while the figure of the first report still stands, must not leave that figure
// behind: it would stay for good, with its title and plate under those of the new one.
TEST_F(PlayerFigure, APlayerReportedAgainReplacesTheFigureShown) {
    const auto titlesOf = [](const Role& figure) {
        int count = 0;
        for (const auto& child : figure.getLayer().getChildren()) {
            const auto* title = dynamic_cast<const Effect*>(child.get());
            // The conditions add up as 0 or 1, so hidden titles are not counted.
            count += title && child->getLocalZOrder() == LTModelIdx::TITLE_IDX && title->isVisible();
        }
        return count;
    };
    // Walks the whole list, since a lookup by id returns one figure and would hide a second with
    // the same id.
    const auto figuresOf = [](Int64 rid) {
        std::vector<const Role*> found;
        for (const LivethingObj* obj : figures().getRoleList()) {
            if (obj->getRid() == rid) found.push_back(dynamic_cast<const Role*>(obj));
        }
        return found;
    };
    proto::PlayerInfo player = dressed(SteedStatus::MOUNT);
    player.title = 21001;
    show(player);

    // The second report differs in the mount, which tells the new figure from the old one.
    player.status_steed = SteedStatus::ON_FOOT;
    receive(proto::U13023{{player}});
    tick(100);
    const std::vector<const Role*> shown = figuresOf(player.id);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front(), figures().getObjByRid<Role>(player.id));
    EXPECT_FALSE(shown.front()->isOnMount());
    EXPECT_EQ(titlesOf(*shown.front()), 1);

    // The same player now comes through the message for a single arrival, which must replace the
    // figure just as the list did.
    receive(proto::U13021{player});
    tick(100);
    EXPECT_EQ(figuresOf(player.id).size(), 1u);
    receive(proto::U13022{player.id});
    // Checked without a frame in between, so the figure must leave the list while the message is
    // handled.
    EXPECT_THAT(figuresOf(player.id), IsEmpty());
}

}  // namespace
}  // namespace game
