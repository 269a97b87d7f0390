#include "util/tools/NameText.h"

#include "engine/base/Strings.h"

namespace util::Tools {

namespace {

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
    const size_t length = engine::countCodePoints(name);
    return spreadOut(name, length == 2 ? spread.two : length == 3 ? spread.three : "") + "：";
}

}  // namespace util::Tools
