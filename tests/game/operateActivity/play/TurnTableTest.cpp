// The lucky turntable's window against a scripted server: its requests, the spin of a single turn onto the slot drawn,
// how a turn that brings no spin gives the button and the notices back, the ten turns' result screen and the record.
#include <cmath>

#include <gmock/gmock.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_308.h"
#include "engine/ui/Button.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonTexts.h"
#include "game/notice/NoticeCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityTexts.h"
#include "game/operateActivity/play/OperateActivityTurnTableView.h"
#include "game/operateActivity/play/OperateTurnTableCtrl.h"
#include "game/settlement/SettlementTexts.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Scope.h"
#include "sys/Time.h"
#include "util/ColorTools.h"
#include "util/tools/RedPoint.h"
#include "util/tools/ToolTexts.h"

namespace game {
namespace {

constexpr uint32_t kTurntable = 102400;
constexpr int kTurnTableGroup = 7;
constexpr int kKey = 4000604;
constexpr uint32_t kGold = 1;
constexpr uint32_t kOnceGold = 30;
constexpr std::string_view kWindow = "OperateActivityTurnTableUI";
/// The prizes of the slots, in slot order.
constexpr std::array<uint32_t, 10> kPrizes{4110101, 3010003, 4000011, 4000008, 26,
                                           4000101, 3010001, 4020201, 9000012, 4000002};

// Holds the scripted server's side of the turntable. A test usually calls run(), then holdKeys(),
// then openWindow(), and answers each turn with result(). The notices sent to the channels are
// collected in a list for the tests to search.
class TurnTable : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    static OperateActivityTurnTableView& window() {
        return OperateTurnTableCtrl::instance->view<OperateActivityTurnTableView>();
    }

    /// The event running for `endsIn` more seconds, with `slots` prizes on the wheel and a pool of 8888.
    void run(int64_t endsIn = 2 * 3600, size_t slots = 10) {
        // The event list comes first, then the wheel's config and the pool. The end time is summed
        // in 64 bits before it is narrowed, so a negative endsIn gives an event that has already
        // ended.
        receive(proto::U30807{
            .type = proto::P30801::kOperated,
            .list = {{.id = kTurntable, .start_time = now() - 60, .end_time = static_cast<uint32_t>(now() + endsIn)}}});
        // Each triple is an item, its bound flag and a count. One turn costs one key or 30 gold,
        // and ten turns cost ten keys or 270 gold.
        proto::U30861 config{.act_id = kTurntable,
                             .one_item = {{kKey, 0, 1}},
                             .ten_item = {{kKey, 0, 10}},
                             .one_loss = {{kGold, 0, kOnceGold}},
                             .ten_loss = {{kGold, 0, 270}}};
        // At most ten slots may be asked for, since kPrizes is indexed without a check.
        for (size_t slot = 0; slot < slots; ++slot) config.show_gain.push_back({kPrizes[slot], 0, 1});
        receive(config);
        receive(proto::U30804{.id = kTurntable, .list = {{.type = 1, .value = 8888}}});
    }
    void openWindow() {
        // Requests sent before this are forgotten, so what a test finds afterwards was sent from
        // the opening on.
        peer().clearSent();
        OperateActivityCtrl::instance->openView(kTurnTableGroup);
        settle();
        // A failed ASSERT leaves just this helper, and the calling test runs on.
        ASSERT_TRUE(isOpen(kWindow));
    }
    void holdKeys(int64_t count) {
        // The copies are unbound, which the test of the bound price relies on.
        receive(support::bagOf({support::itemEntry(1, kKey, count)}));
        settle();
    }
    static proto::U30819 result(uint32_t slot, size_t gains = 1) {
        // jifen carries the slot, counted from 1, while the gains start at index slot counted from
        // 0. Slot 4 thus brings 4 % 10 = index 4, item 26, and not the prize on that slot. With
        // two copies instead of the wheel's one, a notice can be right only if it is made from the
        // gains. The remainder keeps slots such as 11 within the array.
        proto::U30819 drawn{.act_id = kTurntable, .jifen = slot};
        for (size_t i = 0; i < gains; ++i) drawn.gain.push_back({kPrizes[(slot + i) % kPrizes.size()], 0, 2});
        return drawn;
    }
    std::string at(std::string_view part) const { return fmt::format("{}/{}", kWindow, part); }
    float pointer() { return find<engine::Node>(at("zhen")).getRotation(); }
    bool oneEnabled() { return find<engine::Button>(at("btnOne")).isEnabled(); }
    static bool noticesOn() { return NoticeCtrl::instance->isMsgVisible(); }
    static std::string prizeNotice(uint32_t baseId, int64_t count) {
        // Builds the text from the item table, with the colour taken from the item's own row, so
        // the expected notice follows the data.
        const config::ItemRow& row = config::ItemData.DATA1.at(static_cast<int>(baseId));
        return config::lang.format(CommonTexts::kPrizeNotice, util::ColorTools::GetColorByQuantity(row.color), row.name,
                                   count);
    }
    /// Sends a single turn with a key held.
    void turnOnce() {
        advance(0.6);  // apart from the last turn, which a double tap would not be
        peer().clearSent();
        tap(at("btnOne"));
        // The request must go out without a question, so a key has to be held. With no key, the
        // tap would ask about paying gold instead.
        ASSERT_TRUE(hasSent<proto::P30818>());
        EXPECT_EQ(sent<proto::P30818>().type, proto::P30818::kOnce);
    }

