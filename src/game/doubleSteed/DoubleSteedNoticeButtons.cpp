// The shared ride's button in the main screen's row of waiting requests: players who ask to ride along.
#include "game/doubleSteed/DoubleSteedCtrl.h"
#include "game/main/HudRegistration.h"
#include "game/main/NoticeButtons.h"
#include "game/scene/RoleInfoEvent.h"

namespace game {
namespace {

const NoticeButtonRegistration kApply({
    .button = "doubleSteed",
    .handler = "doubleSteedClick",
    .onTap =
        [](NoticeButtons& row) {
            DoubleSteedCtrl::instance->openApplyListView();
            row.setCount("doubleSteed", 0);
        },
    .watch =
        [](NoticeButtons& row) {
            row.scope().listen(RoleInfoEvent::REQ_DOUBLE_STEED,
                               [&row] { row.setCount("doubleSteed", DoubleSteedCtrl::instance->getApplyCount()); });
        },
});

}  // namespace
}  // namespace game
