/*
 * Lets a picture name through only if it is short and made of plain ASCII characters, and logs the
 * refused ones.
 */
#include "util/tools/PictureName.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"

namespace util::Tools {
namespace {

constexpr size_t kLongestName = 64;

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

bool isPlainPictureName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestName && std::ranges::all_of(name, isNameChar);
}

std::optional<std::string> plainPictureName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (isPlainPictureName(name)) return std::string(name);
    // Kept across calls so that a repeated name is logged once. The limit of 256 bounds the
    // memory, and once it is reached new refusals go unlogged.
    static std::set<std::string, std::less<>> refused;
    if (refused.size() < 256 && refused.emplace(name).second)
        engine::logWarning("Picture name from the server refused: {:?}", name);
    return std::nullopt;
}

}  // namespace util::Tools
