// The functions that templates and recipes can call; docs/content.md lists them.

#include <cmath>
#include <numbers>

#include "content/draw/Lettering.h"
#include "content/template/Expression.h"
#include "engine/base/Color.h"
#include "engine/base/Error.h"

namespace content {
namespace {

using engine::Color;
using engine::fail;

// It holds only a view and a reference, so it must not outlive the call.
struct Call {
    std::span<const Term> arguments;
    const Names& names;

    double number(size_t index) const { return arguments[index].number(); }
    // Angles are given in degrees: 90 becomes pi / 2.
    double radians(size_t index) const { return number(index) * std::numbers::pi / 180; }
    std::string text(size_t index) const { return arguments[index].text(); }

    /// Given as "#rrggbb" or by its name in the palette.
    Color color(size_t index) const {
        // The palette is asked first, so its names win over literals. The lookup goes one step: a
        // palette value must itself parse as a colour.
        const auto named = names.palette.find(text(index));
        const auto parsed = Color::parse(named == names.palette.end() ? text(index) : named->second.text());
        if (!parsed) fail("'{}' is not a colour", text(index));
        return *parsed;
    }

    /// The first argument as a place, counted from 1, among `count` things.
    size_t place(size_t count) const {
        // Negated so that NaN, which fails every comparison, is refused too. Of 3 things, 2.7
        // chooses the second, while 3.2 fails.
        if (!(number(0) >= 1 && number(0) <= static_cast<double>(count))) fail("there is no choice {}", text(0));
        return static_cast<size_t>(number(0));
    }
};

/// The same number in [0, 1) for the same arguments, and an unrelated one for any others.
double scatter(double x, double seed) {
    // Arguments are rounded to steps of 1/1024, so closer ones can share a result. The + 1 keeps
    // (0, 0) from giving zero bits, which the mixing below would leave at zero.
    auto bits = static_cast<uint64_t>(std::llround(x * 1024)) * 0x9e3779b97f4a7c15 +
                static_cast<uint64_t>(std::llround(seed * 1024) + 1) * 0xd1b54a32d192ed03;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // Keeps the top 53 bits, as many as a double holds exactly, so the result stops just short of
    // 1.
    return std::ldexp(static_cast<double>((bits ^ bits >> 31) >> 11), -53);
}

/// Wanders smoothly between 0 and 1, about one turn for each unit of `x`.
double noise(double x, double seed) {
    // Rounds down rather than towards zero: -0.25 lies in cell -1 with t = 0.75.
    const double cell = std::floor(x);
    const double t = x - cell;
    // The weight is flat at both ends of a cell, so neighbouring cells join without a kink. At x =
    // 2.5 the result is halfway between the values for 2 and 3.
    return std::lerp(scatter(cell, seed), scatter(cell + 1, seed), t * t * (3 - 2 * t));
}

// The result is hex text, so it can go straight into another colour function.
Term blend(Color from, Color to, double amount) {
    return lerp(from, to, static_cast<float>(std::clamp(amount, 0.0, 1.0))).toHex();
}

/// How light a colour looks, from 0 for black to 1 for white, by the weights of the eye's response to its channels.
Term luma(const Call& call) {
    const Color color = call.color(0);
    constexpr double kRed = 0.299, kGreen = 0.587, kBlue = 0.114, kFull = 255;
    return (kRed * color.r + kGreen * color.g + kBlue * color.b) / kFull;
}

Term letter(const Call& call) {
    // Places count code points, not bytes, so a letter that takes several bytes in UTF-8 stays
    // whole.
    const std::u32string letters = engine::toCodePoints(call.text(1));
    return engine::toUtf8(letters.substr(call.place(letters.size()) - 1, 1));
}

Term outline(const Call& call) {
    return textPath(call.text(0), call.number(1), {call.number(2), call.number(3)}, call.number(4));
}

// Zero can serve as the mark because no function in the table takes zero arguments.
constexpr size_t kAnyCount = 0;

// A plain function pointer, so the table's lambdas cannot capture anything.
struct Function {
    size_t argumentCount;
    Term (*apply)(const Call&);
};

// Each count must cover the highest index that its function reads. With pick(2, "a", "b", "c"),
// place(3) gives 2 and arguments[2] is "b"; the choices not taken have been worked out as well.
const engine::StringMap<Function> kFunctions{
    {"min", {2, [](const Call& c) -> Term { return std::min(c.number(0), c.number(1)); }}},
    {"max", {2, [](const Call& c) -> Term { return std::max(c.number(0), c.number(1)); }}},
    {"pow", {2, [](const Call& c) -> Term { return std::pow(c.number(0), c.number(1)); }}},
    {"abs", {1, [](const Call& c) -> Term { return std::abs(c.number(0)); }}},
    {"floor", {1, [](const Call& c) -> Term { return std::floor(c.number(0)); }}},
    {"sin", {1, [](const Call& c) -> Term { return std::sin(c.radians(0)); }}},
    {"cos", {1, [](const Call& c) -> Term { return std::cos(c.radians(0)); }}},
    {"random", {2, [](const Call& c) -> Term { return scatter(c.number(0), c.number(1)); }}},
    {"noise", {2, [](const Call& c) -> Term { return noise(c.number(0), c.number(1)); }}},
    {"pick", {kAnyCount, [](const Call& c) { return c.arguments[c.place(c.arguments.size() - 1)]; }}},
    {"letter", {2, letter}},
    {"color", {1, [](const Call& c) -> Term { return c.color(0).toHex(); }}},
    {"mix", {3, [](const Call& c) { return blend(c.color(0), c.color(1), c.number(2)); }}},
    {"lighten", {2, [](const Call& c) { return blend(c.color(0), engine::kWhite, c.number(1)); }}},
    {"darken", {2, [](const Call& c) { return blend(c.color(0), engine::kBlack, c.number(1)); }}},
    {"luma", {1, luma}},
    {"textWidth", {2, [](const Call& c) -> Term { return textWidth(c.text(0), c.number(1)); }}},
    {"outline", {5, outline}},
    {"emoji", {1, [](const Call& c) -> Term { return emojiAddress(c.text(0)); }}},
    {"isEmoji", {1, [](const Call& c) -> Term { return isEmoji(c.text(0)); }}},
};

}  // namespace

Term callFunction(std::string_view name, std::span<const Term> arguments, const Names& names) {
    const auto found = kFunctions.find(name);
    if (found == kFunctions.end()) fail("unknown function \"{}\"", name);
    const auto& [count, apply] = found->second;
    // The accessors of Call do not check their index, so functions with a fixed count rely on this
    // test.
    if (count != kAnyCount && count != arguments.size()) fail("{} takes {} arguments", name, count);
    return apply({arguments, names});
}

}  // namespace content
