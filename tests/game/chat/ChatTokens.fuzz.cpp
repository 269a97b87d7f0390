// Any line typed into the chat, with any item picked: what leaves holds no token but the faces that the player may use,
// and a picked item's name is linked only when it fits whole.
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/chat/ChatInputRules.h"
#include "game/notice/NoticeStrDecode.h"
#include "support/ShippedTables.h"
#include "util/Markup.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

/// Odd faces are locked.
bool isLocked(int face) {
    return face % 2 != 0;
}

/// Every brace of the line opens a token of a face that is not locked.
void checkOnlyFaces(std::string_view line) {
    for (size_t open = line.find('{'); open != std::string_view::npos; open = line.find('{', open + 1)) {
        require(line.substr(open).starts_with("{fi,"));
        const size_t close = line.find('}', open);
        require(close != std::string_view::npos);
        const auto face = engine::parseNumber<int>(line.substr(open + 4, close - open - 4));
        require(face && !isLocked(*face));
    }
    require(std::ranges::count(line, '{') == std::ranges::count(line, '}'));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogLevel(engine::LogLevel::Off);
    support::loadShippedTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t maxChars = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t cut = std::min(input.find('\n'), input.size());
    const std::string_view typed = input.substr(0, cut);
    const std::string_view name = input.substr(std::min(cut + 1, input.size()));

    const std::string line = game::convertFaceCodes(game::stripTokenBraces(typed), isLocked);
    checkOnlyFaces(line);
    for (const util::MarkupElement& element : util::parseMarkup(game::NoticeStrDecode::decodePlayerText(line).markup))
        require(element.style.url.empty());

    const game::PickedItem picked = game::appendPickedItem(typed, name, maxChars);
    require(engine::countCodePoints(picked.input) <= maxChars);
    if (picked.linked) require(picked.input.ends_with(engine::toUtf8(engine::toCodePoints(name))));
    return 0;
}
