// The friends' button in the main screen's row of waiting requests: applications to become friends.
#include "game/friend/FriendCtrl.h"
#include "game/friend/FriendEvent.h"
#include "game/main/HudRegistration.h"
#include "game/main/NoticeButtons.h"

namespace game {
namespace {

constexpr int kApplicationsPage = 4;

const NoticeButtonRegistration kApply({
    .button = "friendApply",
    .handler = "friendApplyClick",
    .onTap =
        [](NoticeButtons& row) {
            row.setCount("friendApply", 0);
            FriendCtrl::instance->openView(kApplicationsPage);
        },
    .watch = [](NoticeButtons& row) { row.countFrom(FriendEvent::SHOW_FRIEND_APPLY_BTN, "friendApply"); },
});

}  // namespace
}  // namespace game
