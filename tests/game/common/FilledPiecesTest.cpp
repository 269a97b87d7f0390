/*
 * Puts the shared pieces of feature screens, such as countdowns, cooldown titles, cost lines,
 * reward cells, claim rows and lists with empty hints, on one PiecesView and checks what they
 * draw. The fixture owns the click times and hands them to the view before opening it, since
 * opening already draws the cooldown from them. Bag messages, attribute changes and advancing time
 * then drive the pieces, and the tests read the result from the nodes. Tests that need no screen
 * check the sums of gains and the claim order by themselves.
 */
#include <gmock/gmock.h>

#include "data/proto/proto_160.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/base/BaseView.h"
#include "game/base/list/ListView.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/ClaimRow.h"
#include "game/common/GameItem.h"
#include "game/common/RewardCells.h"
#include "game/funcOpen/FuncOpenTexts.h"
#include "game/tools/CostLine.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "support/NumberItems.h"
#include "sys/FrameRunner.h"
#include "sys/Time.h"
#include "sys/TimerManager.h"
#include "util/tools/Cooldown.h"
#include "util/tools/Countdown.h"
#include "util/tools/RedPoint.h"
#include "util/tools/ToolTexts.h"

namespace game {
namespace {

using support::kMaterialItem;
using testing::ElementsAre;

// Costs of this id are counted against the assets_gold attribute, while the other items here are
// counted in the bag.
constexpr int kGold = 1;
constexpr int kSword = support::kSwordItem;
constexpr int64_t kApplyRest = 10;

template <class T>
using RecyclingList = util::RecyclingList<T>;

struct Tier {
    std::string desc;
    ClaimState state = ClaimState::Locked;
    // Serves only as the sorting key within a state; the row does not draw it.
    int value = 0;
};

/// A reward row of the kind that the event pages list.
class ClaimLine : public TemplateWith<Tier> {
public:
    // Runs the same drawing as the first opening. Whatever depends on the tier must therefore be
    // set in openViewCallBack, or a reused row would keep what the last tier left.
    void reset(Tier tier) {
        _param = std::move(tier);
        openViewCallBack();
    }

private:
    void init() override { _uiPath = "test/ClaimLine"; }
    void openViewCallBack() override {
        setText("desc", _param.desc);
        showClaimState(*this, _param.state, {.gotoButton = "gotoBtn"});
    }
};

/// One screen that holds each shared piece, as a feature's screen would.
class PiecesView : public BaseView {
public:
    // Must be set before the view opens, because openViewCallBack reads it at once. It lives
    // outside the view so that a rest outlasts the screen.
    util::ClickTimes* clickTimes = nullptr;  ///< The controller's.
    // Bound to the view's scope, which is how closing the screen stops it without any call here.
    util::Countdown countdown{scope()};
    util::CooldownTitle cooldown{scope()};
    CostLine itemCost{scope()};
    CostLine goldCost{scope()};
    // Null until the view has opened, and assigned again at each opening.
    RecyclingList<ClaimLine>* claims = nullptr;
    RecyclingList<ClaimLine>* empty = nullptr;
    util::ListView<support::NumberCell> plain;

private:
    void init() override {
        _uiPath = "test/Pieces";
        on("onClose", &PiecesView::close);
        on("onApply", [this] {
            // The click is recorded first because showCooldown reads its time back; the other way
            // round the button would draw the state from before the tap.
            clickTimes->click("apply");
            showCooldown();
        });
    }
    void openViewCallBack() override {
        // Opening again resumes a rest still under way, since it is worked out from the recorded
        // click and not from the moment of opening.
        showCooldown();
        claims = &util::Tools::listViewOptimize<ClaimLine>(get<engine::ListView>("claims"), 4);
        empty = &util::Tools::listViewOptimize<ClaimLine>(get<engine::ListView>("emptyList"), 4);
        empty->setEmptyHint("暂无记录");
        // Gives the list no rows at once, so the hint shows without waiting for data.
        empty->initItems({});
        plain.createView(get<engine::ListView>("plainList"));
        // The hint and the heading take turns: the hint shows while the list is empty and the
        // heading while it has rows. This holds from here on, before any data is set.
        plain.setEmptyHint(node("plainHint")).hideWhileEmpty(node("plainHead"));
    }
    // The time left comes from the stored click: seven seconds after it, a rest of 10 draws
    // "申请(3)".
    void showCooldown() { cooldown.show(button("applyBtn"), "申请", clickTimes->getBtnClickTime("apply"), kApplyRest); }
};

class FilledPieces : public support::InGame {
protected:
    void SetUp() override {
        addContent("test/ClaimLine.json", R"({"style": "card", "size": [480, 76], "anchor": [0, 0], "children": [
            {"name": "desc", "style": "label", "anchor": "left", "at": [24, 38]},
            {"name": "getBtn", "style": "accent", "title": "领取", "at": [390, 38]},
            {"name": "gotoBtn", "style": "quiet", "title": "前往", "at": [390, 38]},
            {"name": "gotImg", "kind": "image", "frame": "common/get_1.png", "at": [390, 38]}]})");
        // The entry with a count of 4 makes the nodes item_1 to item_4, the names that cell() and
        // showRewardCells look for.
        addContent("test/Pieces.json", R"({"style": "screen", "children": [
            {"style": "dimmer"},
            {"name": "window", "style": "window", "size": [1160, 640], "$title": "界面部件", "$close": "onClose", "children": [
              {"style": "heading", "text": "倒计时", "anchor": "left", "at": [60, 540]},
              {"name": "countdownText", "style": "value", "anchor": "left", "at": [170, 540]},
              {"style": "heading", "text": "冷却", "anchor": "left", "at": [60, 470]},
              {"name": "applyBtn", "style": "primary", "title": "申请", "click": "onApply", "at": [260, 470]},
              {"style": "heading", "text": "奖励", "anchor": "left", "at": [60, 390]},
              {"name": "cells", "kind": "panel", "size": [420, 72], "at": [140, 354], "children": [
                {"name": "item_${i}", "template": "game/common/GameItem", "scale": 0.8, "at": [0, 4], "count": 4}]},
              {"style": "heading", "text": "消耗", "anchor": "left", "at": [60, 290]},
              {"name": "costItem", "template": "game/common/GameItem", "scale": 0.6, "at": [140, 266]},
              {"name": "costText", "style": "label", "anchor": "left", "at": [200, 290]},
              {"name": "goldIcon", "kind": "sprite", "at": [340, 290]},
              {"name": "goldText", "style": "label", "anchor": "left", "at": [364, 290]},
              {"name": "plainList", "style": "list", "size": [420, 150], "at": [140, 60]},
              {"style": "heading", "text": "列表", "anchor": "left", "at": [60, 230]},
              {"name": "plainHead", "style": "small", "text": "名称　数量", "anchor": "left", "at": [140, 200]},
              {"name": "plainHint", "style": "hint", "text": "列表为空", "at": [350, 135]},
              {"style": "heading", "text": "领取", "anchor": "left", "at": [620, 560]},
              {"name": "claims", "style": "list", "size": [500, 260], "at": [620, 280]},
              {"style": "heading", "text": "空列表", "anchor": "left", "at": [620, 250]},
              {"name": "emptyList", "style": "list", "size": [500, 200], "at": [620, 40]}]}]})");
        addContent(support::kNumberItemFile, support::kNumberItemLayout);
        InGame::SetUp();
        view = create<PiecesView>();
        // Has to stand between creating and opening the view, as opening dereferences the pointer.
        view->clickTimes = &clickTimes;
        open();
    }
    void TearDown() override {
        // The view goes while the game it was opened in is still up.
        view.reset();
        InGame::TearDown();
    }

    void open() {
        view->open();
        settle();
    }
    // Sends a bag with the given amount of material and an entry for the sword, so a later call
    // changes only the material count.
    void receiveBag(int64_t material) {
        receive(support::bagOf({support::itemEntry(1, kMaterialItem, material), support::itemEntry(2, kSword)}));
    }
    static int64_t now() { return sys::Time::instance->getServerTime(); }
    engine::Button& applyButton() { return view->button("applyBtn"); }
    engine::Node& cell(int i) { return view->node(fmt::format("item_{}", i)); }
    bool hintShown() { return find("emptyHint").isVisible(); }

    // Declared before the view, so it is also destroyed after the view that points to it.
    util::ClickTimes clickTimes;
    engine::Owned<PiecesView> view;
};

