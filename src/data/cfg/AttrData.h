// Every attribute of a role. Messages name one by its number; records, events and other tables by its label.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct AttrRow {
    std::string label;
    std::string name;
    int fc = 0;         ///< A value v is worth floor(v * fc / 10) combat power.
    int sort = 0;       ///< The place in attribute lists, ascending; 0 for none.
    int is_notice = 0;  ///< Above 0, a rise is announced as a gain.
    int item_id = 0;    ///< The item that such a notice shows; with 0 it names the attribute.
    FIELDS(label, name, fc, sort, is_notice, item_id)

    void checkReferences() const;
};

struct AttrTables {
    struct Number {
        int number = 0;
        FIELDS(number)
    };
    struct Currency {
        std::string label;
        FIELDS(label)

        void checkReferences() const;
    };

    Rows<int, AttrRow> DATA1;
    Rows<std::string, Number> mapping;  ///< By label. Made from `DATA1`.
    Rows<int, Currency> DATA3;          ///< By base id: the items that are counted in the role record, not in the bag.
    FIELDS(DATA1, mapping, DATA3)

    void checkReferences() const;

    /// Null for an unknown label.
    const AttrRow* findByLabel(std::string_view label) const;
    void derive();
};

extern const AttrTables& AttrData;

}  // namespace config
