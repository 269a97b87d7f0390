// Every item and currency, by base id.
#pragma once

#include "data/cfg/Records.h"
#include "data/fields/Value.h"

namespace config {

/// The values of `ItemRow::group` that the client tells apart.
inline constexpr int ITEMTYPE_PLAIN = 0;
inline constexpr int ITEMTYPE_EQUIP = 1;
inline constexpr int ITEMTYPE_EXTERIOR = 2;
inline constexpr int ITEMTYPE_GIFT = 3;
inline constexpr int ITEMTYPE_APPEARANCE = 6;
inline constexpr int ITEMTYPE_DEBRIS = 8;
inline constexpr int ITEMTYPE_TITLE = 9;
inline constexpr int ITEMTYPE_FUWEN = 10;
inline constexpr int ITEMTYPE_DRAWING = 11;

struct ItemRow {
    struct Smelt {
        int base_id = 0;
        int points = 0;  ///< What one piece yields.
        FIELDS(base_id, points)
    };

    int base_id = 0;
    std::string name;
    std::string desc;
    std::string desc_output;  ///< Where to obtain it; markup.
    int bag = 0;              ///< 1 equipment, 2 materials, 3 others; with 0 it has no container and no tip.
    int group = 0;
    int type = 0;   ///< Its kind within the group: a slot's equipment or rune type, a gift kind...
    int color = 0;  ///< The quality grade.
    int lev = 0;
    Conditions condition;  ///< What it requires besides the level.
    int icon = 0;
    std::optional<int> sex;  ///< When set, there is one icon for each sex.
    std::string icon_bg;
    std::string icon_jb;  ///< The corner mark.
    int icon_yx = 0;      ///< 1 to 10 a step badge, 11 to 20 a rebirth badge, 31 to 40 a star badge.
    int64_t overlap = 1;  ///< The stack size.
    std::optional<int> stage;
    Attrs attr;
    std::map<std::string, int, std::less<>> effect;  ///< What it stands for, as one entry: {"title": 20000}.
    Value extra;  ///< {"stage": tier}, {appearance kind: id}, or the pair [item type, grade].
    /// When set, a quick-use prompt is offered on arrival if all of these hold; an empty list always does.
    std::optional<Conditions> use;
    int use_type = 0;  ///< 1 enables the tip's use button.
    int isuseall = 0;
    int drop = 0;    ///< 1 when it can be discarded.
    Value openview;  ///< Where the tip's go button leads: a jump, "EXTERIOR", "GIFT" or "TREASURE".
    std::optional<int> show_notice;
    std::optional<Smelt> smelt;
    FIELDS(base_id, name, desc, desc_output, bag, group, type, color, lev, condition, icon, sex, icon_bg, icon_jb,
           icon_yx, overlap, stage, attr, effect, extra, use, use_type, isuseall, drop, openview, show_notice, smelt)

    /// `openview` when it is a jump.
    std::optional<Jump> openViewJump() const;
    /// The `stage` of `extra`; 0 without one.
    int tier() const;
    // Of exterior equipment: its advancement line (0 for none), and its position on that line.
    int line() const { return condition.empty() ? 0 : condition.front().target; }
    int linePosition() const;
    /// Its frame in the item sheet, for a role of that sex.
    std::string iconFrame(int roleSex) const;
    void checkReferences() const;
};

struct ItemTables {
    struct Group {
        std::string group_name;
        FIELDS(group_name)
    };
    struct Choice {
        Gains gain;
        FIELDS(gain)
    };

    Rows<int, ItemRow> DATA1;
    Rows<int, Group> DATA2;
    Rows<int, Choice> DATA3;  ///< By the base id of a choose-one gift.
    FIELDS(DATA1, DATA2, DATA3)

    void checkReferences() const;
};

extern const ItemTables& ItemData;

}  // namespace config
