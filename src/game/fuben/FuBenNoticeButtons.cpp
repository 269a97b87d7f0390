// The dungeons' button in the main screen's row of waiting requests: experience potions to use in an experience
// dungeon. An arrow beckons to it while no potion works yet.
#include "game/buff/BuffCtrl.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/jingyan/FuBenJingyanCtrl.h"
#include "game/main/HudRegistration.h"
#include "game/main/NoticeButtons.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

constexpr uint32_t kExpPotionBuff = 117;

const NoticeButtonRegistration kExpItems({
    .button = "useExpItemBtn",
    .handler = "openExpUsePanel",
    .onTap =
        [](NoticeButtons& row) {
            row.stopBeckoning();
            FuBenJingyanCtrl::instance->showJingYanItemView();
        },
    .watch =
        [](NoticeButtons& row) {
            row.scope().listen(FBEvent::FB_SHOW_EXP_BTN, [&row](bool show) {
                row.beckon("useExpItemBtn", show,
                           [] { return !BuffCtrl::instance->getBuffData(kExpPotionBuff, MainRoleVo::instance->id); });
            });
        },
});

}  // namespace
}  // namespace game
