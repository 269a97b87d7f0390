// The numbers of the tutorial that other features test, and the codes that its tables use.
#pragma once

namespace game {

/// The last role level of the tutorial period.
inline constexpr int GuideLev = 30;
/// From this part of the story painting on, finishing a task shows the painting.
inline constexpr int GuideBeautyPartNum = 1;
/// The parts of the story painting.
inline constexpr int BEAUTY_MAX_PART = 5;

/// What raises a tutorial step or a tip; the keys of their trigger lists.
enum class GuideTriggerType {
    LEV_UP = 3,              ///< (new level)
    COM_TASK = 4,            ///< (task id): handed in
    FUN_OPEN = 5,            ///< (unlock id): its pop-up has finished
    OPEN_VIEW = 6,           ///< ({kind, id}): a window has opened
    ACCEPT_TASK = 7,         ///< (task id)
    ADD_GUILD = 8,           ///<
    DUN_ENTER_SUCCESS = 9,   ///< (dungeon id)
    BEAUTY_PATINT_COM = 10,  ///< the last part of the painting has been shown
    ACT_FASHON = 11,         ///<
    LONG_TIME_NO_TASK = 12,  ///< (minutes): the main task has stood still so long
    REBIRTH_STATE = 13,      ///< rebirth experience can be collected
    NO_MAIN_TASK = 14,       ///< a main task came while none could be done
};

/// What a tutorial step does.
enum class GuideOperateType {
    CLICK_TAR = 1,  ///< points at a target and waits for its tap
    OPEN_VIEW,      ///< jumps to a window and waits for it to open
    ENTER_DUG,
    FLY,
    KILL_SP_MONSTER,  ///< a staged fight against show monsters
    SHOW_FLOWER,
};

/// The kinds of limit on a step or a tip, each named by what blocks.
enum class GuideLimitKind {
    LEVEL_AT_MOST = 1,
    LEVEL_AT_LEAST = 2,
    GUILD_VIEW_CLOSED = 3,
    NOT_THIS_MAIN_TASK = 4,
    NOT_THIS_PRIVILEGE = 5,
    NO_DOABLE_MAIN_TASK = 6,
    NO_RING_TASK = 7,
    NOT_THIS_TOWER_FLOOR = 8,
    CHARGE_AT_MOST = 9,
    RETURN_NOT_BOUGHT = 10,
    RETURN_BOUGHT = 11,
    FULL_VIEW = 12,
    CHARGE_AT_LEAST = 14,
    INVEST_PLAN = 15,
};
/// With this value a limit of a kind that tests a thing's presence blocks while the thing is absent, with any other
/// value while it is there.
inline constexpr int kGuideLimitWhileAbsent = 1;

/// A kind of control at which a step or a tip points, under the code that the tutorial's tables give it. The feature
/// that owns such a control declares its kind beside its own code and registers how it is found
/// (`GuideTargetRegistration`).
struct GuideTarType {
    int code = 0;
};

/// The sides of a target at which the arrow stands; 5 to 8 point at its anchor from a corner.
namespace GuideArrowDir {
inline constexpr int NONE = 0;
inline constexpr int UP = 1;
inline constexpr int DOWN = 2;
inline constexpr int LEFT = 3;
inline constexpr int RIGHT = 4;
}  // namespace GuideArrowDir

/// The keywords of a step's `param`.
namespace GuideParam {
inline constexpr const char* MAP_CHANGE_CLOSE = "map_change_close";
inline constexpr const char* COM_NO_AUTO_TASK = "com_no_auto_task";
inline constexpr const char* CLEAN_ALSO_NEXT = "clean_also_next";
inline constexpr const char* CLEAN_NO_TASK_GUILD_OPEN = "clean_no_task_guild_open";
}  // namespace GuideParam

}  // namespace game
