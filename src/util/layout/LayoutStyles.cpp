/*
 * Expands a description into plain widgets, with styles merged in, variables replaced, repeats
 * written out and conditions decided. `add` gathers named styles and variables, and must have seen
 * all those that a layout uses before `expand` is called. `expandInto` then walks the tree from
 * the top, handing each widget the variables of those around it and appending the results to its
 * parent's list.
 */
#include "util/layout/LayoutStyles.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace util {
namespace {

using engine::Json;

/// Reached only by a style that uses itself.
constexpr int kMaxDepth = 40;

bool isVariable(std::string_view key) {
    return key.starts_with('$');
}

/// Later keys replace earlier ones, except that children are appended.
void merge(Json& into, const Json& from) {
    for (const auto& [key, value] : from.asObject()) {
        if (key != "children") {
            into.set(key, value);
            continue;
        }
        // The children already there come first, so those of a style precede the widget's own.
        Json::Array children = into.get(key, Json::Array{}).asArray();
        children.insert(children.end(), value.asArray().begin(), value.asArray().end());
        into.set(key, std::move(children));
    }
}

Json without(const Json& object, std::string_view key) {
    Json::Members members = object.asObject();
    std::erase_if(members, [key](const Json::Member& member) { return member.first == key; });
    return members;
}

/// "$name" alone becomes the variable's value, whatever its kind; "${name}" is written into a text.
Json substitute(const Json& value, const Json& variables) {
    // Arrays are searched element by element, but an object is returned as it is; the widgets in
    // "children" are resolved by `expandInto`, each with its own variables.
    if (value.isArray()) {
        Json::Array elements;
        for (const Json& element : value.asArray()) elements.push_back(substitute(element, variables));
        return elements;
    }
    if (!value.isString()) return value;

    std::string text = value.asString();
    // With "$w" set to 200, "$w" gives the number 200 and not a text.
    if (isVariable(text) && !text.starts_with("${")) return variables.at(text);
    for (size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
        const size_t end = text.find('}', start);
        // In "item_${i}" the brace pair runs from 5 to 8, so one character is cut out and "$i" is
        // looked up; a value of 3 gives "item_3".
        const Json& variable = variables.at("$" + text.substr(start + 2, end - start - 2));
        const std::string written = variable.isString() ? variable.asString() : variable.dump();
        text.replace(start, end - start + 1, written);
        // The search goes on behind the inserted text, so a "${" within a value is not expanded
        // again.
        start += written.size();
    }
    return text;
}

/// What sets each copy of a repeated widget apart: the entries of "each", or "count" times nothing.
Json::Array copiesOf(const Json& widget, const Json& variables) {
    if (const Json* each = widget.find("each")) return each->asArray();
    return Json::Array(substitute(widget.at("count"), variables).asInt(), Json::Members{});
}

}  // namespace

void LayoutStyles::add(const Json& file) {
    for (const auto& [key, value] : file.asObject()) {
        // Each variable is stored at once, so a later one in the file may use an earlier one.
        if (isVariable(key)) _variables.set(key, substitute(value, _variables));
    }
    if (const Json* styles = file.find("styles")) {
        for (const auto& [name, style] : styles->asObject()) _styles.set(name, style);
    }
}

Json LayoutStyles::expand(const Json& root) const {
    Json::Array expanded;
    expandInto(expanded, without(root, "styles"), _variables, 0);
    // The root goes through the same path as any widget, which yields a list; its first entry is
    // the result.
    return expanded.at(0);
}

Json LayoutStyles::withStyles(const Json& widget, int depth) const {
    // The depth counts nested widgets, repeats and styles together, since each step down adds one.
    if (depth > kMaxDepth) engine::fail("a style uses itself");
    const Json* names = widget.find("style");
    if (!names) return widget;

    Json merged;
    for (const std::string_view name : engine::split(names->asString(), " ")) {
        const Json* style = _styles.find(name);
        if (!style) engine::fail("there is no style \"{}\"", name);
        // Styles merge from left to right and the widget's own keys come last: with "a b", b
        // overrides a and the widget overrides both. A style may name further styles, which are
        // merged beneath its own keys.
        merge(merged, withStyles(*style, depth + 1));
    }
    merge(merged, without(widget, "style"));
    return merged;
}

void LayoutStyles::expandInto(Json::Array& siblings, const Json& widget, const Json& variables, int depth) const {
    if (widget.find("each") || widget.find("count")) {
        int number = 0;
        for (const Json& differences : copiesOf(widget, variables)) {
            // Copies are numbered from 1. An entry of "each" is merged last and so overrides the
            // shared keys, while its children are added to theirs.
            Json copy = Json::Members{{"$i", ++number}};
            // "each" and "count" are taken off, or every copy would repeat itself again.
            merge(copy, without(without(widget, "each"), "count"));
            merge(copy, differences);
            expandInto(siblings, copy, variables, depth + 1);
        }
        return;
    }

    const Json styled = withStyles(widget, depth);
    // A widget's variables may be made from those further out and from its own number, but not from each other.
    Json outer = variables;
    if (const Json* number = styled.find("$i")) outer.set("$i", *number);
    Json scope = outer;
    for (const auto& [key, value] : styled.asObject()) {
        // The value is resolved in `outer`, not in the growing `scope`, so the order of a widget's
        // variables has no effect. In the third copy, "$n": "$i" gives 3.
        if (isVariable(key)) scope.set(key, substitute(value, outer));
    }

    const Json condition = substitute(styled.get("if", true), scope);
    // Only null and false leave the widget out, before its children are looked at; without an "if"
    // it stays.
    if (condition.isNull() || condition == false) return;

    Json plain = Json::Members{};
    for (const auto& [key, value] : styled.asObject()) {
        if (key == "children") {
            Json::Array children;
            // One child may add several entries, or none if its "if" fails, so the list is built
            // anew.
            for (const Json& child : value.asArray()) expandInto(children, child, scope, depth + 1);
            plain.set(key, std::move(children));
        } else if (!isVariable(key) && key != "if") {
            // A null takes back what a style has set.
            if (Json resolved = substitute(value, scope); !resolved.isNull()) plain.set(key, std::move(resolved));
        }
    }
    siblings.push_back(std::move(plain));
}

}  // namespace util
