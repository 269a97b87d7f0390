/*
 * Works the item dialogs through touches and elapsed frames, and judges them by the messages sent,
 * the windows left open and the state of the stepper. The batch dialog's number stepper is tapped,
 * held and typed into; the alert is checked for what it remembers and for taps that reach the
 * world beneath it. The discard list and the burst of flying icons are checked for size, timing
 * and removal. Dialogs are given time to settle before they are tapped.
 */
#include "game/bag/BagScenario.h"
#include "game/bag/DiscardPanel.h"
#include "game/base/NoticeEvent.h"
#include "game/common/Alerts.h"
#include "game/common/BatchPanel.h"
#include "game/common/CommonCtrl.h"
#include "game/common/DropItems.h"
#include "game/common/NumPanel.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/FakeAudio.h"
#include "support/Finger.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::Pair;

class ItemDialogs : public BagScenario {
protected:
    // Opens the batch dialog for one stack of the given size, which becomes the stepper's upper
    // limit, and returns the stepper inside it. The reference is good only while that dialog
    // lives.
    NumPanel& openBatch(int64_t most, std::optional<int64_t> showNum = {}) {
        BatchPanel& dialog = CommonCtrl::instance->addView<BatchPanel>();
        dialog.open(BatchParam{*BagCtrl::initItem(ItemInfo(kMaterialItem, most)), showNum});
        settle();
        return dialog.nested<NumPanel>("numberPanel");
    }
    // Presses the node's centre and leaves the finger down. The caller gets the screen point back
    // so that it can release on the same spot.
    engine::Vec2 press(std::string_view path) {
        const engine::Vec2 point = find(path).getNodeToScreen() * find(path).getContentSize().center();
        touches().press(point);
        return point;
    }
};

TEST_F(ItemDialogs, BatchUseSpreadsOverTheStacks) {
    receive(bagOf({itemEntry(1, kMaterialItem, 3), itemEntry(2, kMaterialItem, 4)}));
    openBatch(7);
    EXPECT_FALSE(isShown("maxButton"));
    // At the limit of 7 the plus adds nothing, and two minuses leave 5. The first stack is used up
    // before the second is touched: 3 + 2.
    for (const char* name : {"addButton", "subButton", "subButton"}) tap(find("numberPanel").child(name));
    tap("useButton");
    EXPECT_THAT(uses(), ElementsAre(Pair(1, 3), Pair(2, 2)));
    EXPECT_FALSE(isOpen("BatchPanelUI"));
}

TEST_F(ItemDialogs, AHeldButtonRepeatsUntilItIsLetGoOrTheStepperCloses) {
    NumPanel& stepper = openBatch(999, 1);
    const engine::Vec2 plus = press("numberPanel/addButton");
    // The figures in this test fit one step by tick 25 and one more on each later tick. Thirty
    // ticks make six, and the release on the button itself counts as a tap: 1 + 6 + 1 = 8.
    tick(30);
    touches().release(plus);
    EXPECT_EQ(stepper.getNum(), 8);

    press("numberPanel/subButton");
    tick(26);
    // The finger leaves the button before it lifts, so the release adds no step: 8 less the two
    // held steps is 6. The five ticks after it would show a repeat that was still running.
    touches().move({});
    touches().release({});
    tick(5);
    EXPECT_EQ(stepper.getNum(), 6);

    int steps = 0;
    stepper.setEventHandler([&](int64_t) { ++steps; });
    press("numberPanel/addButton");
    tick(25);
    // Closed with the finger still down, the stepper must stop its repeat, or the count would rise
    // during the next five ticks.
    stepper.close();
    tick(5);
    EXPECT_EQ(steps, 1);
}

TEST_F(ItemDialogs, TypedNumbersAreCleanedAndKeptWithinTheLimits) {
    NumPanel& stepper = openBatch(999);
    // Letters are dropped, 5000 falls to the limit of 999 and 0 rises to 1. The field is rewritten
    // to match the value.
    for (const auto& [typed, value] : {std::pair{"12a3", 123}, {"5000", 999}, {"0", 1}}) {
        stepper.setText("inputText", "");
        type("numberPanel/inputText", typed);
        EXPECT_EQ(stepper.getNum(), value);
        EXPECT_EQ(textOf("numberPanel/inputText"), std::to_string(value));
    }
    // With the limits crossed, the minimum wins: 10, not 5.
    stepper.setMinNum(10);
    stepper.setMaxNum(5);
    EXPECT_EQ(stepper.getNum(), 10);
}

