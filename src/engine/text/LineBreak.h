// Where a line of Chinese and Latin text may end.
#pragma once

namespace engine {

/// Stands for a picture or another box in a line of text.
inline constexpr char32_t kObjectMark = U'\uFFFC';

/// A blank may hang past the end of a line.
constexpr bool isBlank(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

/// Ideographs, kana, full-width forms and the like: they stand alone instead of forming words.
constexpr bool isWide(char32_t character) {
    return character >= U'\u2E80';
}

/// Lines break after blanks and hyphens and on either side of a wide character, but never before closing punctuation or
/// after opening punctuation.
bool canBreakBetween(char32_t before, char32_t after);

}  // namespace engine
