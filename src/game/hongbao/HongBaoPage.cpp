/*
 * Stops a hidden page's listening and clears the handle, without which follow would not listen
 * again.
 */
#include "game/hongbao/HongBaoPage.h"

namespace game {

void HongBaoPage::onHidden() {
    if (_following) scope().unlisten(*_following);
    _following.reset();
}

}  // namespace game
