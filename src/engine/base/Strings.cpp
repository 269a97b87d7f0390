/*
 * Reads numbers, cuts and joins text, and walks UTF-8 that may be broken. The code point functions
 * rest on `popCodePoint`, which takes at least one byte off a text that is not empty, so loops
 * over it end on any input, and on `appendUtf8`, which writes valid UTF-8 for any value.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include <boost/locale/utf.hpp>
#include <fmt/format.h>

namespace engine {

using Utf8 = boost::locale::utf::utf_traits<char>;

// The number must fill the whole text: "12px", " 12", "+12" and "" all give none, since
// `from_chars` skips no blanks and takes no plus sign. A value that does not fit gives none too,
// such as "300" for an unsigned char.
template <class T>
std::optional<T> parseNumber(std::string_view text, [[maybe_unused]] int base) {
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_integral_v<T>) {
        result = std::from_chars(text.data(), end, value, base);
    } else {
        result = std::from_chars(text.data(), end, value);
        // `from_chars` also reads "inf" and "nan", which are turned down here. A failed read
        // leaves the zero in `value`, passes this test and is caught by the error code below.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

// The header includes no <charconv>, so that the many files that read a number do not all compile it.
template std::optional<signed char> parseNumber(std::string_view, int);
template std::optional<unsigned char> parseNumber(std::string_view, int);
template std::optional<short> parseNumber(std::string_view, int);
template std::optional<unsigned short> parseNumber(std::string_view, int);
template std::optional<int> parseNumber(std::string_view, int);
template std::optional<unsigned> parseNumber(std::string_view, int);
template std::optional<long> parseNumber(std::string_view, int);
template std::optional<unsigned long> parseNumber(std::string_view, int);
template std::optional<long long> parseNumber(std::string_view, int);
template std::optional<unsigned long long> parseNumber(std::string_view, int);
template std::optional<float> parseNumber(std::string_view, int);
template std::optional<double> parseNumber(std::string_view, int);

// "a,,b" cut at "," gives "a", "" and "b", and an empty text gives one empty piece, so the result
// is never empty. An empty separator would be found at 0 for ever, so it leaves the text in one
// piece.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // For a text of blanks alone `first` is `npos`, and `substr` would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Joins the pieces with `to`; the glue is still empty before the first piece. What is put in is
// not searched again, so "a" to "aa" ends, and an empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    std::string_view glue;
    for (const std::string_view piece : split(text, from)) {
        result.append(glue).append(piece);
        glue = to;
    }
    return result;
}

std::string toLower(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        // The bytes of longer UTF-8 sequences are all 0x80 or above, so none is taken for a
        // letter.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return result;
}

char32_t popCodePoint(std::string_view& text) {
    auto next = text.begin();
    const char32_t codePoint = Utf8::decode(next, text.end());
    const bool valid = boost::locale::utf::is_valid_codepoint(codePoint);
    // Decoding may have read past a broken sequence, so only its first byte is dropped: 0xE2
    // followed by "A" gives the mark and then "A", which would otherwise be lost.
    text.remove_prefix(valid ? next - text.begin() : 1);
    return valid ? codePoint : kReplacementMark;
}

void appendUtf8(std::string& text, char32_t codePoint) {
    // Surrogates and values beyond U+10FFFF become the mark, which keeps the text valid.
    Utf8::encode(boost::locale::utf::is_valid_codepoint(codePoint) ? codePoint : kReplacementMark,
                 std::back_inserter(text));
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += popCodePoint(text);
    return codePoints;
}

std::string toUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) appendUtf8(text, codePoint);
    return text;
}

size_t countCodePoints(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) popCodePoint(text);
    return count;
}

bool isValidUtf8(std::string_view text) {
    for (auto next = text.begin(); next != text.end();) {
        if (!boost::locale::utf::is_valid_codepoint(Utf8::decode(next, text.end()))) return false;
    }
    return true;
}

std::string toValidUtf8(std::string_view text) {
    return isValidUtf8(text) ? std::string(text) : toUtf8(toCodePoints(text));
}

std::string escapeControls(std::string_view text) {
    constexpr char32_t kDelete = 0x7F;
    constexpr char32_t kLastControl = 0x9F;
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t codePoint = popCodePoint(text);
        const std::string_view bytes = rest.substr(0, rest.size() - text.size());
        // A genuine U+FFFD in the text takes three bytes, so a mark that used up one byte stands
        // for an invalid one.
        const bool isInvalid = codePoint == kReplacementMark && bytes.size() == 1;
        const bool isControl = (codePoint < U' ' && codePoint != U'\n' && codePoint != U'\t') ||
                               (codePoint >= kDelete && codePoint <= kLastControl);
        if (!isInvalid && !isControl) {
            escaped += bytes;
            continue;
        }
        // Escapes byte by byte: U+0085, stored as C2 85, comes out as "\xc2\x85".
        for (const char byte : bytes) {
            fmt::format_to(std::back_inserter(escaped), "\\x{:02x}", static_cast<uint8_t>(byte));
        }
    }
    return escaped;
}

}  // namespace engine
