// The catalogue of appearances: fashions, titles, mounts, wings and the like, with their star steps and each group's
// collection levels. What a role has of them is the collection's, never the table's.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// The values of `OutlookRow::group`, which are also the server's group numbers.
namespace OUTLOOK {
enum Group {
    FASHION = 0,
    TITLE = 1,
    MOUNT = 2,  ///< The mount skins of the transformation page.
    HEADBG = 3,
    BUBBLE = 4,
    WEAPON = 5,
    WING = 6,
    PETWING = 7,
    CHILD = 8,
    TOY = 9,
    DRAGONSOUL = 10,
    MEIREN = 11,  ///< Beauties, which keep only their stars here.
};
}

/// The top star of appearances and titles.
inline constexpr int OUTLOOK_MAX_STAR = 10;
/// The top star of the beauties, whose star steps are kept here too.
inline constexpr int MEIREN_MAX_STAR = 10;

struct OutlookRow {
    /// What a group adds of its own.
    struct Ext {
        int skill = 0;  ///< A mount skin's own skill.
        FIELDS(skill)
    };

    int id = 0;
    int group = 0;
    int type = 0;          ///< The category within the group, from 2; 1 is the group's overview.
    std::string big_name;  ///< The category's caption.
    std::string samll_name;
    int sortId = 0;
    int show = 0;  ///< 1 lists it in the catalogue; any other is reached only by id.
    Losses loss;   ///< The first entry activates it.
    Attrs attr;
    int res_xx = 0, res_xy = 0;  ///< A woman's model and a man's; for a title, the effect.
    int x = 0, y = 0;            ///< Of the model on its page.
    std::string desc;            ///< How it is obtained, when not by its cost.
    std::optional<Ext> ext;
    std::string ext_attr;
    std::string life_time;
    FIELDS(id, group, type, big_name, samll_name, sortId, show, loss, attr, res_xx, res_xy, x, y, desc, ext, ext_attr,
           life_time)
};

/// The row of one star level.
struct OutlookStarStep {
    int lev = 0;
    Losses cost;  ///< The first entry raises the star from `lev` to the next.
    Attrs attr;   ///< The bonus held at `lev`, not what it adds.
    FIELDS(lev, cost, attr)
};

/// A level of a group's collection.
struct OutlookCollectLevel {
    int lev = 0;
    Losses cost;   ///< The first entry's `num` is the experience that fills the level.
    int attr = 0;  ///< The level's bonus, shown divided by 10.
    FIELDS(lev, cost, attr)
};

struct OutlookTables {
    struct ShowTotal {
        int total = 0;  ///< 1 makes the group's category 1 its overview.
        FIELDS(total)
    };

    Rows<int, OutlookRow> DATA1;
    Rows<int, std::vector<OutlookStarStep>> starStep;     ///< By appearance id, a row for each star from 0 to the top.
    Rows<int, std::vector<OutlookCollectLevel>> starLev;  ///< By group.
    Rows<int, ShowTotal> showTotal;                       ///< By group.
    FIELDS(DATA1, starStep, starLev, showTotal)

    void checkReferences() const;
};

extern const OutlookTables& OutlookData;

}  // namespace config
