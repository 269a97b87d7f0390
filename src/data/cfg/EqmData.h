// The ten equipment slots, and the ranges that a piece's random attributes are rolled from.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct EqmRange {
    std::string label;
    int min = 0;
    int max = 0;
    int weight = 0;
    FIELDS(label, min, max, weight)

    void checkReferences() const;
};

struct EqmRow {
    std::vector<EqmRange> prob1;
    std::vector<EqmRange> prob2;
    std::vector<EqmRange> prob3;
    FIELDS(prob1, prob2, prob3)
};

struct EqmHole {
    int hole = 0;
    int type = 0;            ///< The item type worn in it.
    std::vector<int> fuwen;  ///< The item types of its three runes.
    FIELDS(hole, type, fuwen)

    /// From 1; 0 when the slot takes no such rune.
    int runePosition(int itemType) const;
};

struct EqmTables {
    Rows<int, EqmRow> DATA1;  ///< By base id.
    std::vector<EqmHole> eqmHole;
    FIELDS(DATA1, eqmHole)

    void checkReferences() const;

    /// The slot that equipment or a rune of this item type goes into, or null.
    const EqmHole* findHole(int itemType) const;
};

extern const EqmTables& EqmData;

}  // namespace config
