// Any markup parses within the limits, and any text survives being escaped.
#include "util/Markup.h"

#include <cstdlib>

namespace {

using util::MarkupElement;

// Aborts in every build, unlike assert, which vanishes under NDEBUG. The fuzzer takes the abort as
// a finding.
void require(bool condition) {
    if (!condition) std::abort();
}

void checkPath(std::string_view path) {
    require(path.starts_with("res/") && path.find("..") == std::string_view::npos);
    require(path.find("/./") == std::string_view::npos && path.find("//") == std::string_view::npos);
}

void checkBounds(std::string_view markup) {
    const auto elements = util::parseMarkup(markup);
    require(elements.size() <= util::MarkupLimits::kElements);
    for (const auto& [content, style] : elements) {
        // Size 0 is ruled out too.
        require(style.fontSize >= 1 && style.fontSize <= util::MarkupLimits::kFontSize);
        checkPath(style.fontName);
        if (const auto* picture = std::get_if<MarkupElement::Picture>(&content)) checkPath(picture->sheet);
        if (const auto* animation = std::get_if<MarkupElement::Animation>(&content)) {
            checkPath(animation->sheet);
            // Both ends count as frames, so a difference below the limit means at most that many
            // frames.
            require(animation->endFrame - animation->startFrame < util::MarkupLimits::kAnimationFrames);
        }
    }
}

void checkEscaping(std::string_view text) {
    // The leading x keeps the line from being empty, which would parse as a line break. Text stops
    // at the first newline, because that would start another element. Without a newline find()
    // gives npos, and the minimum brings it down to 4096.
    const std::string line = "x" + std::string(text.substr(0, std::min<size_t>(text.find('\n'), 4096)));
    const auto elements = util::parseMarkup(util::escapeMarkup(line));
    require(elements.size() == 1 && std::get<MarkupElement::Text>(elements[0].content).text == line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes have no closing zero and may be none at all, so the size must travel with them.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkBounds(input);
    // Without the start of a tag, a short run would seldom reach the attributes.
    checkBounds("<image csprite='res/a' " + std::string(input));
    checkEscaping(input);
    return 0;
}
