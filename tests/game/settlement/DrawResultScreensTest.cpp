// The draw result screens, driven as the draw replies of the treasure hunt, a draw event and the turntable would drive
// them: the prizes, the points, the price of drawing again and what drawing again sends.
#include <array>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_308.h"
#include "data/proto/proto_311.h"
#include "engine/ui/Button.h"
#include "game/common/SettlementEvent.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/settlement/SettlementTexts.h"
#include "game/xunBao/XunBaoCtrl.h"
#include "game/xunBao/XunBaoTexts.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Scope.h"
#include "util/tools/TapGuard.h"

namespace game {
namespace {

// Also the first part of the paths that the at helper builds.
constexpr std::string_view kScreen = "SettlementXunBaoView";
/// What the draws bring, in turn.
constexpr std::array<uint32_t, 10> kPrizes{4110101, 3010003, 4000011, 4000008, 26,
                                           4000101, 3010001, 4020201, 9000012, 4000002};
/// The first treasure group's key item, and its gold prices.
constexpr int kHuntKey = 4000601;
constexpr int64_t kHuntOnce = 150;
// Ten draws at once cost 150 less than ten single ones, so the two prices cannot be mistaken for
// each other in a label.
constexpr int64_t kHuntTen = 1350;
// Gold is priced and named like any other item, so the cost helper takes it as well as a key.
constexpr int kGold = 1;
/// A draw event and the turntable, with their key items.
constexpr uint32_t kDrawEvent = 100301;
constexpr uint32_t kTurntable = 102401;
constexpr int kEventKey = 4000603;
constexpr int kTurnKey = 4000604;

// Feeds the result screen through the replies that open it. A draw event or the turntable must be
// described by drawEvent or turntable before its result comes in, since the price of drawing again
// is taken from that description. The hunt needs no such reply, but its group has to be set on the
// controller.
class DrawResultScreens : public support::InGame {
protected:
    static std::string nameOf(int baseId) { return config::ItemData.DATA1.at(baseId).name; }
    // The text number is a parameter because the hunt and the turntable word their price
    // differently from a draw event.
    static std::string cost(int text, int baseId, int64_t count) {
        return config::lang.format(text, nameOf(baseId), count);
    }
    // Every entry has another quantity, counting from 1, and the prizes start over after the
    // tenth: entry 12 is the second prize with quantity 12.
    static std::vector<proto::ItemEntry> entries(int count) {
        std::vector<proto::ItemEntry> list;
        for (int i = 0; i < count; ++i)
            list.push_back(
                {.base_id = kPrizes[i % kPrizes.size()], .bind = 1, .quantity = static_cast<int64_t>(i + 1)});
        return list;
    }
    // The same prizes and quantities in the form that draw events and the turntable send.
    static std::vector<proto::ActItem> gains(int count) {
        std::vector<proto::ActItem> list;
        for (int i = 0; i < count; ++i)
            list.push_back({.base_id = kPrizes[i % kPrizes.size()], .quantity = static_cast<uint32_t>(i + 1)});
        return list;
    }
    // For example "Panel_1" becomes "SettlementXunBaoView/Panel_1", which keeps a lookup inside
    // this screen.
    std::string at(std::string_view path) const { return fmt::format("{}/{}", kScreen, path); }
    std::string buyTitle() { return find<engine::Button>(at("btnBuy")).getTitleText(); }
    bool buyEnabled() { return find<engine::Button>(at("btnBuy")).isEnabled(); }
    /// Where a node of the screen stands on the screen.
    engine::Rect onScreen(std::string_view path) {
        // Both corners are converted, so the scale of the node and its parents is included. The
        // result is a true rectangle as long as nothing is rotated.
        const engine::Node& node = find(at(path));
        const engine::Vec2 low = node.convertToWorldSpace({0, 0});
        const engine::Vec2 high = node.convertToWorldSpace({node.getContentSize().width, node.getContentSize().height});
        return {low, {high.x - low.x, high.y - low.y}};
    }
    /// The cells of the ten panel that show.
    int tenCellsShown() {
        // The cells are numbered from 1, and each visible one adds one to the sum.
        int shown = 0;
        for (int cell = 1; cell <= 10; ++cell) shown += isShown(at(fmt::format("Panel_10/FileNode_{}", cell)));
        return shown;
    }
    // Gives the role exactly these items, so an empty list takes away the keys held before.
    void hold(std::vector<proto::ItemEntry> items) {
        receive(support::bagOf(std::move(items)));
        settle();
    }
    // The number of entries decides between the panel for one prize and the panel for ten.
    void huntResult(int count, uint32_t points = 30) {
        receive(proto::U31103{.list = entries(count), .jifen = points});
        settle();
    }
    // Sets the binding of the key in both key prices. One draw costs one key or 100 gold, ten
    // draws cost ten keys or 900 gold.
    void drawEvent(uint8_t keyBind) {
        receive(proto::U30853{.act_id = kDrawEvent,
                              .one_item = {{kEventKey, keyBind, 1}},
                              .ten_item = {{kEventKey, keyBind, 10}},
                              .one_loss = {{kGold, 0, 100}},
                              .ten_loss = {{kGold, 0, 900}}});
    }
    // One turn costs one key or 50 gold and ten turns cost ten keys or 450 gold. The key prices
    // are unbound.
    void turntable() {
        receive(proto::U30861{.act_id = kTurntable,
                              .show_gain = gains(10),
                              .one_item = {{kTurnKey, 0, 1}},
                              .ten_item = {{kTurnKey, 0, 10}},
                              .one_loss = {{kGold, 0, 50}},
                              .ten_loss = {{kGold, 0, 450}}});
    }
    // Closes by the event and not by a button, so it works while the button for drawing again is
    // disabled.
    void closeAll() {
        sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
        settle();
    }
};

// The treasure hunt ---------------------------------------------------------------------------------------------------

TEST_F(DrawResultScreens, ATenDrawOfTheHuntShowsTenCellsItsPointsAndTheTenDrawGoldEvenWithTheKeyHeld) {
    XunBaoCtrl::instance->setCurTag(1);
    // Five keys are held, but the ten draw is still priced in gold. The gold set below is exactly
    // that price.
    hold({support::itemEntry(1, kHuntKey, 5)});
    setAttr("assets_gold", kHuntTen);
    huntResult(10, 30);
    ASSERT_TRUE(isOpen(kScreen));
    EXPECT_TRUE(isShown(at("Panel_10")));
    EXPECT_FALSE(isShown(at("Panel_1")));
    EXPECT_EQ(tenCellsShown(), 10);
    // Heights grow upwards, so the top edge of the first cell must lie below the bottom edge of
    // the header.
    EXPECT_LT(onScreen("Panel_10/FileNode_1").maxY(), onScreen("failImg").minY()) << "the grid clears the header";
    // Cells 1 and 5 are the ends of the upper row, so the middle between their outer edges is the
    // middle of the row. One unit of rounding is allowed.
    EXPECT_NEAR((onScreen("Panel_10/FileNode_1").minX() + onScreen("Panel_10/FileNode_5").maxX()) / 2,
                onScreen("Image_1").center().x, 1)
        << "the rows are centred in the frame";
    EXPECT_EQ(textOf(at("Panel_10/lblJiFen_10")), config::lang.format(SettlementTexts::kDrawPoints, 30));
    EXPECT_EQ(buyTitle(), config::lang.format(SettlementTexts::kDrawAgain, 10));
    EXPECT_EQ(textOf(at("lblXiaoHao")), cost(SettlementTexts::kDrawCost, kGold, kHuntTen));
    shot("hunt-ten");

    // Ten draws always ask before they spend the gold.
    tap(at("btnBuy"));
    settle();
    // The result screen has closed by the time the question shows, and the request goes out after
    // the confirmation.
    EXPECT_FALSE(isOpen(kScreen));
    EXPECT_FALSE(hasSent<proto::P31102>());
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P31102>().group, 1);
    EXPECT_EQ(sent<proto::P31102>().type, proto::P31102::kTen);
}

TEST_F(DrawResultScreens, ASingleHuntDrawNamesTheKeyWhileItIsHeldAndElseGoesThroughTheGoldCheck) {
    XunBaoCtrl::instance->setCurTag(1);
    hold({support::itemEntry(1, kHuntKey, 1)});
    huntResult(1, 3);
    ASSERT_TRUE(isShown(at("Panel_1")));
    EXPECT_FALSE(isShown(at("Panel_10")));
    EXPECT_EQ(textOf(at("Panel_1/lblJiFen_1")), config::lang.format(SettlementTexts::kDrawPoints, 3));
    EXPECT_EQ(textOf(at("Panel_1/lblName_1")), nameOf(static_cast<int>(kPrizes[0]))) << "the prize is named";
    EXPECT_NEAR(onScreen("Panel_1/panel_item").center().x, onScreen("Panel_1/lblName_1").center().x, 1);
    EXPECT_EQ(buyTitle(), config::lang.format(SettlementTexts::kDrawAgain, 1));
    EXPECT_EQ(textOf(at("lblXiaoHao")), cost(SettlementTexts::kDrawCost, kHuntKey, 1));
    shot("hunt-single");
    // With the key in hand there is no question: the tap sends the single draw at once and closes
    // the screen.
    tap(at("btnBuy"));
    EXPECT_EQ(sent<proto::P31102>().type, proto::P31102::kOnce);
    EXPECT_FALSE(isOpen(kScreen));

    // Without the key the single draw costs gold, which the role lacks: only the recharge offer shows.
    peer().clearSent();
    hold({});
    // One gold short of the single price, so the gold check has to fail.
    setAttr("assets_gold", kHuntOnce - 1);
    huntResult(1);
    EXPECT_EQ(textOf(at("lblXiaoHao")), cost(SettlementTexts::kDrawCost, kGold, kHuntOnce));
    tap(at("btnBuy"));
    settle();
    EXPECT_FALSE(isOpen(kScreen));
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang[289]);
    EXPECT_FALSE(hasSent<proto::P31102>());
}

