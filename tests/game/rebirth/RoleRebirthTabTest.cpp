/*
 * Opens the role's rebirth page and checks what it draws and sends for a given server state, role
 * level and clock. Most tests receive a U20709, open the tab, then look at nodes by name; a later
 * message or a clock advance must redraw the open page. The second fixture builds on the first,
 * unlocks the tables that lucky tasks depend on and places single cards on the UI layer, outside
 * the page. There a small callback stands in for the page's answer to whether the strip was
 * dragged.
 */
#include <gmock/gmock.h>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/LevStepData.h"
#include "data/proto/proto_135.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/CommonCtrl.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/rebirth/RebirthCtrl.h"
#include "game/rebirth/RoleRebirthItem.h"
#include "game/rebirth/RoleRebirthView.h"
#include "support/InGame.h"
#include "support/Unlocks.h"
#include "sys/LayerManager.h"
#include "sys/Time.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using proto::U20709;

constexpr engine::Color kGreen{151, 255, 105, 255};
constexpr engine::Color kRed{255, 54, 0, 255};

class RoleRebirthTab : public support::InGame {
protected:
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        support::unlockEveryTabOf("fun_open_rebirth");
        // Fixes how many collections the privilege card accounts for, so the split tested further
        // down does not depend on the shipped value. With tequan at 0 the role starts without the
        // card.
        config::edit(config::LevStepData).DATA4.exp_count_gold.value = 3;
        enterWorld({{"role_lev", 150}, {"tequan", 0}});
        peer().clearSent();
    }
    void open() {
        CommonCtrl::instance->openContainer(RebirthTab::kRole);
        settle();
    }
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    static RoleRebirthView& page() { return RebirthCtrl::instance->view<RoleRebirthView>(); }
    engine::Button& button(std::string_view name) {
        // The window's name is put in front, so a node of the same name in another open window is
        // not the one asked for.
        return find<engine::Button>(fmt::format("RoleRebirthUI/{}", name));
    }
    std::string text(std::string_view name) { return textOf(fmt::format("RoleRebirthUI/{}", name)); }
    bool shown(std::string_view name) { return isShown(fmt::format("RoleRebirthUI/{}", name)); }
    engine::Color colorOf(std::string_view name) {
        return find<engine::Text>(fmt::format("RoleRebirthUI/{}", name)).getTextColor();
    }
};

TEST_F(RoleRebirthTab, BeforeTheFirstStateItKeepsItsDefaultsWithItsButtonsDisabled) {
    open();
    ASSERT_TRUE(isOpen("RoleRebirthUI"));
    EXPECT_FALSE(button("receiveButton").isEnabled());
    EXPECT_FALSE(button("rebirthButton").isEnabled());
    // Called directly, past the disabled button: the handler itself must refuse while no state is
    // known.
    page().rebirthButtonOnClick();
    EXPECT_FALSE(hasSent<proto::P13501>());
    shot("roleRebirthEmpty");
}

TEST_F(RoleRebirthTab, TheFurnaceCountsDownThenOffersItsCollection) {
    receive(U20709{.step = 2, .exp = 5000, .exp_ts = now() + 65, .count = 3});
    open();
    EXPECT_EQ(text("text_exp"), "5000");
    EXPECT_EQ(text("text_time"), "00:01:05");
    EXPECT_FALSE(shown("text_time_0"));
    EXPECT_FALSE(button("receiveButton").isEnabled());
    EXPECT_TRUE(shown("freeNode"));
    EXPECT_EQ(text("free_text_count"), "3");
    EXPECT_THAT(screenText(), testing::HasSubstr("特权领取次数：3")) << "the privilege line, as rich text";
    const double interval = config::LevStepData.DATA4.exp_intv.value;
    // The mask grows with the elapsed share of the interval, up to 2.16. With 65 seconds left of,
    // say, 650, nine tenths are over and the scale is 2.16 * 0.9 = 1.944.
    EXPECT_NEAR(page().fillScale(), 2.16 * (interval - 65) / interval, 0.01);
    shot("roleRebirthFurnace");

    advance(30);
    EXPECT_EQ(text("text_time"), "00:00:35");
    // 30 + 36 seconds is one past the 65, so the page must switch to its ready look from the clock
    // alone, with no new message.
    advance(36);
    EXPECT_TRUE(shown("text_time_0"));
    EXPECT_FALSE(shown("text_time"));
    EXPECT_TRUE(button("receiveButton").isEnabled());
    EXPECT_TRUE(util::Tools::hasRedPoint(button("receiveButton")));
    EXPECT_FLOAT_EQ(page().fillScale(), 3.2f) << "past 95 per cent the mask takes its wide scale";

    tap("RoleRebirthUI/receiveButton");
    EXPECT_EQ(sent<proto::P20710>().type, 1);
    // The dot goes with the tap itself; no answer from the server has been received at this point.
    EXPECT_FALSE(util::Tools::hasRedPoint(button("receiveButton")));
}

