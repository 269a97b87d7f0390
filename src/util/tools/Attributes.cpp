/*
 * Looks attributes up in the AttrData table by number or label, and derives differences, combat
 * power, display order and display text from it. Both power functions share powerOf, so a single
 * attribute and a whole set are rounded alike.
 */
#include "util/tools/Attributes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/cfg/AttrData.h"
#include "engine/base/Error.h"

namespace util::Tools {

namespace {

constexpr std::string_view kPerMilleLabels[] = {"dmg_enhance", "dmg_reduce", "crit_enhance", "crit_reduce"};
constexpr double kTenthsOfAPercent = 10;

using config::AttrData;

// Rounds down, also below zero: value 25 with fc 3 gives 7.5 and so 7, while -25 gives -8. The
// clamp keeps the result within the uint53 limit either way.
int64_t powerOf(const config::AttrRow& attribute, int64_t value) {
    constexpr double kFactorUnit = 10;
    constexpr auto kLimit = static_cast<double>(uint53::kMax);
    const double power = std::floor(static_cast<double>(value) * attribute.fc / kFactorUnit);
    return static_cast<int64_t>(std::clamp(power, -kLimit, kLimit));
}

}  // namespace

const std::string& getAttrKey(int64_t number) {
    const auto* attribute = AttrData.DATA1.find(number);
    if (!attribute) engine::fail("在Tools:translateAttrList中不存在的属性{}", number);
    return attribute->label;
}

config::Attrs attrSub(const config::Attrs& from, const config::Attrs& to) {
    config::Attrs gains;
    // Walks `from` alone, so an attribute found only in `to` is left out; 10 to 25 gives 15.
    for (const auto& [key, value] : from) gains[key] = to.valueOf(key) - value;
    return gains;
}

int64_t getPower(int64_t number, int64_t value) {
    return powerOf(AttrData.DATA1.at(number), value);
}

int64_t calcPower(const config::Attrs& attrs) {
    int64_t power = 0;
    for (const auto& [key, value] : attrs) {
        if (const auto* attribute = AttrData.findByLabel(key)) power += powerOf(*attribute, value);
    }
    return power;
}

const std::string& getPropertyName(std::string_view key) {
    // Two steps: the key gives the attribute's number, and the number its row.
    return AttrData.DATA1.at(AttrData.mapping.at(key).number).name;
}

std::vector<SortedAttr> sortAttr(const config::Attrs& attrs) {
    std::vector<SortedAttr> rows;
    for (const auto& [key, value] : attrs) {
        if (const auto* attribute = AttrData.findByLabel(key))
            rows.push_back({key, value, attribute->sort, attribute->name});
    }
    // Stable, so rows with equal sort values keep the order in which attrs lists them.
    std::ranges::stable_sort(rows, {}, &SortedAttr::sort);
    return rows;
}

bool isPerMille(std::string_view label) {
    return std::ranges::count(kPerMilleLabels, label) > 0;
}

std::string getSuffix(int64_t amount, std::string_view label) {
    return isPerMille(label) ? fmt::format("{}%", static_cast<double>(amount) / kTenthsOfAPercent)
                             : std::to_string(amount);
}

}  // namespace util::Tools
