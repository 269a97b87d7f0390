// Small text helpers. All text is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

/// A hash map whose `find` and `contains` take a string view without copying it.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

/// The whole of `text` as a finite number that fits a `T`, or none. `base` is for whole numbers. Defined for the
/// arithmetic types other than `bool` and the character types other than `char` and `unsigned char`.
template <class T>
std::optional<T> parseNumber(std::string_view text, int base = 10);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Lowers ASCII letters only.
std::string toLower(std::string_view text);

inline constexpr char32_t kReplacementMark = U'\uFFFD';

/// Takes the first code point off `text`, which must not be empty. An invalid byte reads as the replacement mark.
char32_t popCodePoint(std::string_view& text);
void appendUtf8(std::string& text, char32_t codePoint);
std::u32string toCodePoints(std::string_view text);
std::string toUtf8(std::u32string_view codePoints);
size_t countCodePoints(std::string_view text);
/// Whether `text` is whole UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates and nothing
/// beyond U+10FFFF.
bool isValidUtf8(std::string_view text);
/// `text` with each invalid byte written as the replacement mark; `text` itself when it is valid.
std::string toValidUtf8(std::string_view text);

/// `text` with its control characters, line breaks and tabs aside, and its invalid bytes written as "\x1b", so that
/// text from outside cannot drive the terminal that shows it.
std::string escapeControls(std::string_view text);

}  // namespace engine