// Each gain is an item, its bound mark and its count. The material appears twice with different
// marks, and the two take separate cells.
const config::Gains kGains{{kSword, 0, 1}, {kMaterialItem, 1, 20}, {kGold, 0, 5000}, {kMaterialItem, 0, 5}};

TEST_F(FilledPieces, EachPieceShowsItsData) {
    receiveBag(2);
    setAttr("assets_gold", 800);
    // 3725 seconds are 3600 + 120 + 5, drawn as "01:02:05".
    view->countdown.toServerTime(now() + 3725, util::Countdown::clockInto(view->text("countdownText")));
    tap("applyBtn");
    showRewardCells(*view, kGains);
    view->itemCost.show(view->text("costText"), {kMaterialItem, 0, 5}, {.cell = &view->nested<GameItem>("costItem")});
    view->goldCost.show(view->text("goldText"), {kGold, 0, 500},
                        {.covered = kCostCoveredGreen, .icon = &view->get<engine::Sprite>("goldIcon")});
    view->claims->initItems({{"累计充值 6 元", ClaimState::Claimable, 6},
                             {"累计充值 30 元", ClaimState::Locked, 30},
                             {"累计充值 1 元", ClaimState::Claimed, 1}});
    view->plain.setDataList({});
    settle();
    EXPECT_EQ(view->text("countdownText").getString(), "01:02:05");
    // Right after the tap the whole rest is still ahead, so the title starts at 10.
    EXPECT_EQ(applyButton().getTitleText(), "申请(10)");
    // The bag holds 2 of the 5 needed; the gold line next to it is fed by the attribute set above.
    EXPECT_EQ(view->text("costText").getString(), "2/5");
    EXPECT_EQ(view->text("goldText").getString(), "800/500");
    shot("pieces");
}

