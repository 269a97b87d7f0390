#include "game/exterior/ExteriorCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

// The seven advancement lines share the button of "fun_open_grown".
const FuncOpenRegistration kLines[] = {
    {"fun_open_grown", {.button = FuncButton::MenuOrSwitch}},
    {"fun_open_steed_c", {.button = FuncButton::MenuOrSwitch}},
    {"fun_open_weapon_c", {.button = FuncButton::MenuOrSwitch}},
    {"fun_open_wing_c", {.button = FuncButton::MenuOrSwitch}},
    {"fun_open_pet_c", {.button = FuncButton::MenuOrSwitch}},
    {"fun_open_pet_weapon_c", {.button = FuncButton::MenuOrSwitch}},
    {"fun_open_pet_wing_c", {.button = FuncButton::MenuOrSwitch}},
    {"fun_open_dragon_soul_c", {.button = FuncButton::MenuOrSwitch}},
};

}  // namespace

const GrownInfo* ExteriorCtrl::getGrownInfo(int) const {
    notBuilt("ExteriorCtrl::getGrownInfo");
    return nullptr;
}

bool ExteriorCtrl::hasReached(const config::Condition& grownStep) const {
    const GrownInfo* info = getGrownInfo(grownStep.target);
    return info && info->step >= grownStep.target_value;
}

int ExteriorCtrl::getSkin(int, int) const {
    notBuilt("ExteriorCtrl::getSkin");
    return 0;
}

}  // namespace game
