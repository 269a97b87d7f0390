/*
 * Shows the tip for the activity whose id is in `_param` and takes the player there.
 * `SHOW_ACTIVE_TIPS` is fired with true on opening and with false when either button closes the
 * tip.
 */
#include "game/notice/ActTipView.h"

#include <fmt/format.h>

#include "data/cfg/ActiveHallData.h"
#include "engine/ui/ImageView.h"
#include "game/base/NoticeEvent.h"
#include "game/common/ActivityRows.h"
#include "game/common/CommonCtrl.h"
#include "game/jump/JumpManager.h"

namespace game {

void ActTipView::init() {
    _uiPath = "src/data/ui/tips/ActiveTipUI";
    _uiOrder = 11;
    setLayer(sys::Layer::MAINUI);
    setNeedPlaySoundEffect(false);
    on("btnClickOne", &ActTipView::btnClickOne);
    on("onClickClose", &ActTipView::onClickClose);
}

void ActTipView::openViewCallBack() {
    sys::fire(NoticeEvent::SHOW_ACTIVE_TIPS, true);
    const config::ActivityRow* row = getCFGbyActId(_param);
    if (!row) return;
    // An activity of type 3 takes the frame `active_3.png`.
    image("headBg").loadCSprite("res/newui/main.csprite", fmt::format("active_{}.png", row->type));
    setText("Text_7", row->activity_desc);
}

void ActTipView::btnClickOne() {
    const config::ActivityRow* row = getCFGbyActId(_param);
    if (!row) return;
    // With `isHave` at 0 the activity hall opens at this activity; any other value jumps to the
    // view named in the row.
    if (row->isHave == 0) {
        CommonCtrl::instance->openContainer("ActiveHall", row->id);
    } else {
        sys::JumpManager::jumpToView(row->deply);
    }
    onClickClose();
}

void ActTipView::onClickClose() {
    // Sent before the view closes, to answer the true sent on opening.
    sys::fire(NoticeEvent::SHOW_ACTIVE_TIPS, false);
    close();
}

}  // namespace game
