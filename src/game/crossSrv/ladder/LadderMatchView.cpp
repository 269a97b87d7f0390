/*
 * Ties the scene lock and the countdown to the life of the pop-up: opening takes both, and the
 * close callback releases both. Cancel and time-out each send the leave request before closing,
 * while closing alone sends none.
 */
#include "game/crossSrv/ladder/LadderMatchView.h"

#include "data/cfg/LadderData.h"
#include "engine/ui/TextAtlas.h"
#include "game/base/Notices.h"
#include "game/crossSrv/ladder/LadderCtrl.h"
#include "game/crossSrv/ladder/LadderTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneCtl.h"

namespace game {

void LadderMatchView::init() {
    _uiPath = "src/data/ui/ladder/LadderMatchUI";
    on("onCancel", &LadderMatchView::onCancel);
    ignore("blockTouch");
}

void LadderMatchView::openViewCallBack() {
    OperateCtl::instance->clearOperate();
    SceneCtl::instance->setLock();
    auto& seconds = get<engine::TextAtlas>("timeNum");
    // It shows the full wait down to 1 and gives up as the last second runs out; it never shows 0.
    _countdown.fromSeconds(config::LadderData.DATA1.max_match_time.value,
                           [&seconds](int64_t left) { seconds.setString(std::to_string(left)); },
                           guard(&LadderMatchView::timeOut), {.keepsLastDrawn = true});
}

// Apart from the notice, this takes the same way out as a cancel.
void LadderMatchView::timeOut() {
    showNotice(LadderTexts::kNoOpponent, NoticeChannel::SPECIAL_NOTICE);
    LadderCtrl::instance->requestLeaveLine();
    close();
}

void LadderMatchView::onCancel() {
    LadderCtrl::instance->requestLeaveLine();
    close();
}

void LadderMatchView::closeViewCallBack() {
    _countdown.stop();
    // Pairs with setLock() in openViewCallBack; without it the scene would keep that lock after
    // the pop-up has gone.
    SceneCtl::instance->unLock();
}

}  // namespace game
