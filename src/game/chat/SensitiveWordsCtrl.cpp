/*
 * Masks listed words in a text by scanning it from left to right. `init` prepares a sorted list
 * without the markup words, and `getString` asks `detect` at each position for the longest match
 * there, which works only on that sorted list.
 */
#include "game/chat/SensitiveWordsCtrl.h"

#include <algorithm>
#include <array>

#include "data/cfg/SensitiveWords.h"

namespace game {
namespace {

const sys::ModuleRegistration<SensitiveWordsCtrl> kModule("sensitiveWords");

constexpr size_t kBytesPerStar = 3;

/// Masking these would break the markup and the tokens of a chat line.
constexpr auto kMarkupWords =
    std::to_array<std::string_view>({"color", "cs", "csprite", "fi", "guild_red", "handle", "item", "item_show",
                                     "mappos", "num", "open", "role", "role_pos", "str", "ur", "url"});

}  // namespace

void SensitiveWordsCtrl::init() {
    _words = config::SensitiveWords.words;
    std::erase_if(_words, [](std::string_view word) { return std::ranges::count(kMarkupWords, word) > 0; });
    std::ranges::sort(_words);
}

// Narrows the list one byte at a time. A longer beginning never sorts before a shorter one, so
// each search resumes where the last ended. With "ab" and "abcd" listed, "abcx" matches at length
// 2, still has a candidate at 3, fails at 4 and gives 2.
size_t SensitiveWordsCtrl::detect(std::string_view text) const {
    size_t longest = 0;
    auto word = _words.begin();
    for (size_t length = 1; length <= text.size(); ++length) {
        const std::string_view beginning = text.substr(0, length);
        word = std::lower_bound(word, _words.end(), beginning);
        if (word == _words.end() || !word->starts_with(beginning)) break;
        if (word->size() == length) longest = length;
    }
    return longest;
}

SensitiveWordsCtrl::Masked SensitiveWordsCtrl::getString(std::string_view text) const {
    Masked masked;
    while (!text.empty()) {
        if (const size_t length = detect(text)) {
            masked.text.append(length / kBytesPerStar, '*');
            masked.changed = true;
            // The scan resumes behind the whole match, so matches never overlap.
            text.remove_prefix(length);
        } else {
            masked.text += text.front();
            text.remove_prefix(1);
        }
    }
    return masked;
}

}  // namespace game