// A draw event --------------------------------------------------------------------------------------------------------

TEST_F(DrawResultScreens, AnEventsKeyOfUnboundPriceCountsEveryCopyAndOfBoundPriceOnlyTheBound) {
    struct Case {
        // Whether the price asks for a bound key, whether the copy held is bound, and whether the
        // label should therefore name the key.
        uint8_t keyBind;
        uint8_t heldBind;
        bool keyNamed;
    };
    // Enough for the 100 gold of a single draw in all four cases, so the gold check never decides
    // the outcome.
    setAttr("assets_gold", 1000);
    // An unbound price accepts either copy. A bound price accepts the bound copy, but in the last
    // case the held one is unbound and counts as none, so the label falls back to 100 gold.
    for (const Case& c : {Case{0, 0, true}, Case{0, 1, true}, Case{1, 1, true}, Case{1, 0, false}}) {
        SCOPED_TRACE(fmt::format("price bound {}, copies bound {}", c.keyBind, c.heldBind));
        advance(util::TapGuard::kSeconds);  // each draw apart from the last, which a double tap would not be
        drawEvent(c.keyBind);
        proto::ItemEntry key = support::itemEntry(1, kEventKey, 1);
        key.bind = c.heldBind;
        hold({key});
        receive(proto::U30819{.act_id = kDrawEvent, .gain = gains(1), .jifen = 8});
        settle();
        ASSERT_TRUE(isShown(at("Panel_1")));
        EXPECT_EQ(textOf(at("lblXiaoHao")), c.keyNamed ? cost(SettlementTexts::kEventDrawCost, kEventKey, 1)
                                                       : cost(SettlementTexts::kEventDrawCost, kGold, 100));
        // Drawing again closes the screen first, and a held key draws at once.
        peer().clearSent();
        tap(at("btnBuy"));
        settle();
        EXPECT_FALSE(isOpen(kScreen));
        // A held key sends the draw at once. In the last case nothing may be sent yet, because the
        // question still has to be answered.
        EXPECT_EQ(hasSent<proto::P30818>(), c.keyNamed);
        if (c.keyNamed) continue;
        // One key short: the gold check passes, and the draw waits on the question of the shared key.
        EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang.format(XunBaoTexts::kConfirmGoldDraw, 100, 1));
        tap("DiscardPanelUI/closeButton");
    }
}