TEST_F(FilledPieces, ACooldownCountsInTheTitleAndOutlastsItsScreen) {
    tap("applyBtn");
    EXPECT_FALSE(applyButton().isEnabled());
    advance(3);
    EXPECT_EQ(applyButton().getTitleText(), "申请(7)");
    view->close();
    // The screen is closed while these four seconds pass, yet they count: 10 - 3 - 4 leaves the 3
    // that the reopened button shows.
    advance(4);
    open();
    EXPECT_EQ(applyButton().getTitleText(), "申请(3)");
    EXPECT_FALSE(applyButton().isEnabled());
    // Goes half a second past the remaining 3, so that the last tick has surely run.
    advance(3.5);
    EXPECT_EQ(applyButton().getTitleText(), "申请");
    EXPECT_TRUE(applyButton().isEnabled());
    EXPECT_FALSE(view->cooldown.isResting());
    EXPECT_EQ(util::cooldownTitle("刷新", 9, util::CooldownForm::Appended), "刷新9");

    // A rest of zero or less must also cancel one already running. That is why each round first
    // starts a rest of 3 and then expects the plain title and a usable button.
    for (const int64_t none : {0, -5}) {
        view->cooldown.start(applyButton(), "申请", 3);
        view->cooldown.start(applyButton(), "申请", none);
        EXPECT_TRUE(applyButton().isEnabled());
        EXPECT_EQ(applyButton().getTitleText(), "申请");
        EXPECT_FALSE(view->cooldown.isResting());
    }
}

TEST_F(FilledPieces, ACountdownEndsOnceAndClosingTheScreenStopsIt) {
    int ends = 0;
    view->countdown.fromSeconds(2, util::Countdown::textInto(view->text("countdownText"), FuncOpenTexts::kCountdown),
                                [&] { ++ends; });
    // Runs well past the two seconds to show that the end is reported once and not at each later
    // tick.
    advance(5);
    EXPECT_EQ(ends, 1);

    // Reuses the same countdown, then closes the screen with two seconds to go; ends stays at 1
    // because the second end never comes.
    view->countdown.toServerTime(now() + 2, util::Countdown::clockInto(view->text("countdownText")), [&] { ++ends; });
    view->close();
    advance(5);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(view->countdown.isRunning());
}

