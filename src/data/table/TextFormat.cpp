/*
 * Copies the text up to each placeholder and lets fmt's printf fill that placeholder alone with
 * the next argument. The kind of the argument is matched to the conversion letter first, so a
 * mismatch becomes an error that quotes the text.
 */
#include "data/table/TextFormat.h"

#include <cmath>
#include <optional>

#include <fmt/printf.h>

#include "engine/base/Error.h"

namespace config {
namespace {

constexpr size_t kLongestPlaceholder = std::string_view("%-10.2f").size();

// Returns none when the conversion does not suit the argument's kind.
std::optional<std::string> fill(std::string_view placeholder, const TextArg& arg) {
    const char conversion = placeholder.back();
    if (const auto* text = std::get_if<std::string_view>(&arg.value)) {
        if (conversion == 's') return fmt::sprintf(placeholder, *text);
    } else if (const auto* whole = std::get_if<int64_t>(&arg.value)) {
        if (conversion == 's') return fmt::sprintf(placeholder, fmt::to_string(*whole));
        if (conversion == 'd') return fmt::sprintf(placeholder, *whole);
        if (conversion == 'f') return fmt::sprintf(placeholder, static_cast<double>(*whole));
    } else {
        const double real = std::get<double>(arg.value);
        // Fourteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3", and 3.0 gives
        // "3".
        if (conversion == 's') return fmt::sprintf(placeholder, fmt::format("{:.14g}", real));
        if (conversion == 'f') return fmt::sprintf(placeholder, real);
        // Lets "%d" take 3.0 as 3 but refuse 2.5. The bound keeps the cast to `int64_t` defined;
        // infinity fails it, and NaN already fails the comparison before it.
        if (real == std::trunc(real) && std::abs(real) <= static_cast<double>(uint53::kMax)) {
            return fill(placeholder, static_cast<int64_t>(real));
        }
    }
    return std::nullopt;
}

}  // namespace

std::string formatText(std::string_view text, std::initializer_list<TextArg> args) {
    std::string result;
    std::string_view rest = text;
    const TextArg* arg = args.begin();
    for (size_t start; (start = rest.find('%')) != std::string_view::npos;) {
        const size_t last = rest.find_first_not_of("+-.0123456789", start + 1);
        // Also catches a text that ends inside a placeholder, such as "50%": `last` is then
        // `npos`, the largest `size_t`. Past this line `last` is a valid position.
        if (last >= start + kLongestPlaceholder) engine::fail("\"{}\" has a malformed placeholder", text);
        const std::string_view placeholder = rest.substr(start, last + 1 - start);
        result += rest.substr(0, start);
        rest.remove_prefix(last + 1);
        if (placeholder == "%%") {
            result += '%';
            continue;
        }
        if (arg == args.end()) engine::fail("\"{}\" needs more than {} arguments", text, args.size());
        std::optional<std::string> filled;
        try {
            // `arg` has moved on by the time the result is checked, so `arg - args.begin()` below
            // counts arguments from 1.
            filled = fill(placeholder, *arg++);
        } catch (const fmt::format_error&) {
            engine::fail("\"{}\" has a malformed placeholder", text);
        }
        if (!filled) engine::fail("argument {} does not fit its placeholder in \"{}\"", arg - args.begin(), text);
        result += *filled;
    }
    if (arg != args.end()) engine::fail("\"{}\" takes fewer than {} arguments", text, args.size());
    return result.append(rest);
}

}  // namespace config
