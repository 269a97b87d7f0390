/*
 * Turns an item's rolled attributes into display lines and a total power. Each roll names a range
 * field of the equipment row, and the ranges in that field are merged into one span to show beside
 * the rolled value. An item without extra attributes is previewed from the spans alone, counting
 * the top of each. Lines are collected by their sort number before they are returned.
 */
#include "game/tips/RolledAttrs.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/AttrData.h"
#include "data/cfg/EqmData.h"
#include "util/tools/Attributes.h"

namespace game {
namespace {

// The order must match the array of row members in findSpan, which is indexed by the position
// found here.
constexpr std::string_view kRangeFields[] = {"prob1", "prob2", "prob3"};

/// One end of a range, in which a percentage keeps a blank after it, before the dash or the bracket.
std::string getRangeEnd(int amount, std::string_view label) {
    return util::Tools::isPerMille(label) ? util::Tools::getSuffix(amount, label) + " " : std::to_string(amount);
}

/// The one range that spans all those of a field of the item's row.
std::optional<config::EqmRange> findSpan(int baseId, std::string_view field) {
    const config::EqmRow* row = config::EqmData.DATA1.find(baseId);
    const auto* named = std::ranges::find(kRangeFields, field);
    if (!row || named == std::end(kRangeFields)) return {};
    const auto& ranges = *std::array{&row->prob1, &row->prob2, &row->prob3}[named - kRangeFields];
    if (ranges.empty()) return {};

    // Ranges of 10 to 20 and 5 to 15 give 5 to 20. The label is that of the last range.
    config::EqmRange span = ranges.back();
    for (const config::EqmRange& range : ranges) {
        span.min = std::min(span.min, range.min);
        span.max = std::max(span.max, range.max);
    }
    return span;
}

}  // namespace

RolledAttrs generateValue(const ItemInfo& item, RolledAttrs::WithoutRanges withoutRanges) {
    RolledAttrs result;
    // A multimap, so that attributes with the same sort number all survive, in the order they were
    // added.
    std::multimap<int, RolledAttrs::Line> bySort;
    const auto add = [&](int64_t number, const config::EqmRange& span, std::optional<int64_t> value) {
        const config::AttrRow* attr = config::AttrData.DATA1.find(number);
        if (!attr) return;
        // Counted before the sort check: an attribute with sort 0 adds power but gets no line.
        // Without a rolled value the maximum counts.
        result.power += util::Tools::getPower(number, value.value_or(span.max));
        const auto range = fmt::format("[{}-{}]", getRangeEnd(span.min, span.label), getRangeEnd(span.max, span.label));
        if (attr->sort != 0) bySort.insert({attr->sort, {attr->name, value, range}});
    };

    for (const proto::ItemAttr& rolled : item.exattr) {
        if (rolled.type != config::EXATTR_EQUIP_ATTR) continue;
        if (const auto span = findSpan(item.base_id, rolled.desc)) {
            add(rolled.target, *span, rolled.value);
        } else if (withoutRanges == RolledAttrs::WithoutRanges::Stop) {
            // Stop drops the rolls that follow as well, while Skip passes over this one and goes
            // on.
            break;
        }
    }
    // The test is for no extra attributes of any type; an item that has some, but no rolled ones,
    // gives no lines and no power.
    if (item.exattr.empty()) {
        for (const std::string_view field : kRangeFields) {
            const auto span = findSpan(item.base_id, field);
            const auto* attr = span ? config::AttrData.mapping.find(span->label) : nullptr;
            if (attr) add(attr->number, *span, std::nullopt);
        }
    }
    for (auto& [sort, line] : bySort) result.lines.push_back(std::move(line));
    return result;
}

}  // namespace game