TEST_F(FilledPieces, AnEventsCountdownSpellsTheTimeLeftAndStopsAtNothing) {
    constexpr int kTimeLeft = util::ToolTexts::kEventTimeLeft;
    engine::Text& label = view->text("countdownText");
    view->countdown.toServerTime(now() + 2 * sys::kSecondsPerDay + 2, util::Countdown::timeLeftInto(label, kTimeLeft));
    // Leading units that are zero are left out, but those after the first are kept: two days and
    // two seconds show 0 hours and 0 minutes, while two seconds alone show just the seconds.
    EXPECT_EQ(label.getString(), "活动剩余时间：2天0时0分2秒");
    advance(1);
    EXPECT_EQ(label.getString(), "活动剩余时间：2天0时0分1秒");
    view->countdown.toServerTime(now() + 2, util::Countdown::timeLeftInto(label, kTimeLeft));
    EXPECT_EQ(label.getString(), "活动剩余时间：2秒");
    // Half a second past the end: the text stops at 0 and does not go below it.
    advance(2.5);
    EXPECT_EQ(label.getString(), "活动剩余时间：0秒");
    EXPECT_FALSE(view->countdown.isRunning());

    // An event that has ended draws nothing left and stops at its first tick.
    view->countdown.toServerTime(now() - 50, util::Countdown::timeLeftInto(label, kTimeLeft));
    EXPECT_EQ(label.getString(), "活动剩余时间：0秒");
    // A little over one second, enough for the first tick, at which the countdown finds nothing
    // left.
    advance(1.1);
    EXPECT_FALSE(view->countdown.isRunning());
}

TEST_F(FilledPieces, RewardCellsShowTheGainsTheyHaveAndHideTheRest) {
    const CellBand band{.x = 20, .width = 400, .gap = 16, .scale = 0.8f};
    // Pairs of gains given and cells expected. Six gains exceed the four cells, so the surplus is
    // not shown, and the shorter cases come after longer ones to prove that cells filled before
    // are emptied.
    const struct {
        size_t gains;
        int shown;
    } kCases[] = {{4, 4}, {2, 2}, {6, 4}, {0, 0}};
    // Doubled to eight gains, so that the case of six has enough to take.
    config::Gains many = kGains;
    many.insert(many.end(), kGains.begin(), kGains.end());
    for (const auto& [count, shown] : kCases) {
        SCOPED_TRACE(count);
        const config::Gains gains(many.begin(), many.begin() + static_cast<std::ptrdiff_t>(count));
        EXPECT_EQ(showRewardCells(*view, gains, {.band = band}), shown);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(cell(i).isVisible(), i <= shown);
            // A cell that is not needed loses its item as well as its visibility, so no stale data
            // stays behind it.
            EXPECT_EQ(getClass<GameItem>(cell(i)).getData().has_value(), i <= shown);
        }
    }
    // Two cells of 64 and their gaps make 160, centred in the band.
    showRewardCells(*view, {kGains[0], kGains[1]}, {.band = band});
    // The gap counts for each cell, the last one included: 2 * (64 + 16) = 160, and 20 + (400 -
    // 160) / 2 = 140. The next cell follows 80 further on.
    EXPECT_FLOAT_EQ(cell(1).getPosition().x, 140);
    EXPECT_FLOAT_EQ(cell(2).getPosition().x, 220);
    // No node carries this prefix, so there is nothing to fill and the count is 0.
    EXPECT_EQ(showRewardCells(*view, kGains, {.prefix = "none_"}), 0);

    // Cells with places of their own keep them.
    const float third = cell(3).getPosition().x;
    EXPECT_EQ(showRewardCells(*view, {kGains[0], kGains[1], kGains[2]}, {.keepPlaces = true}), 3);
    // Still at the 140 that the banded call before gave it: keepPlaces leaves positions as they
    // are, wherever they came from.
    EXPECT_FLOAT_EQ(cell(1).getPosition().x, 140);
    EXPECT_FLOAT_EQ(cell(3).getPosition().x, third);
    EXPECT_FALSE(cell(4).isVisible());

    // An item that the table lacks takes no cell.
    EXPECT_EQ(showRewardCells(*view, {{support::kUnknownItem, 0, 1}, kGains[0]}), 1);
    // The unknown item leaves its own slot hidden, and the sword goes to the second cell and does
    // not move up to the first. The result counts the cells shown, which is 1.
    EXPECT_FALSE(cell(1).isVisible());
    EXPECT_TRUE(cell(2).isVisible());
}

