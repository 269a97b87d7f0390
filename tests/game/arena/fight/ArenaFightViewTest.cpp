// The staged arena fight on its map: its count, its charge, the side that falls, the result and the way out, and the
// records that a server could send to spoil it.
#include "data/cfg/MapData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_201.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "game/arena/ArenaCtrl.h"
#include "game/arena/ArenaFinishView.h"
#include "game/arena/fight/ArenaFightView.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/Pet.h"
#include "game/scene/livething/Role.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"

namespace game {
namespace {

// The map that these tests enter for a fight. challenge() also looks up its revive point, so the
// number must be a key in the scene table, or at() throws.
constexpr int kArenaFightViewArenaMap = 1119;

// Fixture with two ways to the stage. stage() opens the view directly with records that a test can
// bend as it likes, while challenge() goes through the server's messages and so also covers what
// happens on entering the map. Both lead to the same view, which fight() returns.
class ArenaFight : public support::InGame {
protected:
    using Change = std::function<void(ObjVo&)>;

    // The defaults go in first and the change last, so a case names just the fields it cares
    // about. An empty std::function throws when called, hence the check.
    static ObjVo rival(const Change& change = {}) {
        ObjVo vo;
        vo.name = "东方不败";
        vo.role_sex = 0;
        vo.resId = 102;
        vo.role_fc = 1500;
        vo.hp_max = vo.hp = 8000;
        vo.icon = 1;
        if (change) change(vo);
        return vo;
    }

    // Works on a copy of the player's record, so that one case's changes don't reach the next
    // through the shared instance. With the defaults the player has 2000 power and 10000 HP
    // against the rival's 1500 and 8000.
    void stage(bool isWin, const ObjVo& opponent, const Change& changeSelf = {}) {
        ObjVo main = *MainRoleVo::instance;
        main.role_fc = 2000;
        main.hp_max = main.hp = 10000;
        if (changeSelf) changeSelf(main);
        ArenaCtrl::instance->view<ArenaFightView>().open({.main = main, .rival = opponent, .isWin = isWin});
        settle();
    }

    static ArenaFightView& fight() { return ArenaCtrl::instance->view<ArenaFightView>(); }
    static bool locked() { return SceneCtl::instance->isLock(); }

    /// The server's verdict, then the move into the arena, as a challenge that needs the scene goes. Returns when
    /// the stage shows, which may be before the scene has finished loading.
    void challenge(uint8_t result, std::vector<proto::ArenaFighter> self) {
        // Has to be read before self is moved into the message, since a moved-from vector need not
        // keep its size. Two records mean that an opponent is present; with fewer no stage will
        // show, and waiting for one would be in vain.
        const bool staged = self.size() >= 2;
        // The verdict must come before the move, because entering the arena without one stages
        // nothing and asks to leave.
        receive(proto::U20107{.result = result, .id = 3, .rank = 5, .self = std::move(self)});
        const Vec2 revive = config::MapData.scene.at(kArenaFightViewArenaMap).revive;
        receive(
            proto::U13001{kArenaFightViewArenaMap, static_cast<uint32_t>(revive.x), static_cast<uint32_t>(revive.y)});
        if (staged) return runUntil([] { return isOpen("ArenaFightUI"); });
        finishLoading();
    }
    // Goes second in the list given to challenge(), after the player's own record.
    static proto::ArenaFighter opponent() {
        return {.rank = 3, .rid = Int64{7, 7}, .name = "东方不败", .lev = 60, .sex = 0, .fc = 1500, .hp_max = 8000};
    }

