// What a figure hands to each of its states. Positions are map pixels.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "game/scene/SceneConst.h"
#include "game/scene/livething/vo/ObjVo.h"

namespace game {

class LivethingObj;

using FigureHandle = engine::Handle<LivethingObj>;

/// MOVE, DOUBLE_MOVE and RUSH.
struct MoveParam {
    engine::Vec2 target;
    std::optional<AnimDir> dir;       ///< Without one, the figure faces along the way.
    bool autoStop = true;             ///< Stands on arrival. Else it idles, with the walk still showing.
    std::function<void()> callback;   ///< On arrival.
    std::optional<float> forceSpeed;  ///< Pixels a second, in place of the figure's own.
};

struct AttackParam {
    int skillId = 0;
    int skillLv = 0;
    FigureHandle target;
    std::function<void()> callback;  ///< When the attack has played to its end.
    bool noEffect = false;
    std::vector<FigureHandle> injuredList;
};

/// INJURED and FLOAT.
struct InjuredParam {
    int skillId = 0;
    int skillLv = 0;
    FigureHandle attacker;
    bool needMove = false;
    std::optional<engine::Vec2> tarPos;  ///< Where the push ends.
    int64_t hitHp = 0;
    int hitType = 0;
};

struct DieParam {
    int skillId = 0;
    FigureHandle attacker;
    std::optional<engine::Vec2> tarPos;
    bool needMove = false;
    std::optional<int64_t> hitHp;
    int hitType = 0;
    std::optional<int> bloodType;  ///< The kind of damage number, in place of the skill's.
};

/// Every jump state; JUMP_FLY and JUMP_DOWN read the first three fields.
struct JumpParam {
    engine::Vec2 target;
    std::optional<AnimDir> dir;
    bool isFlyShoes = false;
    bool toFly = false;
    bool multi = false;
    std::optional<std::vector<engine::Vec2>> multiList;  ///< The hops before the target, when the map gives them.
};

struct LeaveParam {
    int mapId = 0;
    engine::Vec2 pos;
    std::optional<Int64> rid;  ///< The door that the role leaves through.
    bool diffMap = false;
};

struct GatherParam {
    /// A gathering that the client times itself.
    struct Custom {
        float time = 0;  ///< Seconds.
        std::string txt;
        std::function<void()> callback;  ///< When the bar is full.
    };

    ObjId objId = 0;
    std::optional<Custom> customObj;
};

using StateParam =
    std::variant<std::monostate, MoveParam, AttackParam, InjuredParam, DieParam, JumpParam, LeaveParam, GatherParam>;

}  // namespace game
