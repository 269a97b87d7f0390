/*
 * Draws the betting cards and hands the player's choices to PantaoCtrl. Opening makes the cards in
 * the order of the turn known so far, then asks for the betting state; each UPDATE_STAKE_INFO
 * passes the model's state to the cards, which wipe themselves and redraw as coming or finished.
 * The order is set only at opening, so a turn that changes meanwhile redraws the cards in place. A
 * card stores no stake of its own: a dimmed stake button is the record that updateAskBtnState
 * reads, so the stake buttons must be drawn before it runs.
 */
#include "game/pantao/PantaoStakeView.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "data/cfg/PantaoData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/CommonTexts.h"
#include "game/common/RewardCells.h"
#include "game/pantao/PantaoCtrl.h"
#include "game/pantao/PantaoEvent.h"
#include "game/pantao/PantaoTexts.h"
#include "game/tips/TipCtrl.h"
#include "sys/Time.h"
#include "util/RichTextEx.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

const PantaoModel& pantaoModel() {
    return PantaoCtrl::instance->getModel();
}

// Node names in the layout end in 1 or 2 while sides count from 0: named("win_", 0) gives "win_1",
// and side 1 gives "win_2".
constexpr std::array kSides{std::string_view{"1"}, std::string_view{"2"}};

std::string named(std::string_view stem, size_t side) {
    return fmt::format("{}{}", stem, kSides[side]);
}

}  // namespace

// The screen ----------------------------------------------------------------------------------------------------------

void PantaoStakeView::init() {
    _uiPath = "src/data/ui/pantao/PantaoStakeUI";
    addResource("res/newui/item.csprite");
    on("btnCloseOnClick", [this] { close(); });
    on("ruleOnClick",
       [] { TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[PantaoTexts::kRules]); });
    ignore("blockTouch");
}

// The cards must exist before updatePanel can fill them, and the listener stands before the
// question goes out, so its answer cannot be missed.
void PantaoStakeView::openViewCallBack() {
    initPanel();
    showRewardList();
    listen(PantaoEvent::UPDATE_STAKE_INFO, &PantaoStakeView::updatePanel);
    PantaoCtrl::instance->getStakeInfo();
    // A state already known fills the cards at once; the answer to the question above redraws them.
    if (pantaoModel().getJingCaiData()) updatePanel();
}

void PantaoStakeView::closeViewCallBack() {
    _cards = {};
}

// Before any betting state the cards stand in the order of the first turn, their names only.
void PantaoStakeView::initPanel() {
    const proto::U20804* state = pantaoModel().getJingCaiData();
    const std::array<int, pantao::kTurns> order = pantao::cardOrder(state ? state->turn : 0);
    // The slot picks the place on the screen, order[slot] the turn shown there. That turn becomes
    // the card's _param, from which it finds its identities, its state and its numeral.
    for (size_t slot = 0; slot < order.size(); ++slot) {
        _cards[slot] = addTemplate<PantaoItem>(node(fmt::format("stake_mc_{}", slot + 1)), order[slot]);
    }
}

void PantaoStakeView::showRewardList() {
    const config::PantaoTables::Settings& settings = config::PantaoData.other;
    showRewardCells(*this, settings.stake_success_list.value, {.prefix = "item_success_", .keepPlaces = true});
    showRewardCells(*this, settings.stake_fail_list.value, {.prefix = "item_fail_", .keepPlaces = true});
}

void PantaoStakeView::updatePanel() {
    const proto::U20804* state = pantaoModel().getJingCaiData();
    if (!state) return;
    for (const engine::Handle<PantaoItem>& card : _cards) {
        // The callback is a static function, so a card that keeps it holds no pointer to the
        // screen.
        if (PantaoItem* shown = card.get()) shown->setData(*state, &PantaoStakeView::gotoStake);
    }
}

void PantaoStakeView::gotoStake(int id) {
    PantaoCtrl::instance->sendStakeData(id);
}

// A turn's card -------------------------------------------------------------------------------------------------------

void PantaoItem::init() {
    _uiPath = "src/data/ui/pantao/PantaoItemUI";
    on("stakeOnClick1", [this] { stakeOnClick(0); });
    on("stakeOnClick2", [this] { stakeOnClick(1); });
    on("onAskClick1", [this] { onAskClick(0); });
    on("onAskClick2", [this] { onAskClick(1); });
}

// The identities come from the configuration by turn, but their names need the activity data.
// Without that data the name texts are left alone; with it, a side that has no row or no name is
// blanked.
void PantaoItem::openViewCallBack() {
    _turnArr = config::PantaoData.identitiesOf(_param);
    if (pantaoModel().getActivityData()) {
        for (size_t side = 0; side < kSides.size(); ++side) {
            const std::string* name = side < _turnArr.size() ? pantaoModel().nameOf(*_turnArr[side]) : nullptr;
            setText(named("shenfen_txt_", side), name ? *name : "");
        }
    }
    reset();
    listen(PantaoEvent::UPDATE_ASK_CD_TIME, &PantaoItem::updateAskBtnState);
}

void PantaoItem::closeViewCallBack() {
    _countdown.stop();
    // Dropping the handle makes showTime build the status line again after the next opening.
    _timeLine = nullptr;
}

