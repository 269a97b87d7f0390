#include "data/table/UniqueKeys.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/Error.h"

namespace config {
namespace {

/// The position of the quote that closes the string which opens at `start`.
size_t endOfString(std::string_view json, size_t start) {
    size_t at = start + 1;
    while (json.at(at) != '"') at += json[at] == '\\' ? 2 : 1;
    return at;
}

/// The position of the last character of the comment that opens at `start`.
size_t endOfComment(std::string_view json, size_t start) {
    const std::string_view closer = json.at(start + 1) == '/' ? "\n" : "*/";
    return std::min(json.find(closer, start + 2), json.size()) + closer.size() - 1;
}

/// `keys` are those of one object, as views into `json`.
void checkObject(std::span<std::string_view> keys, std::string_view json, std::string_view file) {
    std::ranges::sort(keys);
    const auto twin = std::ranges::adjacent_find(keys);
    if (twin == keys.end()) return;
    const char* later = std::max(twin[0].data(), twin[1].data());
    engine::fail("{}:{}: the key {} is there twice", file, std::count(json.data(), later, '\n') + 1, *twin);
}

}  // namespace

void checkUniqueKeys(std::string_view json, std::string_view file) {
    std::vector<std::string_view> keys;  // of all the open objects, the outermost first
    std::vector<size_t> firstKeys;       // where each open object's keys begin
    std::string_view lastString;
    for (size_t at = 0; at < json.size(); ++at) {
        switch (json[at]) {
            case '"':
                lastString = json.substr(at, endOfString(json, at) + 1 - at);
                at += lastString.size() - 1;
                break;
            case '/': at = endOfComment(json, at); break;
            case ':': keys.push_back(lastString); break;
            case '{': firstKeys.push_back(keys.size()); break;
            case '}':
                checkObject(std::span(keys).subspan(firstKeys.back()), json, file);
                keys.resize(firstKeys.back());
                firstKeys.pop_back();
                break;
            default: break;
        }
    }
}

}  // namespace config
