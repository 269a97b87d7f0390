// Every skill: its reach, cooldown, hit shape, effects, hit reactions and levels.
#pragma once

#include "data/cfg/Records.h"

namespace config {

inline constexpr int SKILL_FIGHT = 1;
inline constexpr int SKILL_TOKEN = 2;
inline constexpr int SKILL_PASSIVE = 3;

enum class SkillShape { None, Circle, HalfCircle, Strip, Sector };

struct SkillRow {
    int id = 0;
    std::string name;
    std::string desc;
    int icon = 0;
    int group = 0;
    int father = 0;  ///< The skill that this one is a stroke of.
    int max_lev = 0;
    int type = 0;
    int atk_dis = 0;  ///< Walk cells.
    int atk_num = 0;  ///< The most targets; 0 is cast without one.
    int cd = 0;       ///< Milliseconds.
    int gcd = 0;      ///< Above 0, the group whose cooldown it shares instead.
    SkillShape shape{};
    int radius = 0;           ///< Walk cells.
    int center = 0;           ///< 2 puts the hit point on the target, anything else on the caster.
    std::vector<int> effect;  ///< Effect groups.
    int shadow = 0;           ///< The afterimage preset; 0 for none.
    std::string sound;
    int shake = 0;
    Rows<int, std::vector<int>> spframe;  ///< The struck figure's special frames, by direction number.
    float spdelay = 0;                    ///< Seconds for each of them.
    int eff_dis = 0;                      ///< Pixels that a hit pushes.
    int eff_type = 0;
    int frozen = 0;
    std::optional<Jump>
        param;  ///< Where the skill screen's activation button leads; the whole jump, for a token skill too.
    int psv_type = 0;
    int shortcut = 0;
    FIELDS(id, name, desc, icon, group, father, max_lev, type, atk_dis, atk_num, cd, gcd, shape, radius, center, effect,
           shadow, sound, shake, spframe, spdelay, eff_dis, eff_type, frozen, param, psv_type, shortcut)

    void checkReferences() const;
};

/// The caster's movement with a cast.
struct SkillMove {
    int type = 0;   ///< 0 dashes towards the target.
    int dis = 0;    ///< Pixels kept from it.
    int speed = 0;  ///< Pixels a second.
    int delay = 0;  ///< Frames.
    FIELDS(type, dis, speed, delay)
};

/// The struck figure's reaction. Times are in frames.
struct SkillInjury {
    std::vector<int> eff;
    int edelay = 0;
    int delay = 0;  ///< Before the push.
    int time = 0;   ///< Of the push.
    int etype = 0;
    int btype = 0;  ///< The kind of damage number; 0 for none.
    int bnum = 0;   ///< How many numbers the damage is split into.
    int btime = 0;  ///< Between two of them.
    int bdelay = 0;
    FIELDS(eff, edelay, delay, time, etype, btype, bnum, btime, bdelay)

    void checkReferences() const;
};

struct SkillLevel {
    int id = 0;
    int show_view = 0;  ///< 1 lists the skill on the skill screen.
    std::string desc;
    std::string levup_desc;
    Conditions conds;
    Losses loss;

    // For passive skills only.
    int type = 0;
    int skill_pos = 0;  ///< The group, 1 to 3.
    std::string cdesc;  ///< The condition in words.
    Attrs attr;
    std::string attr_type;
    int fc = 0;
    FIELDS(id, show_view, desc, levup_desc, conds, loss, type, skill_pos, cdesc, attr, attr_type, fc)

    void checkReferences() const;
};

struct SkillTables {
    struct Cooldown {
        int cd = 0;
        FIELDS(cd)
    };
    struct Listed {
        int id = 0;
        FIELDS(id)

        void checkReferences() const;
    };

    Rows<int, SkillRow> skill;
    Rows<int, Cooldown> gcd;
    Rows<int, SkillMove> move;
    Rows<int, SkillInjury> injured;
    Rows<int, std::vector<Listed>> skilltype;
    Rows<std::string, SkillLevel> skillmsg;  ///< By skill id and level: "1_3".
    Rows<std::string, SkillLevel> skillpassive;
    FIELDS(skill, gcd, move, injured, skilltype, skillmsg, skillpassive)

    void checkReferences() const;

    /// The record of exactly this level, from the sub-table of the skill's type; null when there is none.
    const SkillLevel* findLevel(int64_t skillId, int level) const;
};

extern const SkillTables& SkillData;

}  // namespace config
