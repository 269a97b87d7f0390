/*
 * Draws a fight's result from the reply in `_param.others` and keeps it in `_result`, whose kind
 * picks the banner and the captions. The helper's fields are blanked first and brought back only
 * for `kHelped`. The countdown starts as the view opens and starts again with each count that the
 * scene sends. Running out only closes the view, while the button also leaves the dungeon.
 */
#include "game/settlement/SettlementShareBossView.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "game/common/RewardCells.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/ResultCountdown.h"
#include "game/settlement/SettlementTexts.h"

namespace game {
namespace {

const SettlementViewRegistration<SettlementShareBossView> kSettlementShareBossViewView(SettlementType::shareBoss);

constexpr CellBand kRewardBand{.x = 537, .width = 200, .gap = 14, .scale = 0.7F};

}  // namespace

void SettlementShareBossView::init() {
    _uiPath = "src/data/ui/settlement/SettlementShareBossView";
    on("closeView", &SettlementShareBossView::leave);
    ignore("blockTouch");
}

void SettlementShareBossView::openViewCallBack() {
    const auto* result = std::any_cast<proto::U20305>(&_param.others);
    _result = result ? *result : proto::U20305{};
    // A count can arrive while the view is already up, so each one restarts the timer from
    // `syncedStart`.
    listen(FBEvent::FB_COUNT_DOWN_TIME, [this](const proto::U13503&) { countDown(); });

    setVisible("helpTime", false);
    setText("helpText", "");
    setText("rewardText", config::lang[SettlementTexts::kShareBossHurtReward]);
    // A kind other than the three shows neither banner; `kEnded` and `kHelped` share one.
    setVisible("successImg", _result.type == kKilled);
    setVisible("settlementImg", _result.type == kEnded || _result.type == kHelped);
    if (_result.type == kHelped) {
        setText("rewardText", config::lang[SettlementTexts::kShareBossHelpReward]);
        setText("helpText", config::lang[SettlementTexts::kShareBossHelpsLeft]);
        setVisible("helpTime", true);
        setText("helpTime", std::to_string(_result.help_count));
    }
    setText("hurtText", fmt::format("{}%", _result.dmg_per));
    showRewardCells(*this, _param.list, {.band = kRewardBand});
    countDown();
}

void SettlementShareBossView::countDown() {
    _countdown.start(text("timeText"), syncedStart(kResultSecondsWithoutRow), guard(&SettlementShareBossView::close));
}

void SettlementShareBossView::leave() {
    // The exit is asked for here and not in the countdown's callback, which is plain `close`.
    FuBenMainCtrl::instance->exitFuben();
    close();
}

}  // namespace game
