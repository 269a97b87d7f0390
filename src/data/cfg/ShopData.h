// The shops: what marks each shop's goods, each shop's tab and currency, and the forge exchange lists.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct ShopGoodsRow {
    /// Empty for none; the first one's `target_value` is the lowest tier that every worn piece must reach.
    Conditions conds;
    /// The amount of the shop's currency from which the goods light a red dot; 0 for never on a row.
    int64_t red_point = 0;
    FIELDS(conds, red_point)
};

struct ShopTabRow {
    int type = 0;
    int idx = 0;  ///< Tabs are ordered by it.
    std::string name;
    std::string desc;  ///< Shown when the currency is short.
    std::string icon;  ///< A frame of "res/newui/common.csprite", without ".png".
    std::string attr;  ///< The role's attribute that holds the currency.
    FIELDS(type, idx, name, desc, icon, attr)
};

struct ShopExchangeRow {
    int index = 0;  ///< The exchange window's sub-tab.
    int limit_lev = 0;
    std::string name;
    int base_id = 0;
    int bind = 0;
    int64_t price = 0;
    FIELDS(index, limit_lev, name, base_id, bind, price)

    void checkReferences() const;
};

struct ShopTables {
    /// By shop type, then by item.
    Rows<int, Rows<int, ShopGoodsRow>> DATA1;
    /// By shop type.
    Rows<int, ShopTabRow> tab;
    /// The forge exchange lists, by exchange type.
    Rows<int, std::vector<ShopExchangeRow>> special;
    FIELDS(DATA1, tab, special)

    void checkReferences() const;
};

extern const ShopTables& ShopData;

}  // namespace config