    std::vector<std::string> notices;
    // Declared after notices and therefore destroyed before it, so what the scope holds goes
    // before the list its listener writes to.
    sys::Scope scope;
};

TEST_F(TurnTable, ItAsksTheRecordAtOnceAndThePoolEveryFiveSeconds) {
    run();
    openWindow();
    EXPECT_EQ(sent<proto::P30816>().act_id, kTurntable);
    EXPECT_FALSE(hasSent<proto::P30803>()) << "the pool held is shown first";
    EXPECT_EQ(textOf(at("poolNum")), "8888");
    // Just past the first five seconds, so one request is due. The next step ends at 10.1 seconds,
    // past the second.
    advance(5.1);
    EXPECT_EQ(countSent<proto::P30803>(), 1);
    EXPECT_EQ(sent<proto::P30803>().id, kTurntable);
    receive(proto::U30804{.id = kTurntable, .list = {{.type = 1, .value = 9000}}});
    EXPECT_EQ(textOf(at("poolNum")), "9000");
    advance(5);
    EXPECT_EQ(countSent<proto::P30803>(), 2);
    // Two hours less the ten seconds that have passed: 7200 - 10 = 7190 seconds, or 1 hour, 59
    // minutes and 50 seconds.
    EXPECT_EQ(textOf(at("timeText")), config::lang.format(util::ToolTexts::kEventTimeLeft, "1时59分50秒"));
}

TEST_F(TurnTable, EachShareStandsBesideItsSlotOnNoPrize) {
    run();
    openWindow();
    // Gives a node's bounds on the screen, so nodes under different parents can be compared.
    const auto box = [&](std::string_view part) {
        const auto& node = find<engine::Node>(at(part));
        return node.getNodeToScreen().bounds({{}, node.getContentSize()});
    };
    const auto centre = [](const engine::Rect& rect) {
        return engine::Vec2{(rect.minX() + rect.maxX()) / 2, (rect.minY() + rect.maxY()) / 2};
    };
    // Pairs each share with the slot it belongs to. Touching no prize is not enough: the slot with
    // the nearest centre must also be the right one.
    for (const auto& [share, slot] : {std::pair{"p_50", 1}, {"p_20", 2}, {"p_10", 3}}) {
        const engine::Rect mark = box(share);
        EXPECT_FALSE(mark.intersects(box("hub"))) << share;
        int nearest = 0;
        // Starts larger than any distance on the screen, so the first slot is taken and nearer
        // ones then replace it.
        float nearestDistance = 1e9f;
        for (int each = 1; each <= 10; ++each) {
            const engine::Rect cell = box(fmt::format("FileNode_{}", each));
            EXPECT_FALSE(mark.intersects(cell)) << share << " on slot " << each;
            const float distance = (centre(cell) - centre(mark)).length();
            if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair{each, distance};
        }
        EXPECT_EQ(nearest, slot) << share;
    }
}

TEST_F(TurnTable, ASingleTurnSpinsOntoTheSlotDrawnAndThenNamesThePrize) {
    run();
    // Five keys pay for one turn but not for ten, so just the single turn's button has a dot.
    holdKeys(5);
    openWindow();
    EXPECT_TRUE(util::Tools::hasRedPoint(find<engine::Node>(at("btnOne"))));
    EXPECT_FALSE(util::Tools::hasRedPoint(find<engine::Node>(at("btnTen"))));
    EXPECT_EQ(textOf(at("oneCost")),
              config::lang.format(SettlementTexts::kDrawCost, config::ItemData.DATA1.at(kKey).name, 1));
    shot("turntable");

    turnOnce();
    // From the request on, the button is shut and the notices are held back. The answer frees the
    // notices, but the button waits for the spin's end.
    EXPECT_FALSE(oneEnabled());
    EXPECT_FALSE(noticesOn());
    receive(result(4));
    EXPECT_TRUE(noticesOn()) << "on again as the spin starts";
    advance(1.9);
    EXPECT_TRUE(window().isSpinning()) << "two seconds at least";
    EXPECT_FALSE(oneEnabled());
    shot("turntable-spinning");
    // 3.1 seconds after the answer the spin is over. With the check at 1.9 seconds, this brackets
    // its length.
    advance(1.2);
    EXPECT_FALSE(window().isSpinning());
    // Three full turns and the slot's own angle: 3 * 360 + 36 = 1116. Slot numbers do not follow
    // the angles round the wheel, since slot 4 lies at 36 and slot 2 at 108.
    EXPECT_FLOAT_EQ(pointer(), 1116);
    EXPECT_FLOAT_EQ(window().restAngle(), 36);
    EXPECT_TRUE(oneEnabled());
    EXPECT_THAT(notices, testing::Contains(prizeNotice(kPrizes[4 % 10], 2)));

    // Turns are counted from where the pointer rests: upright again after slot 1, and 864 degrees from slot 10 to 2.
    for (const auto& [slot, turned] : {std::pair{1u, 1404.0f}, std::pair{10u, 1404.0f}, std::pair{2u, 864.0f}}) {
        // The way turned is 1080 plus the slot's angle less the resting angle. Slot 1 counts as
        // 360: 1080 + 360 - 36 = 1404. Slot 10 then starts from 0: 1080 + 324 = 1404. Slot 2
        // starts from 324: 1080 + 108 - 324 = 864.
        const float before = std::fmod(pointer(), 360.0f);  // a turn counts from within the last full turn
        turnOnce();
        receive(result(slot));
        advance(3.1);
        EXPECT_FLOAT_EQ(pointer() - before, turned) << "slot " << slot;
    }
    EXPECT_FLOAT_EQ(window().restAngle(), 108);
}

TEST_F(TurnTable, ATurnWithoutASpinGivesTheButtonAndTheNoticesBack) {
    run();
    // With no key but enough gold, a tap asks before paying, which gives the test a turn to
    // decline.
    holdKeys(0);
    setAttr("assets_gold", 1000);
    openWindow();

    // Declined: nothing went, so nothing waits.
    tap(at("btnOne"));
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"),
              config::lang.format(OperateActivityTexts::kConfirmGoldTurn, kOnceGold, 1));
    tap("DiscardPanelUI/closeButton");
    EXPECT_FALSE(hasSent<proto::P30818>());
    EXPECT_TRUE(oneEnabled());
    EXPECT_TRUE(noticesOn());

