// The numbers and tables that the scene, its figures and their states share.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/effect/EffectConst.h"
#include "util/AnimDir.h"
#include "util/LivethingType.h"

namespace game {

using util::AnimDir;
using util::AnimType;
using util::LivethingType;

// States

enum class LtStateType : uint8_t {
    NONE,  ///< Before a figure's first state.
    IDLE,
    STAND,
    MOVE,
    RIDE_STAND,
    RIDE_MOVE,
    ATTACK,
    INJURED,
    FLOAT,
    DIE,
    RUSH,
    JUMP_UP,
    JUMP_UP2,
    JUMP_FLY,
    JUMP_DOWN,
    SIT,
    DOUBLE,  ///< Cultivating with a partner.
    GATHER,
    ENTER,
    LEAVE,
    DOUBLE_STAND,  ///< This and the next two are on a mount that seats two.
    DOUBLE_MOVE,
    DOUBLE_JUMP,
};

/// The action that model keys name for a state; empty when it has no animation.
std::string_view LTStateTypeName(LtStateType state);
/// Whether the state's animation plays only once.
bool LTStateNoLoop(LtStateType state);

/// The direction number in model keys. The left facings mirror the art of the right ones.
constexpr int DirName(AnimDir facing) {
    return util::facesUp(facing) ? 1 : 2;
}

// Models

/// The models whose animation rows serve for a model that has none of its own.
namespace ModelAnimName {
inline constexpr int BODY = 101;
inline constexpr int MOUNT = 2001;
inline constexpr int MONSTER = 9101;
inline constexpr int PET = MONSTER;
inline constexpr int AEROBAT = MONSTER;
inline constexpr int CHILD = MONSTER;
inline constexpr int TOY = MONSTER;
inline constexpr int FAQI = MONSTER;
}  // namespace ModelAnimName

constexpr int AnimDefaultKey(AnimType layer) {
    return layer == AnimType::MOUNT || layer == AnimType::MOUNT_UP ? ModelAnimName::MOUNT : ModelAnimName::BODY;
}
inline constexpr int AnimPetDefaultKey = ModelAnimName::PET;

// Drawing order

/// Among figures, the depth is this less the y of the feet.
inline constexpr int MaxZ = 50000;

/// The `LTModelIdx` at which a layer is added.
int AnimTypeIdx(AnimType layer);

// What the server's numbers mean

/// `pk_mod`: whom the player fights.
enum class PKModelType { PEACE = 1, TEAM, GANG, KILL_ALL };

/// `status_steed`.
namespace SteedStatus {
enum : int { ON_FOOT, MOUNT, CHASSIS };
}

/// `ride_double_status`.
namespace DoubleSeat {
enum : int { NONE, DRIVER, PASSENGER };
}

/// `battle_status`.
namespace BattleStatus {
enum : int {
    FLAG = 1,
    FIRST_GUILD_FLAG = 2,
    LAST_GUILD_FLAG = 8,
    FIRST_CAR = 16,
    SECOND_CAR = 32,
    SPECIAL_FLAG = 1024
};

/// The wing that shows which flag a player carries; 0 for a status that is no flag.
constexpr int getBattleWing(int64_t battleStatus) {
    switch (battleStatus) {
        case 2: return 4802;
        case 4: return 4801;
        case 8: return 4803;
        default: return 0;
    }
}
}  // namespace BattleStatus

/// The `stype` of monsters and gatherables.
namespace ObjeSmallType {
enum : int {
    TOWER_BUFF = 11,
    CROSS_TOWER_BUFF = 12,
    TREASURE_BOX = 13,
    PICK_BOX = 14,
    FEAST_TABLE = 15,
    GOLD_CHILD = 18,
    XG_TOWER = 23,
    XG_MAIN_TOWER = 24,
};
}

/// The `move_type` of walk messages.
namespace MoveType {
enum : int { WALK = 1, JUMP = 3, SECOND_JUMP = 4, JUMP_TO_FLY = 5 };
}

// Tuning

/// The first enemy this near, by weighted distance, is attacked without looking for a nearer one.
inline constexpr float AtkFixDist = 120;
/// Pixels that the followed figure stands below the middle of the screen.
inline constexpr float CAMERA_VALY = 60;
/// The weight of other figures' skill effects above which no more are shown.
inline constexpr int LimitSkillEffVal = 20;
/// Below this level the player is shown neither other players nor their skills.
inline constexpr int GuideConcealLev = 1;

/// The player's role drops into a scene from this height and leaves it there, at this many pixels a frame.
inline constexpr float kTransitHeight = 500;
inline constexpr float kTransitStep = 12;

/// The arc of a jump. The developer console changes these while the game runs.
inline float JumpMaxDis = 500;    ///< The longest hop, in pixels.
inline float JumpSpeed = 350;     ///< Pixels a second, on top of the figure's own speed.
inline float JumpHeight = 700;    ///< The arc peaks at a quarter of this.
inline float JumpMinTime = 0.6f;  ///< Seconds.
inline float JumpMaxTime = 1.0f;

namespace Custom {
/// A door takes the player who has been within this many pixels for this many seconds. The time is longer than the
/// walk from the edge to the door, so that a walk to the door ends before the door acts.
inline constexpr float DOOR_RANGE = 100;
inline constexpr float DOOR_TIME = 0.8f;
}  // namespace Custom

}  // namespace game