    /// Runs until one side lies dead and the result shows, for at most a minute of fighting.
    void fightToTheEnd() {
        // Also covers whatever is left of the loading, the count and the charge when a test calls
        // it right after the stage has opened.
        runUntil([] { return isOpen("ArenaFinishUI"); }, 60);
    }
};

// Result 0 is a defeat, given here to the stronger side, so the outcome can't come from the
// attributes. Once loading is done, the label shows 3, 2 and 1 after one, two and three seconds
// and goes at the fourth, and 0.6 seconds later both sides have met.
TEST_F(ArenaFight, CountsThreeTwoOneThenChargesAndTheLoserFalls) {
    setAttrs({{"role_fc", 2000}, {"hp_max", 10000}, {"skin_pet", 5001}});
    challenge(0, {{.rank = 5}, opponent()});
    ASSERT_TRUE(isOpen("ArenaFightUI"));
    EXPECT_TRUE(locked());
    // The count waits for the loading screen to go.
    finishLoading();
    EXPECT_TRUE(locked());
    // The label's text before the first tick; the count itself begins at 3.
    EXPECT_EQ(find<engine::TextAtlas>("textPrepareTime").getString(), "5");
    std::vector<std::string> counted;
    for (int second = 1; second <= 3; ++second) {
        advance(1);
        counted.push_back(find<engine::TextAtlas>("textPrepareTime").getString());
    }
    EXPECT_EQ(counted, (std::vector<std::string>{"3", "2", "1"}));
    shot("ArenaFightUI-count");
    // Nobody moves while the count is on screen.
    EXPECT_EQ(fight().mainRole()->getPixelPos(), ArenaFightView::kMainStart);
    advance(1);
    EXPECT_FALSE(isShown("textPrepareTime"));
    advance(0.6);
    EXPECT_TRUE(fight().isFighting());
    EXPECT_EQ(fight().mainRole()->getPixelPos(), ArenaFightView::kMainMeet);
    EXPECT_EQ(fight().rivalRole()->getPixelPos(), ArenaFightView::kRivalMeet);
    advance(1.5);
    shot("ArenaFightUI-fight");

    fightToTheEnd();
    EXPECT_TRUE(fight().mainRole()->isDead());
    EXPECT_FALSE(fight().rivalRole()->isDead());
    EXPECT_EQ(find<engine::LoadingBar>("progMainHp").getPercent(), 0);
    EXPECT_GT(find<engine::LoadingBar>("progRivalHp").getPercent(), 0);
    EXPECT_FALSE(fight().isFighting());
    // The result alone doesn't ask to leave; that takes the tap on its button below.
    EXPECT_FALSE(hasSent<proto::P20113>());
    advance(1.5);
    shot("ArenaFightUI-end");

    tap("ArenaFinishUI/btn");
    EXPECT_TRUE(hasSent<proto::P20113>());
    EXPECT_TRUE(isOpen("ArenaFightUI"));  // the last picture, until the server moves the player out
    changeScene(kStartMap);
    EXPECT_FALSE(isOpen("ArenaFightUI"));
    EXPECT_FALSE(locked());
}

TEST_F(ArenaFight, TheServersWinnerWinsWhateverTheRecordsSay) {
    // Both changes may be empty, which keeps the defaults of rival() and stage(). The rival's
    // comes first, so a case with {} in third place alters just the player.
    struct Case {
        const char* what;
        bool isWin;
        Change rival;
        Change self;
    };
    // With the defaults, the hurt player starts at 10000 / 5 = 2000 HP, and the rival with too
    // much has 8000 * 50 = 400000 HP under a maximum of 8000. The case without power or HP would
    // divide by zero if a share were taken of its maximum.
    const Case cases[] = {
        {"a winner ten times stronger", true, [](ObjVo& vo) { vo.role_fc = 100; },
         [](ObjVo& vo) { vo.role_fc = 1000; }},
        {"a weaker winner", true, [](ObjVo& vo) { vo.role_fc = 4000; }, [](ObjVo& vo) { vo.role_fc = 1000; }},
        {"a player who comes in hurt", true, {}, [](ObjVo& vo) { vo.hp = vo.hp_max / 5; }},
        {"no power and no HP on either side", false, [](ObjVo& vo) { vo.role_fc = vo.hp_max = vo.hp = 0; },
         [](ObjVo& vo) { vo.role_fc = vo.hp_max = vo.hp = 0; }},
        {"more HP than its maximum", true, [](ObjVo& vo) { vo.hp = vo.hp_max * 50; }, {}},
        // Capped hits bring the winner below one HP, which a whole HP must not show as none.
        {"a winner of three HP", true, {}, [](ObjVo& vo) { vo.hp_max = vo.hp = 3; }},
        {"a body and a pet without art", false,
         [](ObjVo& vo) {
             // Body and pet share one number that stands for no art, so that the check after the
             // loop can tell the expected gaps from others.
             vo.skin_fashion = 0;
             vo.resId = vo.skin_pet = 987654;
         },
         [](ObjVo& vo) { vo.skin_pet = 5001; }},
        {"an unknown sex and portrait",
         true,
         [](ObjVo& vo) {
             vo.role_sex = 7;
             vo.icon = 99999;
         },
         {}},
    };
    changeScene(kArenaFightViewArenaMap);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage(c.isWin, rival(c.rival), c.self);
        fightToTheEnd();
        EXPECT_EQ(fight().rivalRole()->isDead(), c.isWin);
        EXPECT_EQ(fight().mainRole()->isDead(), !c.isWin);
        // The cases share one fight view and one result view, so both are closed before the next
        // opening. Closing by hand must release the scene just as a move to another map does.
        fight().close();
        ArenaCtrl::instance->view<ArenaFinishView>().close();
        settle();
        EXPECT_FALSE(locked());
    }
    EXPECT_EQ(takeErrors(), std::vector<std::string>{});
    // Missing art may be reported for 987654 alone. The unknown sex and portrait must therefore
    // fall back to something that exists.
    for (const std::string& missing : takeMissing()) EXPECT_NE(missing.find("987654"), std::string::npos) << missing;
}

// Into the arena before any verdict, or after one that names no opponent: nothing to stage, and nothing may hold the
// player there.
TEST_F(ArenaFight, WithoutAVerdictOrAnOpponentNothingIsStagedAndThePlayerIsLetOut) {
    changeScene(kArenaFightViewArenaMap);
    EXPECT_FALSE(isOpen("ArenaFightUI"));
    EXPECT_FALSE(locked());
    EXPECT_EQ(countSent<proto::P20113>(), 1);

    // An empty list, then one with just the player's own record. The way back to the start map
    // makes the next move a real entry, and clearing the sent messages lets the count of 1 belong
    // to this round.
    for (std::vector<proto::ArenaFighter> self : {std::vector<proto::ArenaFighter>{}, {{.rank = 5}}}) {
        changeScene(kStartMap);
        peer().clearSent();
        challenge(1, std::move(self));
        EXPECT_FALSE(isOpen("ArenaFightUI"));
        EXPECT_FALSE(isOpen("ArenaFinishUI"));
        EXPECT_FALSE(locked());
        EXPECT_EQ(countSent<proto::P20113>(), 1);
    }
}

TEST_F(ArenaFight, LeavingDuringTheCountOrTheChargeStrikesNothingAndLeavesNothingLocked) {
    // After 1.5 seconds the count is still running; 4.2 seconds lie between its end at 4 and the
    // meeting at about 4.6.
    for (const double seconds : {1.5, 4.2}) {
        challenge(1, {{.rank = 5}, opponent()});
        finishLoading();
        peer().clearSent();
        advance(seconds);
        // The queue is still at its full 20 entries, so no blow has been taken from it yet.
        EXPECT_EQ(fight().mainQueue().size(), 20u);
        changeScene(kStartMap);
        EXPECT_FALSE(isOpen("ArenaFightUI"));
        EXPECT_FALSE(locked());
        // Long enough for a timer left over from the stage to fire and show itself through a
        // result or a request.
        advance(10);
        EXPECT_FALSE(isOpen("ArenaFinishUI"));
        EXPECT_FALSE(hasSent<proto::P20113>());
    }
}

TEST_F(ArenaFight, TheStageLetsGoOfTheSceneWhenTheServerNeverMovesThePlayerOut) {
    challenge(1, {{.rank = 5}, opponent()});
    fightToTheEnd();
    tap("ArenaFinishUI/btn");
    // The two steps stand one second before and one second after the limit, so the lock is seen
    // both held and released without any scene change.
    advance(ArenaFightView::kLeaveWaitSeconds - 1);
    EXPECT_TRUE(locked());
    advance(2);
    EXPECT_FALSE(isOpen("ArenaFightUI"));
    EXPECT_FALSE(locked());
}

TEST_F(ArenaFight, ThePetsTakeTurnsAndOnlyTheirOwnFightsPetsShow) {
    changeScene(kArenaFightViewArenaMap);
    stage(true, rival([](ObjVo& vo) { vo.skin_pet = 5002; }), [](ObjVo& vo) { vo.skin_pet = 5001; });
    ASSERT_NE(fight().mainPet(), nullptr);
    ASSERT_NE(fight().rivalPet(), nullptr);
    EXPECT_EQ(fight().mainPet()->getPixelPos(), ArenaFightView::kMainPetPos);
    EXPECT_EQ(fight().rivalPet()->getPixelPos(), ArenaFightView::kRivalPetPos);
    advance(4.1);  // the charge starts, and with it the pets' clock
    advance(1);
    // One second into the fight it is the player's pet that attacks while the rival's waits.
    EXPECT_TRUE(fight().mainPet()->isAttack());
    EXPECT_FALSE(fight().rivalPet()->isAttack());
    fight().close();
    settle();

    // The player's pet is set to 0 explicitly, since the copied record could bring one along. Null
    // on both sides shows that the pets of the first fight are gone.
    stage(true, rival(), [](ObjVo& vo) { vo.skin_pet = 0; });
    EXPECT_EQ(fight().mainPet(), nullptr);
    EXPECT_EQ(fight().rivalPet(), nullptr);
}

}  // namespace
}  // namespace game