    // Sent, and refused with no answer: back after five seconds.
    advance(0.6);
    tap(at("btnOne"));
    tap("confirmButton");
    EXPECT_TRUE(hasSent<proto::P30818>());
    EXPECT_FALSE(oneEnabled());
    EXPECT_FALSE(noticesOn());
    // Together with the next step this makes 5.2 seconds, so the button is seen shut before the
    // five seconds are up and open after them.
    advance(4.5);
    EXPECT_FALSE(oneEnabled());
    advance(0.7);
    EXPECT_TRUE(oneEnabled());
    EXPECT_TRUE(noticesOn());

    // A slot that the wheel lacks ends the turn at once, the prize named and the pointer still.
    holdKeys(3);
    // Slots run from 1 to 10, so these are the nearest numbers outside on either side.
    for (const uint32_t bad : {0u, 11u}) {
        // Emptied each round, so that the count below shows exactly one notice for this turn.
        notices.clear();
        turnOnce();
        receive(result(bad));
        settle();
        EXPECT_TRUE(oneEnabled());
        EXPECT_FLOAT_EQ(pointer(), 0);
        EXPECT_EQ(notices.size(), 1u);
    }

    // A single turn that brings ten gains shows them on the ten turns' result screen, never spins, and gives the
    // button back at once.
    turnOnce();
    // Slot 3 is on the wheel, so it is the number of gains, not a bad slot or the kind of turn
    // asked for, that keeps the pointer from spinning.
    receive(result(3, 10));
    settle();
    ASSERT_TRUE(isOpen("SettlementXunBaoView"));
    EXPECT_EQ(find<engine::Button>("SettlementXunBaoView/btnBuy").getTitleText(),
              config::lang[SettlementTexts::kTurnAgain]);
    EXPECT_FALSE(window().isSpinning());
    EXPECT_TRUE(oneEnabled());
    EXPECT_TRUE(noticesOn());
}

