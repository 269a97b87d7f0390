/*
 * Turns a step number into the sprite frames of its glyphs and places them on nodes of the scene.
 * The functions that choose frames touch no node, and each function that shows them asks its
 * chooser first, so the range checks sit in the choosers alone. A step outside a chooser's range
 * yields no frame, which the showing side turns into an empty column or a hidden node.
 */
#include "util/tools/StepNumerals.h"

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

namespace util::Tools {
namespace {

constexpr int64_t kTen = 10;

std::string glyph(int64_t number) {
    return fmt::format("dx_1_{}.png", number);
}

}  // namespace

// With `SPOKEN`, 25 gives glyphs 2, 10, 5 and 20 gives 2, 10. With `TENS_THEN_UNITS`, 25 gives 2,
// 5, while 15 gives 10, 5 because a single ten is drawn as glyph 10.
std::vector<std::string> getStepNumerals(int64_t step, StepGlyphRule rule) {
    if (step < 1 || step > kMostStepNumerals) return {};
    if (step <= kTen) return {glyph(step)};
    if (rule == StepGlyphRule::TENS_THEN_UNITS) {
        const int64_t tens = step / kTen;
        const int64_t units = step % kTen;
        return {glyph(tens > 1 ? tens : kTen), glyph(units > 0 ? units : kTen)};
    }
    std::vector<std::string> glyphs;
    // 20 and above lead with their tens, so that 20 never reads as 十 alone and 25 never as 十五.
    if (step >= 2 * kTen) glyphs.push_back(glyph(step / kTen));
    glyphs.push_back(glyph(kTen));
    if (step % kTen != 0) glyphs.push_back(glyph(step % kTen));
    return glyphs;
}

void showStepNumerals(engine::Node& column, int64_t step, StepGlyphRule rule, StepColumnAlign align) {
    column.removeAllChildren();
    const std::vector<std::string> glyphs = getStepNumerals(step, rule);
    const float height = glyphs.size() == 1 ? kSingleHeight : kStackedHeight;
    const engine::Size room = column.getContentSize();
    const float stack = height * static_cast<float>(glyphs.size());
    const float bottom = align == StepColumnAlign::FOOT ? 0 : (room.height - stack) / 2;
    // Positions are glyph centres, filled from the top down. Two glyphs in a column 100 high make
    // a stack of 48: in the middle they stand at 62 and 38, on the foot at 36 and 12.
    float y = bottom + stack - height / 2;
    for (const std::string& frame : glyphs) {
        auto& sprite = column.add<engine::Sprite>(kStepSheet, frame);
        const float drawn = sprite.getContentSize().height;
        // A frame without height keeps its own scale, which avoids a division by zero.
        if (drawn > 0) sprite.setScale(height / drawn);
        sprite.setPosition({room.width / 2, y});
        y -= height;
    }
}

std::pair<std::optional<std::string>, std::optional<std::string>> getStageGlyphs(int64_t step) {
    if (step < 1) return {};
    if (step < kTen) return {glyph(step), std::nullopt};
    const int64_t units = step % kTen;
    return {glyph(kTen), units == 0 ? std::nullopt : std::optional(glyph(units))};
}

void showStageGlyphs(engine::Node& upper, engine::Node& lower, int64_t step) {
    const auto [high, low] = getStageGlyphs(step);
    for (const auto& [node, frame] : {std::pair{&upper, &high}, std::pair{&lower, &low}}) {
        // Visibility is set both ways, so a node hidden for an earlier step comes back when a
        // later one has a frame.
        node->setVisible(frame->has_value());
        if (!*frame) continue;
        if (auto* image = dynamic_cast<engine::ImageView*>(node)) image->loadCSprite(kStepSheet, **frame);
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->loadCSprite(kStepSheet, **frame);
    }
}

std::optional<std::string> getStepBadge(int64_t step) {
    if (step < 0 || step > kMostStepBadge) return std::nullopt;
    return fmt::format("dx_2_{}.png", step);
}

void setStepBadge(engine::Node& badge, int64_t step) {
    const auto frame = getStepBadge(step);
    badge.setVisible(frame.has_value());
    if (!frame) return;
    if (auto* image = dynamic_cast<engine::ImageView*>(&badge)) image->loadCSprite(kStepSheet, *frame);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&badge)) sprite->loadCSprite(kStepSheet, *frame);
}

}  // namespace util::Tools