TEST(GainSums, AddTheCountsOfOneItemAndKeepItsFirstBoundMark) {
    GainSum sum;
    EXPECT_TRUE(sum.empty());
    sum.add(config::Gains{{7, 1, 2}, {9, 0, 1}});
    // Item 7 adds up to 2 + 3 = 5 and keeps the mark 1 it came with first. Items stay in the order
    // of their first appearance, and item 8 gets an entry even with a count of 0.
    sum.add(config::Gains{{7, 0, 3}, {8, 0, 0}});
    EXPECT_THAT(sum.gains(),
                ElementsAre(config::ItemAmount{7, 1, 5}, config::ItemAmount{9, 0, 1}, config::ItemAmount{8, 0, 0}));
}

TEST_F(FilledPieces, ACostLineTurnsRedAndBackAsTheBagAndTheGoldChange) {
    const auto colour = [&](std::string_view name) { return view->text(name).getTextColor(); };
    receiveBag(1);
    view->itemCost.show(view->text("costText"), {kMaterialItem, 0, 3});
    EXPECT_EQ(view->text("costText").getString(), "1/3");
    EXPECT_EQ(colour("costText"), kCostShortRed);
    // Exactly enough counts as covered. The line redraws on the bag message alone, without another
    // call to show.
    receiveBag(3);
    EXPECT_EQ(view->text("costText").getString(), "3/3");
    EXPECT_EQ(colour("costText"), kCostCoveredWhite);

    setAttr("assets_gold", 50);
    // This colour replaces the white used for a covered cost by default; a short cost stays red
    // either way.
    view->goldCost.show(view->text("goldText"), {kGold, 0, 100}, {.covered = kCostCoveredGreen});
    EXPECT_EQ(colour("goldText"), kCostShortRed);
    setAttr("assets_gold", 150);
    EXPECT_EQ(view->text("goldText").getString(), "150/100");
    EXPECT_EQ(colour("goldText"), kCostCoveredGreen);

    view->goldCost.show(view->text("goldText"), {kGold, 0, 0});  // nothing needed
    // A need of 0 is covered whatever is owned.
    EXPECT_TRUE(view->goldCost.isCovered());
    view->itemCost.show(view->text("costText"), {support::kUnknownItem, 0, -2});
    EXPECT_EQ(view->text("costText").getString(), "0/-2");
    // Cuts the line off from the bag, so the message on the next line no longer redraws it.
    view->itemCost.clear();  // a line with nothing to cost any more keeps its text
    receiveBag(2);
    EXPECT_EQ(view->text("costText").getString(), "0/-2");

    // The count of an exchange's cost on its own cell.
    auto& costCell = view->nested<GameItem>("costItem");
    costCell.setData(ItemInfo(kMaterialItem));
    // From here the same cost line draws on the cell's number and no longer on costText.
    view->itemCost.show({kMaterialItem, 0, 3}, CostLine::countOn(costCell));
    receiveBag(5);
    EXPECT_EQ(costCell.text("number").getString(), "5/3");

    // A line drawn another way is redrawn all the same.
    std::vector<std::string> drawn;
    // The drawer runs once at show, with the 150 gold set above, and again when the gold changes.
    // Short costs are noted with "!", which gives "150/200!" and then "250/200".
    view->goldCost.show({kGold, 0, 200}, [&](int64_t owned, int64_t needed, bool covered) {
        drawn.push_back(fmt::format("{}/{}{}", owned, needed, covered ? "" : "!"));
    });
    setAttr("assets_gold", 250);
    EXPECT_THAT(drawn, ElementsAre("150/200!", "250/200"));
}