TEST_F(ItemDialogs, ATickedAlertConfirmsByItselfThatDayAcrossRuns) {
    int confirmed = 0;
    // Returns whether the alert had to ask. A remembered tick runs the callback at once and opens
    // no dialog.
    const auto ask = [&] {
        util::Tools::showAlert({.str = "是否花费100元宝寻宝一次？", .key = "xunBao", .callback = [&] { ++confirmed; }});
        settle();
        return isOpen("DiscardPanelUI");
    };
    ASSERT_TRUE(ask());
    tap("confirmButton");
    ASSERT_TRUE(ask());
    // The tick is kept even though the dialog is closed without confirming, and closing does not
    // run the callback.
    tap("CheckBox");
    tap("DiscardPanelUI/closeButton");
    EXPECT_EQ(confirmed, 1);

    boot();
    enterWorld();
    EXPECT_FALSE(ask());
    EXPECT_EQ(confirmed, 2);

    // The tick belongs to one role, so under another id the same key asks again. The real id is
    // put back afterwards.
    const Int64 id = std::exchange(roleVo().id, Int64{0, 5012});
    EXPECT_TRUE(ask()) << "another role";
    roleVo().id = id;
}

// The confirm dialog stands on the notice layer, over the windows, and closes by a handler of its own: the second tap
// of a double tap on its close button is still no tap on the ground under it.
TEST_F(ItemDialogs, ADoubleTapOnTheAlertsCloseButtonLeavesTheWorldUnderItAlone) {
    std::vector<std::string> notices;
    sys::Scope scope;
    scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                 [&](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    // A tap on the ground shows either as an action under way or as a notice, so both are watched.
    const auto worldTook = [&] { return !OperateCtl::instance->isIdle() || !notices.empty(); };
    util::Tools::showAlert({.str = "是否花费100元宝寻宝一次？"});
    settle();
    const engine::Node& close = find("DiscardPanelUI/closeButton");
    // The point is worked out while the button exists, because the dialog is gone by the second
    // tap.
    const engine::Vec2 point = close.getNodeToScreen() * close.getContentSize().center();

    tapAt(point);
    advance(0.08);
    ASSERT_FALSE(isOpen("DiscardPanelUI"));
    tapAt(point);
    advance(0.5);
    EXPECT_FALSE(worldTook()) << "the second tap of the double tap";

    // The same point does reach the world once the double tap is over, which proves that the check
    // above was not passing for want of ground there.
    tapAt(point);
    advance(0.1);
    EXPECT_TRUE(worldTook()) << "a tap of its own, later";
}

TEST_F(ItemDialogs, TheDiscardDialogGrowsWithALongList) {
    std::vector<ItemRecord> stacks;
    for (int slot = 1; slot <= 10; ++slot) {
        // Ten slots in three sets give 30 stacks, from 1001001 to 1003010.
        for (const int set : {1001000, 1002000, 1003000}) stacks.push_back(*BagCtrl::initItem(ItemInfo(set + slot, 1)));
    }
    // A handle rather than a reference, because it turns false once the dialog is destroyed.
    const engine::Handle<DiscardPanel> dialog = CommonCtrl::instance->addView<DiscardPanel>();
    dialog->open(DiscardParam::expired(stacks));
    settle();
    EXPECT_GT(dialog->node("panel").getContentSize().height, 300);
    tap("cancelButton");
    EXPECT_FALSE(hasSent<proto::P16010>());
    EXPECT_FALSE(dialog);
}

TEST_F(ItemDialogs, ABurstFliesFromTheSceneIntoItsTargetWithOneSound) {
    auto& hud = sys::LayerManager::instance->getMainUILayer().add();
    auto& target = hud.add();
    target.setPosition(1200, 300);
    const auto burst = [&]() -> engine::Handle<DropItems> {
        auto& made =
            addTemplate<DropItems>(sceneCtl().getDownEffLayer(), std::vector<proto::U16099::Item>(12, {kSwordItem}));
        made.root().setPosition(kStartPos);
        return made;
    };

    const auto flying = burst();
    flying->fly(target, 2);
    advance(0.5);
    EXPECT_FALSE(flying);
    // Twelve items make only nine icons, which join the target's parent beside the target. The
    // burst node itself is already gone.
    ASSERT_EQ(hud.getChildrenCount(), 1u + 9);
    const engine::Node& icon = *hud.getChildren().back();
    EXPECT_LT(icon.getPosition().distance({800, 360}), 150);
    advance(1.4);
    // At 1.9 of the 2 seconds the icon has landed but still exists. It must not be read after the
    // next advance, which removes it.
    EXPECT_EQ(icon.getPosition(), target.getPosition());
    advance(0.3);
    EXPECT_EQ(hud.getChildrenCount(), 1u);
    EXPECT_THAT(audio().playedEffects, testing::Contains(testing::HasSubstr("gain_item")).Times(1));

    // With no target there is nowhere to fly, and the burst is removed within a tick.
    const auto aimless = burst();
    aimless->fly(nullptr, 2);
    tick();
    EXPECT_FALSE(aimless);
}

}  // namespace
}  // namespace game
