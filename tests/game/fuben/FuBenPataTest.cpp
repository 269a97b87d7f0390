#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_135.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/common/GameItem.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/pata/FuBenPataBossItem.h"
#include "game/fuben/pata/FuBenPataCtrl.h"
#include "game/fuben/pata/FuBenPataListView.h"
#include "game/fuben/pata/FuBenPataTexts.h"
#include "game/fuben/pata/FuBenPataView.h"
#include "game/guide/GuideTargetCtrl.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr uint32_t kTowerId = 4;
constexpr int kTopFloor = 40;
/// The shipped floors 1 to 10 ask for step 1 level 1, and 11 to 20 for step 1 level 50.
constexpr int kFirstLevel = 101;
constexpr double kAchievementSeconds = 16;

class TowerLobby : public support::InGame {
protected:
    void SetUp() override {
        boot();
        auto& tables = config::edit(config::FunOpenData);
        for (const config::ContainerTab& row : tables.DATA5["fun_open_fuben"])
            static_cast<config::Unlock&>(tables.DATA4[row.tab]) = {config::UnlockType::Level, 1};
        // At this level from the start, so that no function opens with its showcase over the lobby.
        enterWorld({{"role_lev", kFirstLevel}, {"role_fc", 1'000'000}});
        advance(kAchievementSeconds);  // the level's achievement shows a while over everything
        peer().clearSent();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    void TearDown() override {
        scope.end();
        InGame::TearDown();
    }

    void climb(int cell, int best) {
        receive(proto::U13517{.cell = proto::fit(cell), .cell_his = proto::fit(best)});
        settle();
    }
    void open() {
        CommonCtrl::instance->cleanView();
        settle();
        CommonCtrl::instance->openContainer(FuBenTab::kPata);
        settle();
        peer().clearSent();
    }
    static FuBenPataView& lobby() { return FuBenMainCtrl::instance->view<FuBenPataView>(); }
    static FuBenPataBossItem& card(int index) { return lobby().shownPage().card(index); }

    /// What each card of the page on screen shows at its bottom: 'C' the challenge ("C*" with its red dot), 'D' the
    /// mark of a floor cleared, 'L' the level plate, '-' nothing; and then 'f' or 'p' for the first or later rewards.
    static std::vector<std::string> cards() {
        std::vector<std::string> shown;
        for (int index = 1; index <= 4; ++index) {
            const FuBenPataBossItem& item = card(index);
            const auto visible = [&](std::string_view name) { return item.node(name).isVisibleInTree(); };
            std::string state = visible("challengeBtn") ? "C"
                                : visible("ywcImg")     ? "D"
                                : visible("needLvImg")  ? "L"
                                                        : "-";
            if (visible("challengeBtn") && util::Tools::hasRedPoint(item.getFirstBtn())) state += "*";
            const std::string caption = item.text("rewardTipText").getString();
            state += caption == config::lang[FuBenLobbyTexts::kFirstRewards] ? "f" : "p";
            shown.push_back(state);
        }
        return shown;
    }
    std::vector<int> floorsShown() {
        std::vector<int> floors;
        for (int index = 1; index <= 4; ++index) floors.push_back(card(index).getCell());
        return floors;
    }
    bool sweepEnabled() { return find<engine::Button>("Button_13").isEnabled(); }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(TowerLobby, AFreshClimbOffersTheFirstFloorAndNothingToSweep) {
    setAttr("role_fc", 7300);
    climb(0, 0);
    open();
    EXPECT_EQ(lobby().getCurPage(), 1);
    EXPECT_THAT(floorsShown(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(cards(), ElementsAre("C*f", "-f", "-f", "-f"));
    EXPECT_EQ(card(1).text("level_text").getString(), config::lang.format(FuBenLobbyTexts::kFloorTitle, 1));
    // Floor 2 asks for more power than the role has.
    EXPECT_EQ(card(2).text("zdl_recommend").getTextColor(), util::ColorTools::getC4bColor(util::ColorData::RED_COLOR));
    EXPECT_EQ(card(1).text("zdl_recommend").getTextColor(),
              util::ColorTools::getC4bColor(util::ColorData::GREEN_COLOR));
    // Floor 4 is a guardian's.
    EXPECT_FALSE(card(3).node("bossBg").isVisible());
    EXPECT_TRUE(card(4).node("bossBg").isVisible());
    EXPECT_FALSE(card(4).node("monsterBg").isVisible());

    EXPECT_FALSE(isShown("prevGrade"));
    EXPECT_TRUE(isShown("nextGrade"));
    EXPECT_EQ(textOf("harvestCountText"), "0");
    EXPECT_FALSE(sweepEnabled());
    lobby().harvestAward();  // not through the disabled button
    EXPECT_THAT(notices, ElementsAre(config::lang[FuBenPataTexts::kNothingToSweep]));
    EXPECT_FALSE(hasSent<proto::P13515>());

    // The next milestone is the lowest floor with one, and its reward shows.
    EXPECT_TRUE(isShown("progressNode"));
    const auto& gain = getClass<GameItem>(find("gainItem")).getData();
    ASSERT_TRUE(gain.has_value());
    EXPECT_EQ(gain->base_id, config::DungeonTowerData.DATA2.at(10).gain.front().base_id);

    setAttr("role_fc", 7299);
    climb(0, 0);
    EXPECT_THAT(cards(), ElementsAre("Cf", "-f", "-f", "-f"));

    tap("boss_view_1/boss_1/challengeBtn");
    EXPECT_EQ(sent<proto::P13501>().id, kTowerId);
    EXPECT_EQ(GuideTargetCtrl::instance->getTar(PATAFUBRN_FIRST_BTN.code), &card(1).getFirstBtn());
}

TEST_F(TowerLobby, AClimbBelowTheBestFloorShowsItsPageAndSweepsUpToTheBest) {
    climb(5, 12);
    open();
    EXPECT_EQ(lobby().getCurPage(), 2);
    EXPECT_THAT(floorsShown(), ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(cards(), ElementsAre("Dp", "C*p", "-p", "-p"));
    EXPECT_EQ(textOf("harvestCountText"), "12");
    EXPECT_TRUE(sweepEnabled());

    tap("Button_13");
    EXPECT_EQ(sent<proto::P13515>().id, kTowerId);
    EXPECT_THAT(peer().sentIds(), ElementsAre(13515, 13516));

    climb(12, 12);
    EXPECT_EQ(lobby().getCurPage(), 4);
    EXPECT_THAT(floorsShown(), ElementsAre(13, 14, 15, 16));
    EXPECT_THAT(cards(), ElementsAre("Lf", "Lf", "Lf", "Lf"));  // above the role's level
    EXPECT_FALSE(sweepEnabled());
}

TEST_F(TowerLobby, ThePageShownIsThatOfTheNextFloorAndTheLevelPlateStandsForAFloorAboveTheRole) {
    struct Case {
        int cell;
        int level;
        int page;
        std::vector<std::string> cards;
    };
    const Case cases[] = {
        {3, kFirstLevel, 1, {"Dp", "Dp", "Dp", "C*p"}},
        {4, kFirstLevel, 2, {"C*p", "-p", "-p", "-p"}},
        // Floors 11 and up ask for level 50, even the next one.
        {10, kFirstLevel, 3, {"Dp", "Dp", "Lp", "Lp"}},
        {10, 150, 3, {"Dp", "Dp", "C*p", "-p"}},
        {kTopFloor, 999, 10, {"Dp", "Dp", "Dp", "Dp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        setAttr("role_lev", c.level);
        climb(c.cell, std::max(c.cell, 12));
        open();
        EXPECT_EQ(lobby().getCurPage(), c.page);
        EXPECT_EQ(cards(), c.cards);
    }
}

TEST_F(TowerLobby, PagesTurnAsFarAsThePageAfterTheNextFloorAndSlideWithTheArrowsAndSwipes) {
    climb(4, 4);  // page 2, and page 3 may be looked at
    open();
    EXPECT_EQ(lobby().getMaxPage(), 3);
    EXPECT_TRUE(isShown("prevGrade"));
    engine::Node& first = find<engine::Node>("boss_view_1");
    engine::Node& second = find<engine::Node>("boss_view_2");
    const engine::Vec2 shownAt = first.getPosition();
    const engine::Vec2 parkedRight = second.getPosition();

    tap("nextGrade");
    EXPECT_EQ(lobby().getCurPage(), 3);
    EXPECT_FALSE(isShown("nextGrade"));  // set as the slide starts
    EXPECT_EQ(lobby().shownPage().getPage(), 3);
    advance(0.35);
    EXPECT_EQ(second.getPosition(), shownAt);
    EXPECT_LT(first.getPosition().x, -first.getContentSize().width);
    EXPECT_THAT(floorsShown(), ElementsAre(9, 10, 11, 12));

    tap("prevGrade");
    advance(0.35);
    EXPECT_EQ(lobby().getCurPage(), 2);
    EXPECT_EQ(first.getPosition(), shownAt);
    EXPECT_EQ(second.getPosition(), parkedRight);

    // A swipe counts from 30 units of straight travel, and never from the container's tabs at the left.
    struct Swipe {
        engine::Vec2 from;
        engine::Vec2 to;
        int page;
    };
    const Swipe swipes[] = {
        {{500, 400}, {469, 400}, 3},  // leftward: the next page
        {{500, 400}, {469, 400}, 3},  // and no further than the page after the next floor
        {{500, 400}, {500, 440}, 2},  // a vertical drag: the previous page
        {{500, 400}, {470, 400}, 2},  // exactly 30: a tap
        {{100, 400}, {300, 400}, 2}, {{600, 400}, {800, 400}, 1}, {{600, 400}, {800, 400}, 1},
    };
    for (const Swipe& swipe : swipes) {
        SCOPED_TRACE(swipe.from.x);
        support::drag(swipe.from, swipe.to);
        advance(0.35);
        EXPECT_EQ(lobby().getCurPage(), swipe.page);
    }
    EXPECT_FALSE(isShown("prevGrade"));

    // A new record brings the page of the next floor back into the slot on screen, arrows and all.
    climb(8, 8);
    EXPECT_EQ(lobby().getCurPage(), 3);
    EXPECT_EQ(lobby().getMaxPage(), 4);
    EXPECT_EQ(lobby().shownPage().getPage(), 3);
    EXPECT_TRUE(isShown("prevGrade"));
    EXPECT_TRUE(isShown("nextGrade"));
}

TEST_F(TowerLobby, TheMilestoneIsTheNextAboveTheBestFloorAndHidesWhereThereIsNone) {
    struct Case {
        int best;
        std::optional<int> milestone;
    };
    // The top floor is its own milestone; a best floor past the tables has none.
    const Case cases[] = {{9, 10}, {10, 20}, {39, kTopFloor}, {kTopFloor, kTopFloor}, {kTopFloor + 1, std::nullopt}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        climb(0, c.best);
        EXPECT_EQ(isShown("progressNode"), c.milestone.has_value());
        if (!c.milestone) continue;
        const auto& gain = getClass<GameItem>(find("gainItem")).getData();
        ASSERT_TRUE(gain.has_value());
        EXPECT_EQ(gain->base_id, config::DungeonTowerData.DATA2.at(*c.milestone).gain.front().base_id);
    }
}

}  // namespace
}  // namespace game
