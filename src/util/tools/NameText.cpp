#include "util/tools/NameText.h"

#include "engine/base/Strings.h"

namespace util::Tools {

namespace {

constexpr size_t kSpaceNamePieceBytes = 3;
constexpr std::string_view kSpaceNameColon = "：";

bool isUtf8ContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string spreadOut(std::string_view name, std::string_view gap) {
    std::string text;
    while (!name.empty()) {
        engine::appendUtf8(text, engine::popCodePoint(name));
        if (!name.empty()) text += gap;
    }
    return text;
}

}  // namespace

std::string getVerticalName(std::string_view name) {
    return spreadOut(name, "\n");
}

std::string getSpaceName(std::string_view name, const NameSpread& spread) {
    // Measured in bytes of UTF-8, three to a Chinese character, whatever characters the name holds.
    std::string_view gap;
    switch (name.size()) {
        case 4 * kSpaceNamePieceBytes: return std::string(name).append(kSpaceNameColon);
        case 3 * kSpaceNamePieceBytes: gap = spread.three; break;
        case 2 * kSpaceNamePieceBytes: gap = spread.two; break;
        default: return std::string(kSpaceNameColon);
    }
    std::string text;
    size_t start = 0;
    for (size_t cut = kSpaceNamePieceBytes; cut < name.size(); cut += kSpaceNamePieceBytes) {
        // A cut never falls inside a character: it moves on to the next one.
        size_t at = cut;
        while (at < name.size() && isUtf8ContinuationByte(name[at])) ++at;
        if (at <= start || at >= name.size()) continue;
        text.append(name.substr(start, at - start)).append(gap);
        start = at;
    }
    return text.append(name.substr(start)).append(kSpaceNameColon);
}

}  // namespace util::Tools