TEST_F(DrawResultScreens, AnEventsTenDrawShowsTheFirstTenOfALongListWithItsPointsAndNumeralTitle) {
    drawEvent(0);
    // Twelve prizes are more than the panel has cells for. The first ten are shown and the title
    // still offers ten draws. No event keys are held, so the price is 900 gold.
    receive(proto::U30819{.act_id = kDrawEvent, .gain = gains(12), .jifen = 80});
    settle();
    ASSERT_TRUE(isShown(at("Panel_10")));
    EXPECT_EQ(tenCellsShown(), 10);
    EXPECT_EQ(textOf(at("Panel_10/lblJiFen_10")), config::lang.format(SettlementTexts::kDrawPoints, 80));
    EXPECT_EQ(buyTitle(), config::lang.format(SettlementTexts::kEventDrawAgain, "十"));
    EXPECT_EQ(textOf(at("lblXiaoHao")), cost(SettlementTexts::kEventDrawCost, kGold, 900));
    shot("event-ten");
    // The confirming button closes the screen without drawing again.
    tap(at("btnEnter"));
    EXPECT_FALSE(isOpen(kScreen));
    EXPECT_FALSE(hasSent<proto::P30818>());

    // A reply for an event the client has no description of still shows its prizes, with no price.
    receive(proto::U30819{.act_id = kDrawEvent + 1, .gain = gains(1), .jifen = 8});
    settle();
    EXPECT_EQ(buyTitle(), config::lang.format(SettlementTexts::kEventDrawAgain, "一"));
    EXPECT_EQ(textOf(at("lblXiaoHao")), "");
    tap(at("btnBuy"));
    EXPECT_FALSE(hasSent<proto::P30818>());
}