TEST_F(RoleRebirthTab, TheFillRisesWithTheInterval) {
    const int interval = config::LevStepData.DATA4.exp_intv.value;
    // Half the interval is left, so the scale should be near 1.08. The tolerance leaves room for
    // the halving of an odd number and for time passing while the page opens.
    receive(U20709{.step = 2, .exp = 5000, .exp_ts = now() + static_cast<uint32_t>(interval / 2), .count = 3});
    open();
    EXPECT_NEAR(page().fillScale(), 2.16 * 0.5, 0.02);
}

TEST_F(RoleRebirthTab, WithNoCollectionLeftTheCountsGiveWayAndComeBackWithTheNextDay) {
    // The interval is over but no collection remains, so the count wins: the time stays at zero in
    // red and the button is disabled, instead of the ready look.
    receive(U20709{.step = 2, .exp = 5000, .exp_ts = now() - 5, .count = 0});
    open();
    EXPECT_TRUE(shown("text_time_0_0"));
    EXPECT_FALSE(shown("freeNode"));
    EXPECT_FALSE(shown("vipNode"));
    EXPECT_EQ(text("text_time"), "00:00:00");
    EXPECT_EQ(colorOf("text_time"), kRed);
    EXPECT_FALSE(button("receiveButton").isEnabled());

    // Only the count differs from the state before, so it alone brings back the counts and the
    // button, on the page that is already open.
    receive(U20709{.step = 2, .exp = 5000, .exp_ts = now() - 5, .count = 2});
    EXPECT_FALSE(shown("text_time_0_0"));
    EXPECT_TRUE(shown("freeNode"));
    EXPECT_EQ(colorOf("free_text_count"), kGreen);
    EXPECT_TRUE(button("receiveButton").isEnabled());
}

TEST_F(RoleRebirthTab, ThePrivilegeCardSplitsTheCollectionsIntoFreeAndPrivilegeOnes) {
    setAttr("tequan", 1);
    open();
    // The privilege takes up to 3 of the remaining collections and the rest are free: 5 splits
    // into 2 and 3, while 1 is all privilege, leaving 0 free and never a negative number.
    for (const auto& [count, free, privilege] : {std::tuple{3, "0", "3"}, {5, "2", "3"}, {1, "0", "1"}}) {
        receive(U20709{.step = 2, .exp = 5000, .exp_ts = now() + 60, .count = proto::fit(count)});
        EXPECT_TRUE(shown("vipNode"));
        EXPECT_FALSE(shown("freeNode"));
        EXPECT_EQ(text("vip_text_count_1"), free) << count;
        EXPECT_EQ(text("vip_text_count_2"), privilege) << count;
    }
}