TEST_F(FilledPieces, AWatchedCostLineCountsOnlyLivePiecesAndNoticesOneRunningOutOnItsOwn) {
    // Makes a bag entry of the material whose pieces expire at the given server time.
    const auto lasting = [&](int id, int64_t quantity, int64_t until) {
        return support::itemEntry(id, kMaterialItem, quantity, {{config::EXATTR_LIFT_TIME, 0, proto::fit(until), ""}});
    };
    // Two pieces without a limit and three that last two seconds: 5 at first, 2 once the three
    // have run out.
    receive(support::bagOf({support::itemEntry(1, kMaterialItem, 2), lasting(2, 3, now() + 2)}));
    std::vector<int64_t> drawn;
    // Expiry brings no message from the bag, so the line looks again every five frames by itself.
    // It draws only when the count has changed, which keeps the list short enough to compare.
    view->itemCost.show({kMaterialItem, 0, 4}, [&](int64_t owned, int64_t, bool) { drawn.push_back(owned); },
                        {.validOnly = true, .everyFrames = 5});
    advance(1);
    EXPECT_THAT(drawn, ElementsAre(5)) << "no change, no drawing";
    // Three seconds have now passed, one more than the timed pieces last.
    advance(2);
    EXPECT_THAT(drawn, ElementsAre(5, 2)) << "the timed pieces ran out without a word from the bag";

    // This call replaces the watched one. Without validOnly the expired pieces, which the bag
    // still holds, count again, so it draws 2 + 3 = 5.
    view->itemCost.show({kMaterialItem, 0, 4}, [&](int64_t owned, int64_t, bool) { drawn.push_back(owned); });
    advance(1);
    EXPECT_THAT(drawn, ElementsAre(5, 2, 5)) << "unwatched, it counts every piece and stops looking";
}

TEST_F(FilledPieces, PiecesAtRestAddNothingToAFrameButTheTicksOfTheirCountdowns) {
    receiveBag(2);
    // The counts are taken once the screen is open and the bag has arrived, so that only what the
    // pieces add is measured.
    const size_t loopers = sys::FrameRunner::instance->getCount();
    const size_t timers = sys::TimerManager::instance->getLiveCount();
    view->itemCost.show(view->text("costText"), {kMaterialItem, 0, 5});
    view->goldCost.show(view->text("goldText"), {kGold, 0, 500});
    showRewardCells(*view, kGains);
    view->claims->initItems({{"可领", ClaimState::Claimable, 1}});
    view->empty->initItems({});
    EXPECT_EQ(sys::FrameRunner::instance->getCount(), loopers);
    EXPECT_EQ(sys::TimerManager::instance->getLiveCount(), timers);

    // Drawn into nothing, as only its timer matters here.
    view->countdown.toServerTime(now() + 60, {});
    clickTimes.click("apply");
    view->cooldown.show(applyButton(), "申请", clickTimes.getBtnClickTime("apply"), kApplyRest);
    // One timer each for the countdown and the cooldown. Neither needs work on every frame, so the
    // count of loopers stays the same.
    EXPECT_EQ(sys::TimerManager::instance->getLiveCount(), timers + 2);
    EXPECT_EQ(sys::FrameRunner::instance->getCount(), loopers);
}

TEST(ClaimOrders, ClaimableFirstThenLockedThenClaimedEachByItsKey) {
    std::vector<Tier> tiers{{"a", ClaimState::Claimed, 1},    {"b", ClaimState::Locked, 30},
                            {"c", ClaimState::Claimable, 60}, {"d", ClaimState::Locked, 6},
                            {"e", ClaimState::Claimable, 6},  {"f", ClaimState::Claimed, 0}};
    std::ranges::stable_sort(tiers, claimOrder(&Tier::state, &Tier::value));
    std::string order;
    for (const Tier& tier : tiers) order += tier.desc;
    // The claimable come first by value, e at 6 and c at 60, then the locked d at 6 and b at 30,
    // then the claimed f at 0 and a at 1.
    EXPECT_EQ(order, "ecdbfa");
    // As a number, 0 is claimable and 2 is claimed; other values such as 1 and -1 count as locked.
    EXPECT_EQ(claimStateOf(0), ClaimState::Claimable);
    EXPECT_EQ(claimStateOf(2), ClaimState::Claimed);
    EXPECT_EQ(claimStateOf(1), ClaimState::Locked);
    EXPECT_EQ(claimStateOf(-1), ClaimState::Locked);
    // The first flag says claimed and outranks the second, which says whether the reward can be
    // had.
    EXPECT_EQ(claimStateOf(true, true), ClaimState::Claimed);
    EXPECT_EQ(claimStateOf(false, true), ClaimState::Claimable);
    EXPECT_EQ(claimStateOf(false, false), ClaimState::Locked);
}