// The turntable -------------------------------------------------------------------------------------------------------

TEST_F(DrawResultScreens, ATurntableTenOfSevenHidesTheLastCellsAndThePointsAndIsDisabledWithoutKeyOrGold) {
    turntable();
    // One gold short of the 450 for ten turns, and no keys are held. Unlike the hunt, which
    // answers a tap with the recharge offer, the turntable disables its button.
    setAttr("assets_gold", 449);
    // Seven prizes still use the panel for ten, with cells 8 to 10 hidden.
    receive(proto::U30819{.act_id = kTurntable, .gain = gains(7), .jifen = 4});
    settle();
    ASSERT_TRUE(isShown(at("Panel_10")));
    EXPECT_EQ(tenCellsShown(), 7);
    EXPECT_FALSE(isShown(at("Panel_10/FileNode_8")));
    EXPECT_FALSE(isShown(at("Panel_10/lblJiFen_10")));
    EXPECT_FALSE(isShown(at("Panel_1/lblJiFen_1")));
    EXPECT_EQ(buyTitle(), config::lang[SettlementTexts::kTurnAgain]);
    EXPECT_EQ(textOf(at("lblXiaoHao")), cost(SettlementTexts::kDrawCost, kGold, 450));
    EXPECT_FALSE(buyEnabled());
    shot("turntable-short");
    closeAll();
    EXPECT_FALSE(isOpen(kScreen));

    // With the gold it asks for ten turns, after the turntable's own question.
    setAttr("assets_gold", 450);
    receive(proto::U30819{.act_id = kTurntable, .gain = gains(7), .jifen = 4});
    settle();
    EXPECT_TRUE(buyEnabled());
    tap(at("btnBuy"));
    settle();
    EXPECT_FALSE(isOpen(kScreen));
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang.format(3676, 450, 10));
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P30818>().act_id, kTurntable);
    // The request is for ten turns although the result before it held seven prizes.
    EXPECT_EQ(sent<proto::P30818>().type, proto::P30818::kTen);

    // Ten keys, bound or not, pay for it.
    proto::ItemEntry keys = support::itemEntry(1, kTurnKey, 10);
    // The turntable's key price is unbound, so bound copies count towards it.
    keys.bind = 1;
    hold({keys});
    // With no gold at all, the button can be enabled by the keys alone.
    setAttr("assets_gold", 0);
    receive(proto::U30819{.act_id = kTurntable, .gain = gains(10), .jifen = 4});
    settle();
    EXPECT_TRUE(buyEnabled());
    EXPECT_EQ(textOf(at("lblXiaoHao")), cost(SettlementTexts::kDrawCost, kTurnKey, 10));
    shot("turntable");
}

TEST_F(DrawResultScreens, ASingleTurnTurnsTheWheelAndOpensNoScreen) {
    turntable();
    std::vector<uint32_t> slots;
    // Declared after the list that its listener writes to, so the listener is gone before the list
    // is.
    sys::Scope scope;
    // For a single turn the points field is handed on with the event, and the test collects it as
    // the slot to stop at. The value 6 must arrive exactly once.
    scope.listen(OperateActivityEvent::TURN_TABLE_PLAY,
                 [&](const proto::U30819& turn) { slots.push_back(turn.jifen); });
    receive(proto::U30819{.act_id = kTurntable, .gain = gains(1), .jifen = 6});
    settle();
    EXPECT_FALSE(isOpen(kScreen));
    EXPECT_EQ(slots, std::vector<uint32_t>{6});
}

}  // namespace
}  // namespace game
