// The privilege card: its price, its daily gift, the outfit that its window shows, and its bonuses.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct TequanTables {
    struct Settings {
        Constant<Losses> loss;  ///< The price; the window shows and checks the first entry's count.
        Constant<Gains> gift;   ///< The daily gift, up to four.
        Constant<int> cloth;    ///< The appearance that the window shows.
        /// Per cent and offset of the outfit for a man, and for a woman; unset leaves the layout's.
        Constant<std::optional<int>> man_scale;
        Constant<std::optional<int>> man_offset_x;
        Constant<std::optional<int>> man_offset_y;
        Constant<std::optional<int>> lady_scale;
        Constant<std::optional<int>> lady_offset_x;
        Constant<std::optional<int>> lady_offset_y;
        Constant<int> grow_add;  ///< Per mille that the card adds to the mount line's step attributes.
        // What the server grants with the card; the client reads none of it.
        Constant<std::vector<std::vector<int64_t>>> gain;  ///< As gain records: base id, bound, count.
        Constant<std::vector<int>> charge;
        Constant<std::vector<std::vector<int64_t>>> cloth_item;
        Constant<int> mon_exp;
        Constant<std::vector<int>> exp_buff;
        Constant<std::vector<int>> grow_buff;
        Constant<std::vector<int>> escort_buff;
        FIELDS(loss, gift, cloth, man_scale, man_offset_x, man_offset_y, lady_scale, lady_offset_x, lady_offset_y,
               grow_add, gain, charge, cloth_item, mon_exp, exp_buff, grow_buff, escort_buff)
    };

    Settings tequan;
    FIELDS(tequan)

    void checkReferences() const;
};

extern const TequanTables& TequanData;

}  // namespace config