TEST_F(RoleRebirthTab, ThePreviewShowsTheNextStepAndTheLastStepShowsItsMark) {
    // One level short of what the rebirth from step 9 asks, so the "not reached" variant of the
    // level text must show and the button stay disabled.
    setAttr("role_lev", RebirthModel::rebirthLevel(9) - 1);
    receive(U20709{.step = 9, .exp = 5000, .exp_ts = now() + 60, .count = 3});
    open();
    // The preview describes the step reached by the rebirth, one row on from the state's step,
    // while the dungeon to enter is read from the row of the state's step itself.
    const config::RebirthStep& top = config::LevStepData.DATA3.at(10);
    EXPECT_EQ(text("text_info"), top.open_desc);
    EXPECT_TRUE(shown("canNode"));
    EXPECT_TRUE(shown("text_need_level_1")) << "the level not reached";
    EXPECT_FALSE(shown("text_need_level_0"));
    EXPECT_FALSE(button("rebirthButton").isEnabled());
    EXPECT_TRUE(shown("stepNode"));

    receive(U20709{.step = 10, .exp = 5000, .exp_ts = now() + 60, .count = 3});
    EXPECT_FALSE(shown("text_info"));
    EXPECT_TRUE(shown("text_max"));
    EXPECT_FALSE(shown("canNode"));
    EXPECT_TRUE(shown("text_name_1"));
    shot("roleRebirthTop");

    // A step past the table draws as the top one, without its badge, and leads nowhere.
    receive(U20709{.step = 250, .exp = 5000, .exp_ts = now() + 60, .count = 3});
    EXPECT_TRUE(shown("text_max"));
    EXPECT_FALSE(shown("canNode"));
    EXPECT_FALSE(shown("stageNum")) << "no badge is drawn for it";
    // The handler is called directly again, so that a step without a row is shown to send nothing
    // even when the button does not stand in the way.
    page().rebirthButtonOnClick();
    EXPECT_FALSE(hasSent<proto::P13501>());
}

TEST_F(RoleRebirthTab, ALevelMetExactlyEntersTheStepsDungeonWhichBringsTheTabBack) {
    const config::RebirthStep& step = config::LevStepData.DATA3.at(2);
    // The exact level, since reaching it is enough; one level less is covered by the preview's
    // test.
    setAttr("role_lev", RebirthModel::rebirthLevel(2));
    receive(U20709{.step = 2, .exp = 5000, .exp_ts = now() + 60, .count = 3});
    open();
    EXPECT_TRUE(shown("text_need_level_0"));
    EXPECT_FALSE(shown("text_need_level_1"));
    EXPECT_EQ(colorOf("text_need_level_0"), kGreen);
    ASSERT_TRUE(button("rebirthButton").isEnabled());
    EXPECT_TRUE(util::Tools::hasRedPoint(button("rebirthButton")));
    advance(11);  // the level's achievement closes its pop-up
    shot("roleRebirthReady");

    tap("RoleRebirthUI/rebirthButton");
    EXPECT_EQ(sent<proto::P13501>().id, static_cast<uint32_t>(step.dun_id));
    // The dungeon's record exists right after the tap, before any answer. It is checked for null
    // first because the next line reads through it.
    ASSERT_NE(FuBenMainCtrl::instance->getCurFbData(), nullptr);
    EXPECT_TRUE(FuBenMainCtrl::instance->getCurFbData()->showView);

    // The table is changed while the page is open and no new state comes, so the second tap shows
    // that the dungeon's id is read at the tap and not kept from the last drawing.
    config::edit(config::LevStepData).DATA3[2].dun_id = 22;
    tap("RoleRebirthUI/rebirthButton");
    EXPECT_EQ(sent<proto::P13501>().id, 22u);
    EXPECT_FALSE(FuBenMainCtrl::instance->getCurFbData()->showView) << "the one dungeon that does not bring it back";
}

TEST_F(RoleRebirthTab, TheTutorialFindsItsButtonsOnlyWhileThePageIsOpen) {
    // Callers must be ready for null: it is returned while the page is closed, for a name the open
    // page does not have, and, in the beauty page's case, while another tab is shown.
    EXPECT_EQ(RebirthCtrl::instance->getRoleViewNode("receiveButton"), nullptr);
    open();
    EXPECT_EQ(RebirthCtrl::instance->getRoleViewNode("receiveButton"), &button("receiveButton"));
    EXPECT_EQ(RebirthCtrl::instance->getRoleViewNode("receiveDoubleButton"), nullptr);
    EXPECT_EQ(RebirthCtrl::instance->getBeautyViewNode("reincarnationButton"), nullptr);
    CommonCtrl::instance->cleanView();
    settle();
    EXPECT_EQ(RebirthCtrl::instance->getRoleViewNode("receiveButton"), nullptr);
}

// The lucky tasks' cards

