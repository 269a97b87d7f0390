// Fills the printf-style placeholders of texts that come from tables, and so cannot be checked by the compiler.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "data/fields/Int64.h"

namespace config {

/// A whole number, a real or a text, for the length of one call.
struct TextArg {
    template <std::integral T>
    TextArg(T number) : value(static_cast<int64_t>(number)) {}
    TextArg(uint53 number) : value(int64_t{number}) {}
    TextArg(double number) : value(number) {}
    TextArg(std::string_view text) : value(text) {}
    TextArg(const std::string& text) : value(std::string_view(text)) {}
    TextArg(const char* text) : value(std::string_view(text)) {}

    std::variant<int64_t, double, std::string_view> value;
};

/// "%s" takes anything, "%d" a number without a fraction, "%f" any number; each may have flags, a width and a
/// precision, and "%%" is a percent sign. Throws when the arguments do not fit the placeholders in kind or in number.
std::string formatText(std::string_view text, std::initializer_list<TextArg> args);

}  // namespace config
