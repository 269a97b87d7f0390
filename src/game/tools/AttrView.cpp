/*
 * Writes attributes into layouts that differ in how their parts are found: by tag, by numbered
 * name, or as markup in a single text. The first two sort the attributes and then fill rows until
 * the layout has no further name node, so a layout must number its rows without holes. Parts that
 * have no value are hidden, so a panel can be filled again with fewer attributes.
 */
#include "game/tools/AttrView.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/common/CommonPower.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/RichTextTools.h"

namespace util::Tools {

namespace {

using engine::Node;

constexpr int kRows = 10;
constexpr int kTagsPerRow = 10;
constexpr int kPowerTag = 501;

/// Without a text, hides the child.
void showText(Node& panel, int tag, const std::optional<std::string>& text) {
    Node* child = panel.findChildByTag(tag);
    // A layout may leave a part out, so a missing child is simply skipped.
    if (!child) return;
    child->setVisible(text.has_value());
    if (text) engine::checkedCast<engine::Text>(*child).setString(*text);
}

std::optional<std::string> toText(std::optional<int64_t> number) {
    return number ? std::optional(std::to_string(*number)) : std::nullopt;
}

/// The value is at `tag`, and the arrow and the next value follow it.
void showValues(Node& panel, int tag, std::optional<int64_t> value, std::optional<int64_t> next) {
    Node* arrow = panel.findChildByTag(tag + 1);
    // The next value needs a current value, an arrow and a text of its own. Lacking one of them it
    // is dropped before anything is drawn, so the arrow and the next value show or hide together.
    if (!value || !arrow || !panel.findChildByTag(tag + 2)) next.reset();
    showText(panel, tag, toText(value));
    if (arrow) arrow->setVisible(next.has_value());
    showText(panel, tag + 2, toText(next));
}

// An index past the end gives no value, which hides that part of the row.
std::optional<int64_t> valueAt(const std::vector<SortedAttr>& rows, size_t index) {
    return index < rows.size() ? std::optional(rows[index].value) : std::nullopt;
}

void showPower(Node& panel, int64_t power, std::optional<int64_t> next) {
    Node* label = panel.findChildByTag(kPowerTag);
    // The cast of a null label is null too, so a panel without a power node passes both branches
    // and shows no power.
    if (dynamic_cast<engine::Text*>(label)) {
        showValues(panel, kPowerTag, power, next);
    } else if (label) {
        game::getClass<game::CommonPower>(*label).setNum(power, {.added = next.value_or(0)});
    }
}

}  // namespace

// The two lists are sorted separately and matched by position, not by name, so a row's next value
// belongs to its name only if both hold the same attributes in the same order.
void flushAttrView(Node& panel, const config::Attrs& attrs, const config::Attrs* next) {
    const std::vector<SortedAttr> rows = sortAttr(attrs);
    const std::vector<SortedAttr> nextRows = next ? sortAttr(*next) : std::vector<SortedAttr>();
    for (size_t i = 0; i < kRows; ++i) {
        // Row index 0 has its name at 11, its value at 12, the arrow at 13 and the next value at
        // 14; index 9 runs from 101 to 104.
        const int nameTag = static_cast<int>(i + 1) * kTagsPerRow + 1;
        if (!panel.findChildByTag(nameTag)) break;
        showText(panel, nameTag, i < rows.size() ? std::optional(getSpaceName(rows[i].name)) : std::nullopt);
        showValues(panel, nameTag + 1, valueAt(rows, i), valueAt(nextRows, i));
    }
    showPower(panel, calcPower(attrs), next ? std::optional(calcPower(*next)) : std::nullopt);
}

void showAttrRows(const game::LayoutOwner& owner, const config::Attrs& attrs, std::string_view namePrefix,
                  std::string_view valuePrefix, const AttrRowStyle& style) {
    const std::vector<SortedAttr> rows = sortAttr(attrs);
    const size_t shown = std::min(rows.size(), style.mostRows);
    // The layout ends this loop, not the attributes. With three attributes, `mostRows` at 2 and
    // four name nodes, rows 1 and 2 are filled, 3 and 4 are hidden, and the missing fifth name
    // returns.
    for (size_t i = 0;; ++i) {
        const std::string name = fmt::format("{}{}", namePrefix, i + 1);
        const std::string value = fmt::format("{}{}", valuePrefix, i + 1);
        if (!owner.getNodeByName(name)) return;
        owner.setVisible(name, i < shown);
        owner.setVisible(value, i < shown);
        // Must come before the lookup below, as `i` may already be past the end of `rows`.
        if (i >= shown) continue;
        const SortedAttr& row = rows[i];
        owner.setText(name, style.spacedNames ? getSpaceName(row.name) : row.name);
        owner.setText(value, style.suffixes ? getSuffix(row.value, row.key) : std::to_string(row.value));
    }
}

void showAttrLine(engine::Text& pattern, std::string_view name, config::TextArg value) {
    // The text's own string is the template, so it must still hold its placeholders when this is
    // called.
    ConvertTextToRichText(pattern, config::formatText(pattern.getString(), {name, value}), /*keepAnchor=*/true);
}

}  // namespace util::Tools