// The old countdown must stop first: a card that goes from current to finished starts no new one,
// and the old ticks would write over its closing line. reset comes next because the show methods
// mostly switch parts on and rely on the rest being hidden.
void PantaoItem::setData(const proto::U20804& state, Stake stake) {
    _callBack = std::move(stake);
    _countdown.stop();
    reset();
    _curState = pantao::cardState(_param, state.turn);
    switch (_curState) {
        case pantao::CardState::Now: showComing(state, true); break;
        case pantao::CardState::NoStart: showComing(state, false); break;
        case pantao::CardState::End: showResult(state); break;
    }
    updateAskBtnState();
}

// Brings back the title and brightness that a stake changed, besides hiding the parts. Without
// this a card would still look staked after a state that holds no stake for it.
void PantaoItem::reset() {
    setVisible("vs", false);
    for (size_t side = 0; side < kSides.size(); ++side) {
        setVisible(named("win_", side), false);
        setVisible(named("begin_mc_", side), false);
        setVisible(named("end_mc_", side), false);
        engine::Button& stake = button(named("stake_btn_", side));
        stake.setVisible(false);
        stake.setTitleText(config::lang[PantaoTexts::kStake]);
        stake.setBright(true);
        button(named("ask_btn_", side)).setBright(true);
    }
}

// The current turn counts to its close, a turn to come to its start; the count runs down on its own.
void PantaoItem::showComing(const proto::U20804& state, bool isCurrent) {
    setVisible("vs", isCurrent);
    for (size_t side = 0; side < kSides.size(); ++side) {
        setVisible(named("begin_mc_", side), true);
        setVisible(named("stake_btn_", side), true);
    }
    if (const std::optional<int> staked = pantao::getStakeID(state, _param)) {
        // With a stake on the second identity, side 1 matches: stake_btn_2 is retitled and dimmed,
        // and 1 - 1 = 0 hides stake_btn_1. An id that matches neither side leaves both buttons
        // open.
        for (size_t side = 0; side < kSides.size(); ++side) {
            if (*staked != identityId(side)) continue;
            engine::Button& chosen = button(named("stake_btn_", side));
            chosen.setTitleText(config::lang[PantaoTexts::kStaked]);
            chosen.setBright(false);
            setVisible(named("stake_btn_", 1 - side), false);
        }
    }
    const int textId = isCurrent ? PantaoTexts::kTurnLeft : PantaoTexts::kTurnToCome;
    // The text id and numeral are captured by value, since the countdown calls this long after
    // showComing has returned.
    const auto draw = [this, textId, numeral = pantao::turnNumeral(_param)](int64_t left) {
        showTime(config::lang.format(textId, numeral, util::Tools::formatTime2(left)));
    };
    // Zero is drawn first so that the line has a text even when no countdown starts, the time left
    // being unknown or already past.
    draw(0);
    const std::optional<int64_t> left = pantao::cardSecondsLeft(state, _param, sys::Time::instance->getServerTime());
    if (left && *left > 0) _countdown.fromSeconds(*left, draw);
}

// A finished turn that the state does not report shows no holders and no winner.
void PantaoItem::showResult(const proto::U20804& state) {
    for (size_t side = 0; side < kSides.size(); ++side) setVisible(named("end_mc_", side), true);
    const proto::U20804::Result* result = pantao::resultOf(state, _param);
    const auto holder = [](const std::string& name) {
        return name.empty() ? config::lang[PantaoTexts::kNoHolder] : name;
    };
    setText("name_txt_1", result ? holder(result->name1) : config::lang[PantaoTexts::kNoHolder]);
    setText("name_txt_2", result ? holder(result->name2) : config::lang[PantaoTexts::kNoHolder]);
    setText("fight_txt_1", result ? config::lang.format(PantaoTexts::kTurnCard, result->fc1) : "");
    setText("fight_txt_2", result ? config::lang.format(PantaoTexts::kTurnCard, result->fc2) : "");
    if (result) {
        // Both tests include equality: 700 against 500 marks only the first side, 500 against 500
        // marks both.
        setVisible("win_1", result->fc1 >= result->fc2);
        setVisible("win_2", result->fc2 >= result->fc1);
    }
    showTime(config::lang.format(PantaoTexts::kTurnOver, pantao::turnNumeral(_param)));
}

// The status line is made at its first use, in place of the layout's text.
void PantaoItem::showTime(const std::string& line) {
    if (!_timeLine) {
        engine::Text& plain = text("time_txt");
        plain.setString("");
        _timeLine = util::Tools::ConvertTextToRichText(plain, "", /*keepAnchor=*/true).richText;
    }
    if (_timeLine) _timeLine->reset(line);
}

// The ask buttons are bright only while the turn is not over, neither stake button is dimmed and
// the asking cooldown is not running. A stake on either side therefore dims both. The cooldown
// event calls this too, between betting states, so it must work from what the card already shows.
void PantaoItem::updateAskBtnState() {
    bool usable = false;
    if (_curState != pantao::CardState::End) {
        const bool staked = !button("stake_btn_1").isBright() || !button("stake_btn_2").isBright();
        usable = !staked && !PantaoCtrl::instance->getAskCDState();
    }
    for (size_t side = 0; side < kSides.size(); ++side) button(named("ask_btn_", side)).setBright(usable);
}

// Nothing is sent before the first setData has given a callback, nor for a side without an
// identity, whose id is 0.
void PantaoItem::stakeOnClick(size_t side) {
    const int id = identityId(side);
    if (_callBack && id != 0) _callBack(id);
}

void PantaoItem::onAskClick(size_t side) {
    const int id = identityId(side);
    if (id != 0) PantaoCtrl::instance->sendAskInfo(id);
}

int PantaoItem::identityId(size_t side) const {
    return side < _turnArr.size() ? _turnArr[side]->id : 0;
}

}  // namespace game
