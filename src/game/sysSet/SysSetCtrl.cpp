/*
 * Registers the settings module with its menu entry and a travel rule, and ties the settings to
 * three events: the role's arrival, a lost connection, and voice messages that hold the sound. The
 * values themselves live in `_model`, and the two screens are opened through this controller.
 */
#include "game/sysSet/SysSetCtrl.h"

#include "game/GameEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/network/NetworkEvent.h"
#include "game/operate/TravelRules.h"
#include "game/sdk/KitEvent.h"
#include "game/sysSet/SysLockView.h"
#include "game/sysSet/SysSetView.h"
#include "game/team/TeamCtrl.h"

namespace game {
namespace {

const sys::ModuleRegistration<SysSetCtrl> kModule("sysSet");
const FuncOpenRegistration kEntry("fun_open_setting", {.button = FuncButton::Menu, .openView = [](const Value&) {
                                                           SysSetCtrl::instance->openView();
                                                       }});
// The setting is read when the rule asks, so a changed switch counts without registering again.
const TravelRuleRegistration kFlyShoes(TravelRule::FliesByDefault,
                                       [] { return SysSetCtrl::instance->getAutoShoesStatus(); });

}  // namespace

void SysSetCtrl::init() {
    listen(GameEvent::INIT_ROLE_INFO, &SysSetCtrl::tellAutoTeam);
    listen(NetworkEvent::RSP_CONNECT_LOST, &SysSetCtrl::closeLockView);
    listen(KitEvent::VOICE_HOLDS_SOUND, [this](bool holds) { holds ? speechCloseSound() : speechResetSound(); });
}

void SysSetCtrl::showLockView() {
    view<SysLockView>().open();
}

// The lock takes every touch, so nothing beneath it can be used until it closes.
void SysSetCtrl::closeLockView() {
    view<SysLockView>().close();
}

void SysSetCtrl::openView() {
    view<SysSetView>().open();
}

void SysSetCtrl::tellAutoTeam() {
    TeamCtrl::instance->sendResetApply(_model.getAutoTeamStatus() ? 1 : 0);
}

}  // namespace game
