/*
 * Fills a won run's screen with its rewards and runs the count that closes it. Each new countdown
 * of the dungeon starts the count again, so the screen follows the dungeon's latest end.
 */
#include "game/fuben/SettlementRewardView.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenTexts.h"
#include "game/fuben/ResultCountdown.h"
#include "game/scene/map/MapCtl.h"
#include "util/tools/Levels.h"

namespace game {
void SettlementRewardView::init() {
    _uiPath = fmt::format("src/data/ui/settlement/{}", _style.layout);
    on("closeView", &SettlementRewardView::leave);
    ignore("blockTouch");
}

void SettlementRewardView::openViewCallBack() {
    // The pointer form of the cast gives null for another type or an empty value, so the screen
    // then shows a zeroed result instead of throwing.
    const auto* result = std::any_cast<FubenResult>(&_param.others);
    _result = result ? *result : FubenResult{};
    showRewardCells(*this, _param.list, {.band = _style.band});
    fill();
    listen(FBEvent::FB_COUNT_DOWN_TIME, [this](const proto::U13503&) { countDown(); });
    countDown();
}

void SettlementRewardView::countDown() {
    const bool inDungeon = MapCtl::instance->isMapType(config::SceneType::DUNGEON);
    int64_t start = 0;
    if (!_style.bySceneType) {
        start = syncedStart(kResultSecondsWithoutRow);
    } else {
        const int64_t own = defaultSeconds(_result.id);
        // With 30 seconds left on the held count, a dungeon scene starts at 29, while on the field
        // the dungeon's own seconds are used.
        start = inDungeon ? syncedStart(own) : own;
    }
    countDownStarted(inDungeon);
    _countdown.start(text("timeText"), start, guard(&SettlementRewardView::close));
}

void SettlementRewardView::leave() {
    FuBenMainCtrl::instance->exitFuben();
    close();
}

}  // namespace game
