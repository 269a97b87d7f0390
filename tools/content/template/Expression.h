// The arithmetic inside templates and recipes: numbers, 'texts', names, + - * / %, comparisons, ! && || and ? :, and
// calls of the functions in Functions.cpp. `+` joins when either side is a text.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Strings.h"

namespace content {

class Term {
public:
    template <class T>
    requires std::is_arithmetic_v<T> Term(T number) : _value(static_cast<double>(number)) {}
    Term(std::string text) : _value(std::move(text)) {}
    Term(const char* text) : _value(text) {}

    bool operator==(const Term&) const = default;
    bool isNumber() const { return std::holds_alternative<double>(_value); }
    /// Throws for a text.
    double number() const;
    /// A number is written with at most three decimals.
    std::string text() const;
    /// False for 0 and the empty text.
    bool truth() const;

private:
    std::variant<double, std::string> _value;
};

using Terms = engine::StringMap<Term>;

/// What names stand for: a variable if there is one, else a colour of the palette.
struct Names {
    const Terms& palette;
    Terms variables;

    const Term& at(std::string_view name) const;
};

Term evaluate(std::string_view expression, const Names& names);

/// Replaces each "{expression}" in `text`. A text that is nothing but one such place keeps the kind of its value.
Term interpolate(std::string_view text, const Names& names);

/// Splits at the commas that are outside brackets and quotes, and trims the pieces.
std::vector<std::string_view> splitList(std::string_view list);

Term callFunction(std::string_view name, std::span<const Term> arguments, const Names& names);

}  // namespace content
