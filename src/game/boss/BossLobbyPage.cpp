/*
 * Runs a lobby page's list requests on one repeating timer and gates incoming lists by whether the
 * page is put aside.
 */
#include "game/boss/BossLobbyPage.h"

#include "engine/scene/Node.h"
#include "sys/Scope.h"

namespace game {

void BossLobbyPage::beginOpening() {
    _hasList = false;
    _setList = false;
    _isHide = false;
    root().setVisible(false);
    requestList();
    startPoll();
}

bool BossLobbyPage::takeList() {
    if (_isHide || !getRoot()) return false;
    _hasList = true;
    root().setVisible(true);
    return true;
}

void BossLobbyPage::showCallback() {
    _isHide = false;
    if (getRoot()) startPoll();
}

void BossLobbyPage::hideCallback() {
    _isHide = true;
    stopPoll();
}

void BossLobbyPage::endOpening() {
    stopPoll();
    _setList = false;
}

void BossLobbyPage::closeViewCallBack() {
    endOpening();
}

void BossLobbyPage::startPoll() {
    // Showing may follow an opening whose timer still runs; stopping first keeps a single timer.
    stopPoll();
    _timerId = addTimer(kPollMs, &BossLobbyPage::poll, sys::kRepeat);
}

void BossLobbyPage::stopPoll() {
    // Zero means no timer, so stopping twice is harmless.
    if (_timerId) sys::Scope::removeTimer(_timerId);
    _timerId = 0;
}

void BossLobbyPage::poll() {
    requestList();
}

}  // namespace game
