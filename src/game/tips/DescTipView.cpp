/*
 * Fills a popup with a title and a rich text that scrolls when it is higher than its window. A
 * touched link goes to urlClick, which starts the role's travel, then closes the popup and cleans
 * the common view. The jump wanted on arrival waits in _deply, where the travel callback looks it
 * up.
 */
#include "game/tips/DescTipView.h"

#include "engine/ui/ScrollView.h"
#include "game/base/Dialogs.h"
#include "game/common/CommonCtrl.h"
#include "game/jump/JumpManager.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneCtl.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

constexpr float kFontSize = 18;
constexpr int kWalkMode = 1;
constexpr int kFlyMode = 2;

enum LinkField { kMode, kMap, kX, kY, kJumpKind, kJumpId, kFieldCount };

/// The numbers up to the first field that is none.
std::vector<int> readLink(std::string_view url) {
    // A bad field ends the list instead of shifting the ones behind it: "2,101,30,40,x,7" gives
    // {2, 101, 30, 40}, which travel takes as a flight without a jump.
    std::vector<int> fields;
    for (const std::string_view field : engine::split(url, ",")) {
        const auto number = engine::parseNumber<int>(field);
        if (!number) break;
        fields.push_back(*number);
    }
    return fields;
}

}  // namespace

void DescTipView::init() {
    _uiPath = "src/data/ui/tips/DescTipUI";
    on("blockTouch", &DescTipView::closeView);
    on("onClickClose", &DescTipView::closeView);
}

void DescTipView::openViewCallBack() {
    if (!_param.title || !_param.content) return;
    setText("textTitle", *_param.title);

    auto& scroll = get<engine::ScrollView>("scroll");
    const engine::Size view = scroll.getContentSize();
    auto& content =
        scroll.getContainer().add<util::RichTextEx>(*_param.content, util::MarkupStyle{.fontSize = kFontSize});
    content.setOpenUrlHandler(guard(&DescTipView::urlClick));
    content.setAnchorPoint({});
    // Never less than the window: in one 300 high, a text of 120 gets an area of 300 and a text of
    // 500 gets 500.
    const float height = std::max(view.height, content.autoSizeWithWidth(view.width));
    scroll.setInnerContainerSize({view.width, height});
    content.setPosition(0, height);
}

void DescTipView::urlClick(const std::string& url) {
    travel(url);
    closeView();
    CommonCtrl::instance->cleanView();
}

void DescTipView::travel(std::string_view url) {
    const std::vector<int> link = readLink(url);
    // kY is index 3, so at least four numbers must have been read before the fields below are
    // indexed.
    if (link.size() <= kY || (link[kMode] != kWalkMode && link[kMode] != kFlyMode)) return;

    // Cleared first, or a link with four fields would inherit the jump of the link followed before
    // it.
    _deply.reset();
    if (link.size() >= kFieldCount) _deply = config::Jump{.kind = link[kJumpKind], .id = link[kJumpId]};
    // Not guarded: the role arrives after the popup has closed.
    const auto callback = [self = engine::Handle<DescTipView>(*this)] {
        if (self && self->_deply) sys::JumpManager::jumpToView(*self->_deply);
    };
    const engine::Vec2 point{link[kX], link[kY]};
    if (link[kMode] == kFlyMode) {
        SceneCtl::instance->sendFlyShoes(link[kMap], point, callback);
    } else {
        OperateCtl::instance->doFindWayToScenePos(link[kMap], point,
                                                  {.useFlyShoes = false, .callback = callback, .isFlyShoesCB = true});
    }
}

void DescTipView::closeView() {
    closeAfterTouch(*this);
}

}  // namespace game