TEST_F(TurnTable, TheDotCountsEveryCopyWhileABoundPriceIsPaidOnlyWithBoundCopies) {
    run();
    // Takes the config the model holds and changes one price, so everything else on the wheel
    // stays as run() set it.
    proto::U30861 config = OperateActivityCtrl::instance->model().getTurnTableCfgData();
    // The middle value is now 1, so the price asks for a bound key.
    config.one_item = {{kKey, 1, 1}};
    receive(config);
    holdKeys(3);  // unbound copies
    setAttr("assets_gold", 1000);
    openWindow();
    EXPECT_TRUE(util::Tools::hasRedPoint(find<engine::Node>(at("btnOne"))));
    EXPECT_EQ(textOf(at("oneCost")),
              config::lang.format(SettlementTexts::kDrawCost, config::ItemData.DATA1.at(kKey).name, 1));
    // Three keys light the dot, yet none of them is bound, so the tap falls back to gold and asks
    // first.
    tap(at("btnOne"));
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"),
              config::lang.format(OperateActivityTexts::kConfirmGoldTurn, kOnceGold, 1));
    EXPECT_FALSE(hasSent<proto::P30818>());
}

TEST_F(TurnTable, ADoubleTapTurnsTenOnce) {
    run();
    // Thirty keys pay for three such turns, so a lack of keys cannot be what stops the second tap.
    holdKeys(30);
    openWindow();
    tap(at("btnTen"));
    tap(at("btnTen"));
    EXPECT_EQ(countSent<proto::P30818>(), 1);
    // No answer has come in between, so it is the time passed that lets the next tap through.
    advance(0.6);
    tap(at("btnTen"));
    EXPECT_EQ(countSent<proto::P30818>(), 2);
}

TEST_F(TurnTable, ClosingMidSpinNamesNoPrizeAndTheNextOpeningStartsUpright) {
    run();
    holdKeys(15);
    openWindow();
    turnOnce();
    receive(result(6));
    // Still within the spin, which lasts two seconds at least.
    advance(1);
    notices.clear();
    tap(at("window/btnClose"));
    // Runs past the moment the spin would have ended, so a spin that outlived its window would
    // have named its prize by now.
    advance(3);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(noticesOn());
    openWindow();
    // The pointer was closed away in mid-turn, and the new opening must not take over its angle.
    EXPECT_FLOAT_EQ(pointer(), 0);
    EXPECT_TRUE(oneEnabled());

    // A ten-turn while the pointer spins leaves the spin and the waiting button alone.
    turnOnce();
    receive(result(6));
    // Forgets the single turn's request, so the type read below belongs to the ten turns. No pause
    // lies between the two taps, so the wait after a tap must hold for each button by itself.
    peer().clearSent();
    tap(at("btnTen"));
    EXPECT_EQ(sent<proto::P30818>().type, proto::P30818::kTen);
    EXPECT_TRUE(window().isSpinning());
    EXPECT_FALSE(oneEnabled());
}

TEST_F(TurnTable, TheRecordShowsItsOwnEventsLinesAndAnEndedEventNoTime) {
    // Ended 30 seconds ago, with prizes on the first four slots only.
    run(-30, 4);
    openWindow();
    // The time left stops at zero instead of going negative.
    EXPECT_EQ(textOf(at("timeText")), config::lang.format(util::ToolTexts::kEventTimeLeft, "0秒"));
    EXPECT_FALSE(isShown(at("FileNode_5/item"))) << "four prizes, six empty slots";
    receive(proto::U30826{.act_id = kTurntable,
                          .list = {{.time = now(), .name = "青丘<b>", .gain = {{26, 0, 20}}, .rank = 3},
                                   {.time = now() - 60, .name = "白泽", .gain = {{4110101, 0, 1}}, .rank = 1}}});
    settle();
    // The name must come out with its tag as plain text. This line is also kept for the comparison
    // at the end.
    const std::string first = textOf(at("recordList/0/recordText"));
    EXPECT_THAT(first, testing::HasSubstr("青丘<b>"));
    EXPECT_THAT(first, testing::HasSubstr(config::ItemData.DATA1.at(26).name));
    shot("turntable-record");
    // Another event's record leaves this one's list as it was.
    receive(proto::U30817{.act_id = 100300, .list = {{.time = now(), .name = "别处", .gain = {{26, 0, 1}}}}});
    settle();
    EXPECT_EQ(textOf(at("recordList/0/recordText")), first);
}

}  // namespace
}  // namespace game
