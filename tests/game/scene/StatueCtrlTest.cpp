/*
 * Crowns a champion, visits the town where its statue stands and checks when the statue appears,
 * how it looks and what a tap on it does. The statue is brought up to date as frames pass, so each
 * change is followed by some ticks before statues() collects what is there.
 */
#include "data/cfg/AttrData.h"
#include "data/proto/proto_173.h"
#include "engine/ui/Text.h"
#include "game/scene/StatueCtrl.h"
#include "game/scene/livething/CommonName.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/Statue.h"
#include "support/InGame.h"
#include "util/ColorTools.h"

namespace game {
namespace {

class Statues : public support::InGame {
protected:
    static constexpr int kTown = 1007;
    static constexpr Vec2 kPlace{3730, 5260};

    // The base has to be set up first, since the visit changes the scene of a running game.
    void SetUp() override {
        InGame::SetUp();
        visit();
    }

    void visit() {
        // The role enters a little away from the statue's place, near enough to have it in view.
        changeScene(kTown, kPlace + Vec2{-250, -60});
        tick(45);
    }

    void crown(std::string name) {
        proto::U17302 champion{.rid = {1, 2}, .name = std::move(name), .sex = 1, .hp_max = 100};
        // The number of skin_steed is looked up by its label, so the test does not depend on the
        // table's numbering.
        for (const auto& [key, row] : config::AttrData.DATA1) {
            if (row.label == "skin_steed") champion.show_arg.push_back({proto::fit(key), 2001});
        }
        StatueCtrl::instance->setChampion(STATUE_TYPE::CROSS_TOWER, champion);
        tick(45);
    }

    static std::vector<Statue*> statues() {
        std::vector<Statue*> found;
        for (int objId = 1; objId < 100; ++objId) {
            // The typed getObj gives null for a free id or another kind of figure, so only statues
            // are kept.
            if (auto* statue = figures().getObj<Statue>(objId)) found.push_back(statue);
        }
        return found;
    }
};

TEST_F(Statues, TheChampionSitsOnItsMountInGoldAndOnlySpeaksWhenTapped) {
    crown("独孤求败");
    ASSERT_EQ(statues().size(), 1);
    Statue& statue = *statues()[0];
    EXPECT_EQ(statue.getPixelPos(), kPlace);
    EXPECT_TRUE(statue.isOnMount());
    EXPECT_EQ(statue.getNameText()->getNameText().getTextColor(),
              util::ColorTools::ConvertHexToRGB(util::ColorData::GOLOD_COLOR));

    // KILL_ALL makes other players enemies, but the statue must stay out of it.
    setAttr("pk_mod", static_cast<int>(PKModelType::KILL_ALL));
    EXPECT_FALSE(statue.canBeAttack());
    statue.clickCallBack();
    advance(0.6);
    EXPECT_THAT(screenText(), testing::HasSubstr("我是唯一的王"));
    // The tap makes the statue speak and must not select it.
    EXPECT_EQ(figures().getSelectTar(), nullptr);
    shot("statue");
}

TEST_F(Statues, ThereIsOneWhileItsPlaceIsInView) {
    crown("独孤求败");
    crown("东方不败");
    // The second champion takes the place of the first; two statues would overlap.
    ASSERT_EQ(statues().size(), 1);
    EXPECT_EQ(statues()[0]->getVo().name, "东方不败");

    // The view given here begins exactly at the statue's x. The edge does not count as in view, so
    // the statue goes.
    StatueCtrl::instance->checkStatueShow({{kPlace.x, 0}, {9000, 9000}});
    EXPECT_THAT(statues(), testing::IsEmpty());

    // The regular check uses the camera's real view and puts the statue back.
    tick(17);
    EXPECT_EQ(statues().size(), 1);

    // The same position on another map must not show it: the map counts as well as the place.
    changeScene(kStartMap, kPlace);
    tick(17);
    EXPECT_THAT(statues(), testing::IsEmpty());
    visit();
    EXPECT_EQ(statues().size(), 1);

    // Empty data means that there is no champion, which removes the statue although its place is
    // in view.
    StatueCtrl::instance->addStatue(STATUE_TYPE::CROSS_TOWER, {});
    tick(17);
    EXPECT_THAT(statues(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
