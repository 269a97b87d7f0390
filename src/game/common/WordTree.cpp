/*
 * Builds a byte tree from the word list and walks it from each place in a text to find words to
 * mask. Nodes are plain numbers: `_children` leads from a node and a byte to the next node, and
 * `_wordEnds` tells whether a word ends there.
 */
#include "game/common/WordTree.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr size_t kBytesPerStar = 3;
constexpr char kMaskWord = '*';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr auto kMarkupWords =
    std::to_array<std::string_view>({"color", "cs", "csprite", "fi", "guild_red", "handle", "item", "item_show",
                                     "mappos", "num", "open", "role", "role_pos", "str", "ur", "url"});

// Node 1 and byte 0x61 give 0x161. The cast keeps bytes from 0x80 up from spreading their sign
// over the node's bits. Node numbers must stay below 2^24 for the keys to be distinct.
constexpr uint32_t edge(uint32_t node, char byte) {
    return node << 8 | static_cast<unsigned char>(byte);
}

}  // namespace

WordTree WordTree::of(const std::vector<std::string>& list) {
    WordTree tree;
    bool first = true;
    for (std::string_view word : list) {
        if (std::exchange(first, false) && word.starts_with(kByteOrderMark)) word.remove_prefix(kByteOrderMark.size());
        if (!word.empty() && std::ranges::count(kMarkupWords, word) == 0) tree.word2Tree(word);
    }
    return tree;
}

void WordTree::word2Tree(std::string_view word) {
    uint32_t node = 0;
    for (const char byte : word) {
        // A new node's number is the present size of `_wordEnds`, so each added child must push
        // exactly one flag.
        const auto [child, added] = _children.try_emplace(edge(node, byte), static_cast<uint32_t>(_wordEnds.size()));
        if (added) _wordEnds.push_back(false);
        node = child->second;
    }
    _wordEnds[node] = true;
}

size_t WordTree::detect(std::string_view text) const {
    size_t longest = 0;
    uint32_t node = 0;
    for (size_t length = 1; length <= text.size(); ++length) {
        const auto child = _children.find(edge(node, text[length - 1]));
        if (child == _children.end()) break;
        node = child->second;
        // The walk goes on past a word's end: with "ab" and "abcd" listed, "abcx" gets as far as
        // "abc" and yields 2.
        if (_wordEnds[node]) longest = length;
    }
    return longest;
}

WordTree::Masked WordTree::mask(std::string_view text) const {
    Masked masked;
    size_t copied = 0;  // Text is copied in runs up to each match, so that a clean line costs one copy.
    for (size_t at = 0; at < text.size();) {
        const size_t length = detect(text.substr(at));
        if (length == 0) {
            ++at;
            continue;
        }
        // A match of 6 bytes at 4 copies what is pending before 4, adds two stars and goes on at
        // 10.
        masked.text.append(text.substr(copied, at - copied)).append(length / kBytesPerStar, kMaskWord);
        masked.changed = true;
        at += length;
        copied = at;
    }
    masked.text.append(text.substr(copied));
    return masked;
}

}  // namespace game
