// Any notice text decodes, to a markup whose size is bounded by that of the text; one that a player wrote holds no
// link.
#include "game/notice/NoticeStrDecode.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "support/ShippedTables.h"
#include "util/Markup.h"

namespace {

namespace Decode = game::NoticeStrDecode;

void check(std::string_view text) {
    constexpr size_t kBytesPerInputByte = 64;
    constexpr size_t kBytesOfTemplatesAndLinks = Decode::kMaxTokens * Decode::kMaxTokens * 2;
    if (Decode::strDecode(text).markup.size() > text.size() * kBytesPerInputByte + kBytesOfTemplatesAndLinks)
        std::abort();
    if (Decode::readComposed(text).channels.size() > Decode::kMaxChannels) std::abort();

    const std::string written = Decode::decodePlayerText(text).markup;
    if (written.size() > text.size() * kBytesPerInputByte) std::abort();
    for (const util::MarkupElement& element : util::parseMarkup(written)) {
        if (!element.style.url.empty()) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogLevel(engine::LogLevel::Off);
    support::loadShippedTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    check(input);
    // A short run would seldom spell a tag.
    for (const char* start :
         {"{item,[1,", "{item_show,", "{handle,3}{", "{mappos,a,1001,", "{notice,", "{fi,", "{style,["}) {
        check(start + input + "}");
    }
    return 0;
}