TEST_F(FilledPieces, AClaimRowShowsTheButtonDotGoToOrStampOfItsState) {
    view->claims->initItems(
        {{"可领", ClaimState::Claimable, 1}, {"未达成", ClaimState::Locked, 2}, {"已领", ClaimState::Claimed, 3}});
    settle();
    const std::vector<ClaimLine*> rows = view->claims->getItems();
    ASSERT_EQ(rows.size(), 3u);
    // Joins the names of the visible parts and adds "+dot" if the button carries one. The dot is
    // checked even while the button is hidden, so a plain "gotImg" also proves that the dot is
    // gone.
    const auto parts = [](const ClaimLine& row) {
        std::string shown;
        for (const char* name : {"getBtn", "gotoBtn", "gotImg"}) {
            if (row.node(name).isVisible()) shown += name;
        }
        return shown + (util::Tools::hasRedPoint(row.node("getBtn")) ? "+dot" : "");
    };
    EXPECT_EQ(parts(*rows[0]), "getBtn+dot");
    EXPECT_EQ(parts(*rows[1]), "gotoBtn");
    EXPECT_EQ(parts(*rows[2]), "gotImg");

    // A locked button that leads elsewhere stays usable, without a dot.
    showClaimState(*rows[1], ClaimState::Locked, {.locked = ClaimRowParts::Locked::Usable});
    // Refers to the live widget, so the checks below see each later showClaimState on this row
    // without fetching it again.
    const engine::Widget& leads = rows[1]->widget("getBtn");
    EXPECT_TRUE(leads.isVisible() && leads.isEnabled());
    EXPECT_FALSE(util::Tools::hasRedPoint(leads));

    // A dimmed locked button is grey and untouchable, and bright again once the row's template claims.
    showClaimState(*rows[1], ClaimState::Locked, {.locked = ClaimRowParts::Locked::Dimmed});
    EXPECT_TRUE(leads.isVisible());
    EXPECT_FALSE(leads.isEnabled() || leads.isBright());
    showClaimState(*rows[1], ClaimState::Claimable, {.locked = ClaimRowParts::Locked::Dimmed});
    EXPECT_TRUE(leads.isEnabled() && leads.isBright());

    // The same row, claimed, loses its dot.
    view->claims->updateItem({"可领", ClaimState::Claimed, 1}, 1);
    // updateItem counts rows from 1, whereas the vector of items counts from 0, so both mean the
    // first row.
    EXPECT_EQ(parts(*view->claims->getItems()[0]), "gotImg");
}

TEST_F(FilledPieces, TheEmptyHintShowsWhileAListHasNoRows) {
    RecyclingList<ClaimLine>& list = *view->empty;
    EXPECT_TRUE(hintShown());
    // Over its own line the picture leaves out its own words, so that the two never both say that nothing is there.
    const auto* picture = dynamic_cast<const engine::Sprite*>(find("emptyHint").getChildren().at(0).get());
    ASSERT_NE(picture, nullptr);
    // The picture itself has no name for its frame to compare, so a sprite made from the expected
    // frame serves as the measure: same texture and same source area.
    const engine::Sprite bare("res/newui/common.csprite", util::EmptyHint::kBareFrame);
    EXPECT_EQ(picture->getSpriteFrame().texture, bare.getSpriteFrame().texture);
    EXPECT_EQ(picture->getSpriteFrame().source, bare.getSpriteFrame().source);
    list.addItem({"一", ClaimState::Locked, 1});
    EXPECT_FALSE(hintShown());
    // Rows are counted from 1 here, so this removes the only row and the hint comes back.
    list.deleteItem(1);
    EXPECT_TRUE(hintShown());
    list.deleteItem(1);  // no such row
    // The deletion before it had no row to remove; that this list still fills and hides the hint
    // shows that nothing was upset by it.
    list.initItems({{"一", ClaimState::Locked, 1}, {"二", ClaimState::Locked, 2}});
    EXPECT_FALSE(hintShown());
    list.cleanItems();
    EXPECT_TRUE(hintShown());

    // Returns the hint first and the heading second, so that one comparison proves they swap
    // together.
    const auto plainShows = [&] {
        return std::pair{view->node("plainHint").isVisible(), view->node("plainHead").isVisible()};
    };
    // No data has been set yet, and the list already counts as empty.
    EXPECT_EQ(plainShows(), std::pair(true, false));
    view->plain.setDataList({1, 2});
    EXPECT_EQ(plainShows(), std::pair(false, true));
    view->plain.setDataList({});
    EXPECT_EQ(plainShows(), std::pair(true, false));
}

}  // namespace
}  // namespace game
