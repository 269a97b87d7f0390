/*
 * Shows the feast's counters on the panel over its scene and wires the buttons for the info view,
 * the grade choice and the way out. The numbers stay in the controller: its events only say that
 * one has changed, and the matching draw method then reads it afresh. Opening the panel subscribes
 * to those events and draws everything once; closing it takes its two side views along.
 */
#include "game/crossFeast/CrossFeastSceneView.h"

#include <fmt/format.h>

#include "data/cfg/ActivityConst.h"
#include "game/base/Notices.h"
#include "game/common/CommonTexts.h"
#include "game/common/LeaveScene.h"
#include "game/crossFeast/CrossFeastCtrl.h"
#include "game/crossFeast/CrossFeastEvent.h"
#include "game/crossFeast/CrossFeastInfoView.h"
#include "game/crossFeast/CrossFeastSelectView.h"

namespace game {
namespace {

// Refers to the controller's own counters, so each draw sees the latest value. A counter that the
// server has not yet reported is 0 here, and an allowance then draws as used up.
const FeastCounters& counters() {
    return CrossFeastCtrl::instance->getFeastData();
}

}  // namespace

// The base class finds its nodes by these names, so they must agree with the layout set in init().
CrossFeastSceneView::CrossFeastSceneView()
    : GuildScenePanel({.panel = "infoPanel",
                       .showButton = "showBtn",
                       .hideButton = "hideBtn",
                       .seconds = 0.1,
                       .clock = "actTimeText",
                       .activity = config::ACTIVITY::ACT_TYPE_CROSS_FEAST}) {}

void CrossFeastSceneView::init() {
    // The base's setup runs first, so the path set below is the one that stays.
    GuildScenePanel::init();
    _uiPath = "src/data/ui/crossFeast/CrossFeastSceneUI";
    on("openInfoView", &CrossFeastSceneView::openInfoView);
    on("openFeastView", &CrossFeastSceneView::openFeastView);
    on("exitView", &CrossFeastSceneView::exitView);
    // Hiding and showing belong to the base class; the lambdas only bind its methods to this
    // layout's buttons.
    on("hideInfo", [this] { hideInfo(); });
    on("showInfo", [this] { showInfo(); });
}

void CrossFeastSceneView::openViewCallBack() {
    GuildScenePanel::openViewCallBack();
    listen(CrossFeastEvent::SYNC_EXP, &CrossFeastSceneView::drawExp);
    listen(CrossFeastEvent::SYNC_TOTAL_ITEM_NUM, &CrossFeastSceneView::drawTotalItemNum);
    listen(CrossFeastEvent::SYNC_TODAY_ITEM_NUM, &CrossFeastSceneView::drawTodayItemNum);
    listen(CrossFeastEvent::SYNC_TOTAL_FEAST_NUM, &CrossFeastSceneView::drawTotalFeastNum);
    listen(CrossFeastEvent::SYNC_TODAY_FEAST_NUM, &CrossFeastSceneView::drawTodayFeastNum);
    // Counters that arrived before the panel opened have already sent their events, so each one is
    // drawn once by hand. Without this the panel would wait for the next change.
    drawExp();
    drawTotalItemNum();
    drawTodayItemNum();
    drawTotalFeastNum();
    drawTodayFeastNum();
}

// The grade choice and the info view live only while the panel stands.
void CrossFeastSceneView::closeViewCallBack() {
    GuildScenePanel::closeViewCallBack();
    CrossFeastCtrl::instance->view<CrossFeastSelectView>().close();
    CrossFeastCtrl::instance->view<CrossFeastInfoView>().close();
}

// The controls -------------------------------------------------------------------------------------------------------

void CrossFeastSceneView::openInfoView() {
    CrossFeastCtrl::instance->view<CrossFeastInfoView>().open();
}

void CrossFeastSceneView::openFeastView() {
    CrossFeastCtrl::instance->view<CrossFeastSelectView>().open();
}

void CrossFeastSceneView::exitView() {
    // Both steps run from the confirmation, so a player who backs out keeps the scene and the
    // panel. The panel closes right after the request to leave, without waiting for the next
    // scene.
    askToConfirm(CommonTexts::kLeaveDungeon, guard([this] {
                     leaveActivityScene();
                     close();
                 }));
}

// The counters -------------------------------------------------------------------------------------------------------

void CrossFeastSceneView::drawExp() {
    setText("todayExp", fmt::format("{}", counters().exp));
}

void CrossFeastSceneView::drawTotalItemNum() {
    setText("gatherTotalNum", fmt::format("{}", counters().totalItemNum));
}

void CrossFeastSceneView::drawTodayItemNum() {
    drawAllowance(counters().todayItemNum, "gatherText", "todayGatherNum", "gatherFullText");
}

void CrossFeastSceneView::drawTotalFeastNum() {
    setText("feastTotalNum", fmt::format("{}", counters().totalFeastNum));
}

void CrossFeastSceneView::drawTodayFeastNum() {
    drawAllowance(counters().todayFeastNum, "feastText", "todayFeastNum", "feastFullText");
}

void CrossFeastSceneView::drawAllowance(int left, std::string_view label, std::string_view number,
                                        std::string_view usedUp) {
    // With 3 left, the label shows beside "3" and the used-up line is hidden. With 0 left, the
    // used-up line shows, the label is hidden and the number becomes an empty text, so the
    // number's own visibility never has to be restored.
    setVisible(usedUp, left == 0);
    setVisible(label, left != 0);
    setText(number, left == 0 ? std::string() : fmt::format("{}", left));
}

}  // namespace game
