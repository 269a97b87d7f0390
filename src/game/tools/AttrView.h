// Attribute lines, in the three forms that layouts give them.
#pragma once

#include <cstdint>

#include "data/cfg/Records.h"
#include "data/table/TextFormat.h"
#include "game/base/LayoutOwner.h"

namespace util::Tools {

/// Fills a panel whose children are found by their tags. Row n, from 1 to 10, has its name at n * 10 + 1, and then its
/// value, an arrow and its next value. The power is 501, its arrow 502 and the next power 503. A layout gives only the
/// rows and parts that it needs. `next` is what the attributes will be after the next upgrade, if there is one.
void flushAttrView(engine::Node& panel, const config::Attrs& attrs, const config::Attrs* next = nullptr);

struct AttrRowStyle {
    bool spacedNames = false;  ///< Names spread out to the width of the longest, as in a column of tips.
    bool suffixes = false;     ///< Per-mille amounts as percentages.
    /// Rows beyond this many are hidden with the rest.
    size_t mostRows = SIZE_MAX;
};

/// Fills the texts that are named by these prefixes and a row number from 1, in the attributes' order of display, and
/// hides the rows that are left over.
void showAttrRows(const game::LayoutOwner& owner, const config::Attrs& attrs, std::string_view namePrefix,
                  std::string_view valuePrefix, const AttrRowStyle& style = {});

/// Puts one line in the place of a text that holds its markup, with placeholders for the name and the value.
void showAttrLine(engine::Text& pattern, std::string_view name, config::TextArg value);

}  // namespace util::Tools
