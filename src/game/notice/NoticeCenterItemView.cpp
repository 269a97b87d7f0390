/*
 * Centres a floating text in its box and widens the box and its background when the text needs
 * more room.
 */
#include "game/notice/NoticeCenterItemView.h"

#include "util/RichTextEx.h"

namespace game {
namespace {

constexpr float kFontSize = 16;
constexpr float kSideRoom = 66;

}  // namespace

void NoticeCenterItemView::openViewCallBack() {
    engine::Node& box = node("msgBox");
    auto& line = box.add<util::RichTextEx>(_param, util::MarkupStyle{.fontSize = kFontSize});
    // The box only grows: a text 400 wide in a box of 300 makes the box 400 and the background
    // 466.
    if (const float width = line.getContentSize().width; width > box.getContentSize().width) {
        box.setContentSize({width, box.getContentSize().height});
        node("msgBg").setContentSize({width + kSideRoom, root().getContentSize().height});
    }
    line.setAnchorPoint(engine::kAnchorCenter);
    line.setPosition(box.getContentSize().center());
}

}  // namespace game
