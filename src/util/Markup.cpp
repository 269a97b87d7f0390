#include "util/Markup.h"

#include <array>
#include <span>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/io/Files.h"

namespace util {

using engine::Color;

namespace {

constexpr std::string_view kOpener = "<font ";
constexpr std::string_view kCloser = "</font>";
constexpr std::string_view kBlanks = " \t\r\n";

constexpr float kMaxEffectSize = 16;
constexpr float kMaxBoxSide = 720;
constexpr float kMaxItemScale = 4;
constexpr int kMaxFrameNumber = 99'999;
constexpr int kMaxFrameDelay = 60'000;

using Rewrite = std::pair<std::string_view, std::string_view>;
/// In the order they are undone; the ampersand comes last so that nothing is undone twice.
constexpr std::array<Rewrite, 3> kEscapes{{{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}};
/// These leave one kind of opening tag and one closing tag.
constexpr std::array<Rewrite, 6> kShorthands{{{"<br>", "\n"},
                                              {"<BR>", "\n"},
                                              {"<image ", kOpener},
                                              {"<animation ", kOpener},
                                              {"<item ", kOpener},
                                              {"/>", "/></font>"}}};

std::string rewritten(std::string_view text, std::span<const Rewrite> rules) {
    std::string result(text);
    for (const auto& [from, to] : rules) {
        if (result.find(from) != std::string::npos) result = engine::replaceAll(result, from, to);
    }
    return result;
}

std::optional<std::string_view> between(char open, std::string_view value, char close) {
    if (value.size() < 2 || value.front() != open || value.back() != close) return std::nullopt;
    return value.substr(1, value.size() - 2);
}

std::string_view unquoted(std::string_view value) {
    return between('\'', value, '\'').value_or(value);
}

Color readColor(std::string_view value) {
    return Color::parse(between('\'', value, '\'').value_or("")).value_or(engine::kWhite).withAlpha(255);
}

/// Leaves `target` alone when `value` is no number.
template <class Target, class Number>
void markupReadNumber(Target& target, std::string_view value, Number low, Number high) {
    if (const auto number = engine::parseNumber<double>(value)) {
        target = static_cast<Number>(std::clamp<double>(*number, low, high));
    }
}

void readOffset(engine::Vec2& offset, std::string_view value) {
    const auto numbers = engine::split(between('(', value, ')').value_or(""), ",");
    if (numbers.size() != 2) return;
    markupReadNumber(offset.x, numbers[0], -kMaxEffectSize, kMaxEffectSize);
    markupReadNumber(offset.y, numbers[1], -kMaxEffectSize, kMaxEffectSize);
}

/// Only a file's plainest path passes, because fonts and sheets are cached once for each way of writing it.
bool isInsideRes(std::string_view path) {
    for (const std::string_view detour : {"..", "/./", "//"}) {
        if (path.find(detour) != std::string_view::npos) return false;
    }
    return path.starts_with("res/") && engine::isContainedPath(path);
}

/// Roughly the pixels that have to be rasterised for one character. Each effect draws it once more, larger.
float inkPerCharacter(const MarkupStyle& style) {
    const auto area = [&](float spread) { return (style.fontSize + 2 * spread) * (style.fontSize + 2 * spread); };
    const float outline = (style.flags & kOutlineFlag) != 0 ? std::abs(style.outlineSize) : 0;
    float ink = area(0);
    if ((style.flags & kOutlineFlag) != 0) ink += area(outline);
    if ((style.flags & kShadowFlag) != 0) ink += area(outline + style.shadowBlurRadius);
    if ((style.flags & kGlowFlag) != 0) ink += area(outline + style.fontSize / 4);
    return ink;
}

unsigned flagSetBy(std::string_view key, std::string_view value) {
    if (key == "url") return kLinkFlag;
    if (key == "outlineColor") return kOutlineFlag;
    if (key == "shadowColor") return kShadowFlag;
    if (key == "glowColor") return kGlowFlag;
    if (value != "true") return 0;
    if (key == "italic") return kItalicFlag;
    if (key == "bold") return kBoldFlag;
    if (key == "underline") return kUnderlineFlag;
    if (key == "strikethrough") return kStrikethroughFlag;
    return 0;
}

void setStyleAttribute(MarkupStyle& style, std::string_view key, std::string_view value) {
    if (key == "color") style.color = readColor(value);
    if (key == "fontSize") markupReadNumber(style.fontSize, value, 1.f, MarkupLimits::kFontSize);
    if (key == "opacity") markupReadNumber<uint8_t, uint8_t>(style.opacity, value, 0, 255);
    if (key == "url") style.url = value;
    if (key == "outlineColor") style.outlineColor = readColor(value);
    if (key == "outlineSize") markupReadNumber(style.outlineSize, value, -1.f, kMaxEffectSize);
    if (key == "shadowColor") style.shadowColor = readColor(value);
    if (key == "shadowOffset") readOffset(style.shadowOffset, value);
    if (key == "shadowBlurRadius") markupReadNumber(style.shadowBlurRadius, value, 0.f, kMaxEffectSize);
    if (key == "glowColor") style.glowColor = readColor(value);
    if (key == "fontName") {
        if (auto path = "res/fonts/" + std::string(value); isInsideRes(path)) style.fontName = std::move(path);
    }
}

/// Everything that an open element hands down.
struct Attributes {
    MarkupStyle style;
    std::optional<std::string_view> csprite;
    std::string_view name;
    std::optional<int> startFrame;
    int endFrame = 0;
    int delay = 0;
    std::optional<float> width;
    std::optional<float> height;
    float rotation = 0;
    std::optional<int64_t> baseid;
    std::optional<int64_t> num;
    std::optional<float> scale;

    void set(std::string_view key, std::string_view value) {
        setStyleAttribute(style, key, value);
        if (key == "csprite") csprite = unquoted(value);
        if (key == "name") name = unquoted(value);
        if (key == "startFrame") markupReadNumber(startFrame, value, 0, kMaxFrameNumber);
        if (key == "endFrame") markupReadNumber(endFrame, value, 0, kMaxFrameNumber);
        if (key == "delay") markupReadNumber(delay, value, 0, kMaxFrameDelay);
        if (key == "width") markupReadNumber(width, value, 0.f, kMaxBoxSide);
        if (key == "height") markupReadNumber(height, value, 0.f, kMaxBoxSide);
        if (key == "setRotation") markupReadNumber(rotation, value, -360.f, 360.f);
        if (key == "baseid") baseid = engine::parseNumber<int64_t>(value);
        if (key == "num") num = engine::parseNumber<int64_t>(value);
        if (key == "scale") markupReadNumber(scale, value, 0.f, kMaxItemScale);
    }

    /// `tag` is what stands between the opener and its ">".
    void read(std::string_view tag) {
        if (tag.ends_with('/')) tag.remove_suffix(1);
        unsigned flags = 0;
        while (!tag.empty()) {
            const std::string_view word = tag.substr(0, tag.find_first_of(kBlanks));
            tag.remove_prefix(std::min(word.size() + 1, tag.size()));
            const size_t equals = word.find('=');
            if (equals == std::string_view::npos) continue;
            const std::string_view key = word.substr(0, equals);
            const std::string_view value = word.substr(equals + 1);
            if (value.empty() || value.size() > MarkupLimits::kValueBytes) continue;
            set(key, value);
            flags |= flagSetBy(key, value);
        }
        if (flags != 0) style.flags = flags;
    }
};

class Parser {
public:
    explicit Parser(const MarkupStyle& defaults) : _open{{defaults}} {}

    std::vector<MarkupElement> parse(std::string_view markup) && {
        for (const std::string_view chunk : engine::split(markup, kCloser)) {
            const auto runs = engine::split(chunk, kOpener);
            if (!runs.front().empty()) addRun(runs.front());
            for (const std::string_view run : std::span(runs).subspan(1)) open(run);
            close();
        }
        return std::move(_elements);
    }

private:
    void open(std::string_view run) {
        const size_t tagEnd = run.find('>');
        const bool complete = tagEnd != std::string_view::npos;
        if (_open.size() > MarkupLimits::kDepth) {
            ++_levelsTooDeep;
        } else {
            _open.push_back(_open.back());
            if (complete) _open.back().read(run.substr(0, tagEnd));
        }
        addRun(complete ? std::string(run.substr(tagEnd + 1)) : std::string(kOpener).append(run));
    }

    void close() {
        if (_levelsTooDeep > 0) {
            --_levelsTooDeep;
        } else if (_open.size() > 1) {
            _open.pop_back();
        }
    }

    void addRun(std::string_view text) {
        bool first = true;
        for (const std::string_view line : engine::split(text, "\n")) {
            if (!std::exchange(first, false)) add(MarkupElement::LineBreak{});
            addLine(line, _open.back());
        }
    }

    void addLine(std::string_view line, const Attributes& at) {
        if (!at.baseid && !at.csprite) {
            if (!line.empty() && line != " ") addText(rewritten(line, kEscapes), at.style);
        } else if (++_nodeCount <= MarkupLimits::kNodes) {
            addNode(at);
        }
    }

    void addText(std::string text, const MarkupStyle& style) {
        const float ink = inkPerCharacter(style);
        std::string_view rest = text;
        while (!rest.empty() && (_inkLeft -= ink) >= 0) engine::popCodePoint(rest);
        text.resize(text.size() - rest.size());
        if (!text.empty()) add(MarkupElement::Text{std::move(text)});
    }

    void addNode(const Attributes& at) {
        if (at.baseid) return add(MarkupElement::Item{*at.baseid, at.num, at.scale});

        const std::string sheet = (at.startFrame ? "" : "res/newui/") + std::string(*at.csprite);
        if (!isInsideRes(sheet)) return;
        if (at.startFrame) {
            const int endFrame = std::min(at.endFrame, *at.startFrame + MarkupLimits::kAnimationFrames - 1);
            const auto size = at.width && at.height ? std::optional(engine::Size{*at.width, *at.height}) : std::nullopt;
            add(MarkupElement::Animation{sheet, std::string(at.name), *at.startFrame, endFrame, at.delay, size});
        } else if (at.style.url.empty()) {
            add(MarkupElement::Picture{sheet, std::string(at.name), at.rotation, at.height});
        } else {
            add(MarkupElement::Picture{sheet, std::string(at.name)});
        }
    }

    void add(decltype(MarkupElement::content) content) {
        if (_elements.size() < MarkupLimits::kElements) _elements.push_back({std::move(content), _open.back().style});
    }

    std::vector<Attributes> _open;  ///< The first holds the defaults and is never closed.
    std::vector<MarkupElement> _elements;
    size_t _levelsTooDeep = 0;
    size_t _nodeCount = 0;
    float _inkLeft = MarkupLimits::kInkPixels;
};

}  // namespace

std::string escapeMarkup(std::string_view text) {
    std::string result(text);
    for (auto escape = kEscapes.rbegin(); escape != kEscapes.rend(); ++escape) {
        result = engine::replaceAll(result, escape->second, escape->first);
    }
    return result;
}

std::vector<MarkupElement> parseMarkup(std::string_view markup, const MarkupStyle& defaults) {
    if (markup.empty()) return {{MarkupElement::LineBreak{}, defaults}};
    return Parser(defaults).parse(rewritten(markup.substr(0, MarkupLimits::kBytes), kShorthands));
}

}  // namespace util
