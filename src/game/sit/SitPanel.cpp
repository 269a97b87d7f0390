/*
 * Shows or hides a panel on the main screen as the role's `sit` attribute turns nonzero or zero.
 * Opening it starts listening for changes of that attribute and then reads the present value once,
 * since the role may be sitting already. While shown, a repeating timer redraws the texts from
 * SitCtrl and an effect plays; hiding ends both.
 */
#include "game/sit/SitPanel.h"

#include "data/cfg/Lang.h"
#include "game/effect/EffectCtl.h"
#include "game/main/HudRegistration.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sit/SitCtrl.h"
#include "game/sit/SitTexts.h"
#include "sys/Time.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

const HudPanelRegistration<SitPanel> kPanel(HudSlot::SitPanel, "SitPanelNode");

constexpr double kRefreshMs = 200;
constexpr int kEffect = 30010;
constexpr Vec2 kEffectPosition{55, 70};
constexpr int kEffectZ = 1000;

}  // namespace

void SitPanel::init() {
    _uiPath = "src/data/ui/main/SitPanel";
    on("onDoubleBtnClick", [] { SitCtrl::instance->openListView(); });
}

void SitPanel::openViewCallBack() {
    listen(RoleInfoEvent::changeOf(&Attributes::sit), &SitPanel::followRole);
    followRole();
}

void SitPanel::followRole() {
    MainRoleVo::instance->sit != 0 ? show() : hide();
}

void SitPanel::show() {
    // This method is public, so it can be called on a closed panel, which must start neither the
    // timer nor the effect.
    if (!isOpen()) return;
    root().setVisible(true);
    // While SitCtrl has no start time, refresh leaves this text alone, so without the zero the
    // previous sitting's time would stay.
    showTime(0);
    refresh();
    addTimer(kRefreshMs, &SitPanel::refresh, sys::kRepeat);
    if (!_eff) _eff = EffectCtl::playUiEff(kEffect, root(), kEffectPosition, kEffectZ);
}

void SitPanel::hide() {
    root().setVisible(false);
    removeTimer(&SitPanel::refresh);
    _eff.reset();
}

void SitPanel::refresh() {
    const SitCtrl& sit = *SitCtrl::instance;
    // A start at 1000 and a server time of 1075 show 75 seconds.
    if (sit.getSitTime() > 0) showTime(sys::Time::instance->getServerTime() - sit.getSitTime());
    setText("expText", fmt::format("{}{}", config::lang[SitTexts::kExp], sit.getExp()));
    setText("statusText",
            config::lang[MainRole::instance && MainRole::instance->isDouble() ? SitTexts::kDouble : SitTexts::kAlone]);
}

void SitPanel::showTime(int64_t seconds) {
    setText("timeText", config::lang[SitTexts::kTime] + util::Tools::formatTime2(seconds, {.padded = true}));
}

}  // namespace game
