// The catalogue of appearances: mounts, wings, fashions, titles and the like.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// The values of `OutlookRow::group`.
namespace OUTLOOK {
enum Group { FASHION, TITLE, HEADBG, BUBBLE, MOUNT, WEAPON, WING, PETWING, CHILD, TOY, DRAGONSOUL, MEIREN };
}

struct OutlookRow {
    int id = 0;
    int group = 0;
    int type = 0;          ///< The category within the group.
    std::string big_name;  ///< The category's caption.
    std::string samll_name;
    int sortId = 0;
    int show = 0;  ///< 1 lists it in the catalogue.
    Losses loss;   ///< The first entry activates it.
    Attrs attr;
    int res_xx = 0, res_xy = 0;  ///< A woman's model and a man's; for a title, the effect.
    int x = 0, y = 0;            ///< Of the model on its page.
    std::string desc;            ///< How it is obtained, when not by its cost.
    FIELDS(id, group, type, big_name, samll_name, sortId, show, loss, attr, res_xx, res_xy, x, y, desc)
};

struct OutlookTables {
    Rows<int, OutlookRow> DATA1;
    FIELDS(DATA1)
};

extern const OutlookTables& OutlookData;

}  // namespace config
