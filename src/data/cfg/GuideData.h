// The tutorial: its steps, the triggers that start them, the show monsters of its staged fights, and the sheets to load
// before a newcomer needs them.
#pragma once

#include "data/cfg/Records.h"
#include "data/fields/Value.h"

namespace config {

/// One condition that keeps a step, a tip or a story back: [kind, value] or [kind, value, value2].
struct GuideLimit {
    int kind = 0;
    int value = 0;
    int value2 = 0;
    FIELDS(kind, value, value2)
};

using GuideLimits = std::vector<GuideLimit>;

struct GuideStep {
    int id = 0;
    int trigger = 0;  ///< Only read to tell the steps that widen the HUD task list.
    Value trigger_obj;
    int operate = 0;        ///< A `GuideOperateType`.
    Value operate_obj;      ///< A target kind, a jump, a dungeon, {map, x, y}, monster keys or a flower.
    int dir = 0;            ///< 0 for no arrow, else the side of the target.
    int eff = 0;            ///< 1 for a yellow frame round the target, above 1 an effect on it.
    std::vector<int> next;  ///< Empty or 0 ends the chain; of several the first that is allowed is taken.
    GuideLimits limit;
    int stop = 0;              ///< 1 holds the automatic task runs while the step runs.
    Value param;               ///< A keyword, the target's parameter, or the fight's {x1, y1, x2, y2}.
    std::optional<int> proto;  ///< Reported to the server when the arrow's target is tapped.
    std::vector<int> beauty;   ///< {side, x, y} of the fairy beside the arrow.
    std::string bdesc;         ///< What the fairy says.
    std::string desc;          ///< For the designers.
    FIELDS(id, trigger, trigger_obj, operate, operate_obj, dir, eff, next, limit, stop, param, proto, beauty, bdesc,
           desc)

    void checkReferences() const;
};

/// An entry of a trigger list: the step, and the object that the trigger must carry.
struct GuideTrigger {
    int id = 0;
    Value trigger_obj;  ///< None matches any; a jump pair for a window's opening.
    FIELDS(id, trigger_obj)

    void checkReferences() const;
};

/// A monster of a staged fight, in scene pixels.
struct GuideMonster {
    int id = 0;   ///< The figure's object id.
    int mid = 0;  ///< Its row in the monster table.
    int x = 0;
    int y = 0;
    FIELDS(id, mid, x, y)

    void checkReferences() const;
};

struct GuideTables {
    struct Preload {
        static constexpr int kBothSexes = 2;

        int sex = kBothSexes;
        std::string path;
        std::optional<int> ctime;  ///< Seconds in the cache.
        FIELDS(sex, path, ctime)
    };
    /// The key of `load` for the sheets that stay for the whole run; the others are map ids.
    static constexpr int kPermanent = 1;

    Rows<int, GuideStep> guide;
    /// By trigger type, in the order in which they are tried.
    Rows<int, std::vector<GuideTrigger>> trigger;
    Rows<int, GuideMonster> monster;
    Rows<int, std::vector<Preload>> load;
    FIELDS(guide, trigger, monster, load)
};

extern const GuideTables& GuideData;

}  // namespace config