class LuckyCard : public RoleRebirthTab {
protected:
    void SetUp() override {
        RoleRebirthTab::SetUp();
        auto& tables = config::edit(config::FunOpenData);
        // Assigning through the Unlock reference replaces just the unlock condition of a row and
        // keeps its other fields. Level 1 is met by the role at 150, so a card is unavailable only
        // for reasons of its own.
        for (const auto& [tab, row] : config::FunOpenData.DATA4)
            static_cast<config::Unlock&>(tables.DATA4[tab]) = {config::UnlockType::Level, 1};
        // The jumps of the cards, which check their own unlocks.
        for (const auto& [id, row] : config::FunOpenData.DATA6)
            static_cast<config::Unlock&>(tables.DATA6[id]) = {config::UnlockType::Level, 1};
    }
    RoleRebirthItem& card(proto::LuckyTaskProgress entry, bool moved = false) {
        auto& made = addTemplate<RoleRebirthItem>(sys::LayerManager::instance->getUILayer(), entry);
        // Captured by value, because the card keeps the callback after this function has returned.
        made.setOwner([moved] { return moved; });
        return made;
    }
    static std::string textIn(RoleRebirthItem& card, std::string_view name) {
        return engine::checkedCast<engine::Text>(card.node(name)).getString();
    }
    // A hidden sprite is reported as "hidden" whatever frame it holds, so a leftover picture
    // cannot pass for a state.
    static std::string stateOf(RoleRebirthItem& card) {
        const auto& state = engine::checkedCast<engine::Sprite>(card.node("state"));
        return state.isVisible() ? state.getPicture().getFrameName() : "hidden";
    }
};

TEST_F(LuckyCard, ShowsWhetherATaskIsOpenDoneOrAvailable) {
    struct Case {
        proto::LuckyTaskProgress entry;
        std::string state;
        std::string count;
        bool enabled;
        bool shoes;
    };
    int placed = 0;
    // A maximum of 0 reads as not open, not as complete. Task 2 needs a guild and shows 0 as its
    // maximum although the entry says 10. Tasks 1 and 7 are both open and enabled, yet only 1 has
    // the shoes, so those do not follow from being open.
    for (const Case& c : {Case{{.id = 5, .count = 0, .max = 0}, "notOpen.png", "0/0次", false, false},
                          Case{{.id = 2, .count = 1, .max = 10}, "notOpen.png", "1/0次", false, false},
                          Case{{.id = 3, .count = 2, .max = 2}, "hasComplete.png", "2/2次", false, false},
                          Case{{.id = 1, .count = 4, .max = 10}, "hidden", "4/10次", true, true},
                          Case{{.id = 7, .count = 0, .max = 3}, "hidden", "0/3次", true, false}}) {
        SCOPED_TRACE(c.entry.id);
        RoleRebirthItem& made = card(c.entry);
        // Cards are set side by side, one kStep apart, so that they do not cover each other in the
        // shot.
        made.root().setPosition({300 + RoleRebirthItem::kStep * static_cast<float>(++placed), 260});
        EXPECT_EQ(stateOf(made), c.state);
        EXPECT_EQ(textIn(made, "count"), c.count);
        EXPECT_EQ(made.button("Button_3").isEnabled(), c.enabled);
        EXPECT_EQ(made.node("shoesButton").isVisible(), c.shoes);
        const int points = config::LevStepData.DATA1.at(c.entry.id).value;
        EXPECT_EQ(textIn(made, "getnumber"), fmt::format("{}点缘分", points));
    }
    shot("luckyCards");
}

TEST_F(LuckyCard, WritesTheNameOverTwoLines) {
    // Four characters fit the first label as two lines of two. With three, the first label takes
    // two and a line break and the second a line break and the last one, so each part keeps its
    // own line.
    for (const auto& [id, first, second] : {std::tuple{1, "日常\n任务", ""}, {10, "论道\n", "\n会"}}) {
        RoleRebirthItem& made = card({.id = proto::fit(id), .count = 0, .max = 3});
        EXPECT_EQ(textIn(made, "name1"), first);
        EXPECT_EQ(textIn(made, "name2"), second);
    }
}

TEST_F(LuckyCard, ATapLeadsToTheTaskUnlessTheStripWasDragged) {
    // The dragged card goes first, while the lobby is still closed; after the other tap an open
    // lobby would prove nothing about it.
    card({.id = 5, .count = 0, .max = 2}, true).onClick();
    settle();
    EXPECT_FALSE(isOpen("JingyanView")) << "dragged";
    card({.id = 5, .count = 0, .max = 2}).onClick();
    settle();
    EXPECT_TRUE(isOpen("JingyanView")) << "the experience dungeon's lobby";
}

}  // namespace
}  // namespace game
