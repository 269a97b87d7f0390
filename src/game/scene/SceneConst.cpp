/*
 * Turns a figure's state into the action name for model keys and a play-once flag, and an
 * animation layer into the index where it is added. All three are plain lookups without shared
 * state. A new state has to be considered in both state functions: left out, it has an empty name
 * and counts as looping.
 */
#include "game/scene/SceneConst.h"

namespace game {

std::string_view LTStateTypeName(LtStateType state) {
    using enum LtStateType;
    switch (state) {
        case IDLE:
        case STAND: return "stand";
        case MOVE:
        case RUSH: return "move";
        case RIDE_STAND:
        case DOUBLE_STAND: return "ride_stand";
        // A pair's jump borrows the riding movement, which is why `LTStateNoLoop` leaves
        // `DOUBLE_JUMP` looping.
        case RIDE_MOVE:
        case DOUBLE_MOVE:
        case DOUBLE_JUMP: return "ride_move";
        case ATTACK: return "atk";
        case INJURED:
        case FLOAT: return "injured";
        case DIE: return "die";
        case JUMP_UP:
        case JUMP_UP2:
        case JUMP_DOWN:
        case ENTER:
        case LEAVE: return "jump";
        case JUMP_FLY: return "fly";
        case SIT:
        case DOUBLE: return "sit";
        case GATHER: return "gather";
        case NONE: break;
    }
    return {};
}

// `JUMP_FLY` is absent on purpose of its length: the flight repeats its animation, while the other
// single-rider jump stages play once.
bool LTStateNoLoop(LtStateType state) {
    using enum LtStateType;
    return state == ATTACK || state == INJURED || state == FLOAT || state == DIE || state == JUMP_UP ||
           state == JUMP_UP2 || state == JUMP_DOWN || state == ENTER || state == LEAVE;
}

int AnimTypeIdx(AnimType layer) {
    using namespace LTModelIdx;
    switch (layer) {
        case AnimType::SHADOW: return SHADOW_IDX;
        case AnimType::CHASSIS: return CHASSIS_IDX;
        case AnimType::MOUNT: return MOUNT_IDX;
        // The single wing layer goes to the lower wing index.
        case AnimType::WING: return WING_DOWN_IDX;
        case AnimType::WEAPON: return WEAPON_IDX;
        case AnimType::MOUNT_UP: return MOUNT_UP_IDX;
        case AnimType::DRAGONSOUL: return DRAGONSOUL_IDX;
        case AnimType::EFFECT: return UP_EFF_IDX;
        case AnimType::TITLE: return TITLE_IDX;
        case AnimType::BODY: break;
    }
    return MODEL_IDX;
}

}  // namespace game
