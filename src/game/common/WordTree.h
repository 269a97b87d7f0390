// The listed words as a tree of their bytes, and the masking of them in a text. The cost of a mask grows with the
// text and the longest word, never with the number of words.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

class WordTree {
public:
    struct Masked {
        std::string text;
        bool changed = false;
    };

    /// From a word list as stored: a byte-order mark before the first word is dropped, and so are the words of the
    /// chat's markup and tokens, which masking would break.
    static WordTree of(const std::vector<std::string>& list);

    void word2Tree(std::string_view word);
    /// The length of the longest listed word that `text` begins with, or 0.
    size_t detect(std::string_view text) const;
    /// The longest listed word at each place becomes a star for every three bytes: one for each Chinese character.
    /// The scan goes on right after each masked word.
    Masked mask(std::string_view text) const;

private:
    std::unordered_map<uint32_t, uint32_t> _children;  ///< By parent node and byte. Node 0 is the root.
    std::vector<bool> _wordEnds{false};                ///< By node.
};

}  // namespace game
