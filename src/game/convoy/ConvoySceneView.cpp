/*
 * Two clocks run here side by side: a countdown to the record's `timeout`, and a one-second timer
 * that wears down the rest after an invitation. The sync event makes `setData` read the
 * controller's record again. The rest is kept in this view alone, in `_wineCd` and `_wineLeft`, so
 * closing the view ends it.
 */
#include "game/convoy/ConvoySceneView.h"

#include <cmath>

#include "data/cfg/EscortData.h"
#include "engine/scene/RadialProgress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/convoy/ConvoyCtrl.h"
#include "game/convoy/ConvoyEvent.h"
#include "sys/Scope.h"

namespace game {
namespace {

constexpr std::string_view kSheet = "res/newui/convoy.csprite";
constexpr double kSecondMs = 1000;

}  // namespace

void ConvoySceneView::init() {
    _uiPath = "src/data/ui/convoy/ConvoySceneView";
    _uiOrder = kOrder;
    on("getWine", &ConvoySceneView::getWine);
    on("doFindWayToScenePos", [] { ConvoyCtrl::instance->findConvoyWay(); });
}

void ConvoySceneView::openViewCallBack() {
    engine::Node& invite = node("wineBtn");
    auto& mask = invite.add<engine::RadialProgress>(kSheet, "clip.png");
    mask.setPosition(invite.getContentSize().center());
    mask.setName("wineMask");
    mask.setReverseDirection(true);
    mask.setPercentage(0);
    _wineMask = mask;
    listen(ConvoyEvent::SYNC_CONCOY_INFO, &ConvoySceneView::setData);
    // The record may have come before this view began to listen, so it is read once by hand.
    setData();
}

void ConvoySceneView::closeViewCallBack() {
    endWine();
    _convoyTime.stop();
    _wineMask = {};
}

void ConvoySceneView::setData() {
    const std::optional<proto::U16902>& record = ConvoyCtrl::instance->convoyData();
    if (!record) return;
    // Blessings stop at the road's limit.
    const bool canInvite = record->bless_cnt < config::escortRoad().bless;
    button("wineBtn").setEnabled(canInvite);
    button("wineBtn").setBright(canInvite);
    engine::Text& left = text("convoyTimeText");
    // The countdown is stopped before the zero is written, or its next tick would write over it.
    if (record->timeout == 0) {
        _convoyTime.stop();
        left.setString(util::Tools::formatTime2(0));
        return;
    }
    _convoyTime.toServerTime(record->timeout, util::Countdown::clockInto(left));
}

// A road whose `bless_cd` is 0 or less starts no timer, so the next tap sends again at once.
void ConvoySceneView::getWine() {
    if (isCoolingDown()) return;
    ConvoyCtrl::instance->invityBless();
    _wineLeft = config::escortRoad().bless_cd;
    if (_wineLeft <= 0) return;
    if (_wineMask) _wineMask->setPercentage(100);
    _wineCd = addTimer(kSecondMs, &ConvoySceneView::tickWine, sys::kRepeat);
}

void ConvoySceneView::tickWine() {
    _wineLeft -= 1;
    if (_wineLeft <= 0) return endWine();
    const int cooldown = config::escortRoad().bless_cd;
    // Rounded down: with a `bless_cd` of 30 and 29 seconds left, 96.67 becomes 96.
    if (_wineMask)
        _wineMask->setPercentage(std::floor(static_cast<float>(_wineLeft) * 100 / static_cast<float>(cooldown)));
}

// Also runs on closing when no timer was started, hence the test for 0. Clearing `_wineCd` is what
// makes `isCoolingDown` answer false again.
void ConvoySceneView::endWine() {
    if (_wineCd != 0) sys::Scope::removeTimer(_wineCd);
    _wineCd = 0;
    _wineLeft = 0;
    if (_wineMask) _wineMask->setPercentage(0);
}

}  // namespace game
