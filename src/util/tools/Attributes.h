// Sets of attributes, and the combat power that they are worth.
#pragma once

#include "data/cfg/Records.h"

namespace util {

struct SortedAttr {
    std::string key;
    int64_t value = 0;
    int sort = 0;
    std::string name;
};

namespace Tools {

/// Throws for a number that the attribute table lacks.
const std::string& getAttrKey(int64_t number);

/// From a message's list of {key, value}, in which `key` is the attribute's number. A later entry replaces an earlier.
template <class List>
config::Attrs translateAttrList(const List& list) {
    config::Attrs attrs;
    for (const auto& entry : list) attrs[getAttrKey(entry.key)] = entry.value;
    return attrs;
}

/// For each attribute of `from`, what it gains on the way to `to`.
config::Attrs attrSub(const config::Attrs& from, const config::Attrs& to);

int64_t getPower(int64_t number, int64_t value);
/// Each attribute's power is rounded down before the sum. An unknown key adds nothing.
int64_t calcPower(const config::Attrs& attrs);

/// The name that is shown; throws for an unknown key.
const std::string& getPropertyName(std::string_view key);
inline const std::string& convertNameByAttr(std::string_view key) {
    return getPropertyName(key);
}

/// In the order of display, which is the same for sets with the same keys. Unknown keys are left out.
std::vector<SortedAttr> sortAttr(const config::Attrs& attrs);

/// Whether an attribute is held in tenths of a percent: the damage and critical bonuses and reductions.
bool isPerMille(std::string_view label);
/// An amount as it is shown: a per-mille one as a percentage in its shortest form (25 as "2.5%", 20 as "2%"), any
/// other as the plain number.
std::string getSuffix(int64_t amount, std::string_view label);

}  // namespace Tools
}  // namespace util
