/*
 * Fills the message box from its parameter, fits the frame to the text and runs the callback of
 * the button pressed. Opening copies the parameter to `_shown`, from which the buttons, the body
 * and the click handlers all read. Each button ends in `closeAndRun`, which empties `_shown`, so
 * whatever needs the request must come before it. Links in the body go to `clickUrl`, which needs
 * no state of the box.
 */
#include "game/notice/PopMsgView.h"

#include "data/cfg/Lang.h"
#include "data/map/GridPos.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/notice/NoticeCtrl.h"
#include "game/notice/NoticeLinks.h"
#include "game/notice/NoticeTexts.h"
#include "game/notice/NoticeTokens.h"
#include "game/scene/ActionQueue.h"
#include "game/scene/SceneCtl.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

// Both index `btn_text` and `btn_callback`. A box with a single button uses the first slot; one
// that asks uses the first for cancel and the second for confirm.
constexpr size_t kFirstButton = 0;
constexpr size_t kConfirmButton = 1;

/// A higher body scrolls, or it would push the buttons off the screen.
constexpr float kMaxBodyHeight = 400;
constexpr float kScreenMargin = 16;

const std::string& textOr(const std::string& text, int defaultId) {
    return text.empty() ? config::lang[defaultId] : text;
}

/// The narrowest wrap, down to half of `widest`, that takes no more lines than `widest` does, so that the lines share
/// the text evenly and no word or two is left alone on the last.
void wrapEvenly(engine::RichText& body, float widest) {
    constexpr float kPrecision = 4;
    body.setWrapWidth(widest);
    const float height = body.getContentSize().height;
    float fits = widest;
    // Halves the gap between a width that keeps the line count and one taken as too narrow. From
    // 400 it tries 300 first, between 200 and 400, and stops after six tries, when the gap is
    // 3.125.
    for (float tooNarrow = widest / 2; fits - tooNarrow > kPrecision;) {
        const float middle = (fits + tooNarrow) / 2;
        body.setWrapWidth(middle);
        (body.getContentSize().height > height ? tooNarrow : fits) = middle;
    }
    // The last width tried may have been too narrow, so the one that fits is set again.
    body.setWrapWidth(fits);
}

}  // namespace

void PopMsgView::init() {
    _uiPath = "src/data/ui/notice/PopMsgUI";
    setLayer(sys::Layer::NOTICE);
    _uiOrder = 12;  // over the prompts beside it, which would cover its buttons
    on("okBtnClick", [this] {
        // Must come before `closeAndRun`, which empties the request that this reads. Cancelling
        // and closing skip it, so a ticked box counts only with the other two handlers.
        checkNoAlertToday();
        closeAndRun(kFirstButton);
    });
    on("sureBtnClick", [this] {
        checkNoAlertToday();
        closeAndRun(kConfirmButton);
    });
    on("cancelBtnClick", [this] { closeAndRun(kFirstButton); });
    on("closeButtonOnClick", [this] { closeAndRun(kFirstButton); });
    // The dimmer only keeps touches from what lies behind.
    ignore("blockTouch");
}

void PopMsgView::openViewCallBack() {
    _shown = _param;
    setText("titleText", textOr(_shown.title, NoticeTexts::kPopTitle));
    showButtons();
    showBody();
}

void PopMsgView::showButtons() {
    const bool asks = _shown.btn_type == PopMsgParam::Buttons::CancelAndConfirm;
    setVisible("closeButton", !asks);
    setVisible("cancelBtn", asks);
    setVisible("sureBtn", asks);
    // This button and the cancel button share the first text but fall back to different defaults
    // when it is empty.
    setText("closeButton", textOr(_shown.btn_text[kFirstButton], NoticeTexts::kPopConfirm));
    setText("cancelBtn", textOr(_shown.btn_text[kFirstButton], NoticeTexts::kPopCancel));
    setText("sureBtn", textOr(_shown.btn_text[kConfirmButton], NoticeTexts::kPopConfirm));

    setVisible("noAlertBox", !_shown.noAlert.empty());
    setVisible("noAlertText", !_shown.noAlert.empty());
    setVisible("Button_1", !_shown.hideCloseBtn);
}

void PopMsgView::showBody() {
    const engine::Text& placeholder = text("contentText");
    const engine::Rect area = node("contentPanel").getBoundingBox();
    const DecodedNotice decoded = NoticeStrDecode::strDecode(_shown.contens);

    engine::Node& parent = *placeholder.getParent();
    auto& body = parent.add<util::RichTextEx>(
        decoded.markup, util::MarkupStyle{.fontSize = placeholder.getFontSize(), .color = placeholder.getTextColor()});
    body.setName("body");
    if (decoded.hasUrl) body.setOpenUrlHandler(clickUrl);

    // The body has no wrap width yet, so this is the width of its longest line as written.
    const bool wraps = body.getContentSize().width > area.size.width;
    if (wraps) body.setWrapWidth(area.size.width);
    // With an area 200 high, a body of 260 gets its full height and 60 extra; a body of 900 is cut
    // to 400, gets 200 extra and scrolls.
    const float height = std::min(body.getContentSize().height, kMaxBodyHeight);
    const float extraHeight = std::max(height - area.size.height, 0.f);

    if (body.getContentSize().height > height) {
        engine::ScrollView& window = scrollOver(body, {area.size.width, height});
        // Anchored at its top left, the window hangs down from the placeholder's height, into the
        // room that `growBy` adds.
        window.setAnchorPoint({0, 1});
        window.setPosition(area.minX(), placeholder.getPosition().y);
    } else if (wraps) {
        // Evenly wrapped lines may leave room on the right, so the block stands in the middle of the area.
        wrapEvenly(body, area.size.width);
        body.setAnchorPoint({0, 1});
        // In an area 400 wide, a block wrapped to 340 starts 30 from the left edge.
        body.setPosition(area.minX() + (area.size.width - body.getContentSize().width) / 2,
                         placeholder.getPosition().y);
    } else {
        body.setAnchorPoint(engine::kAnchorCenter);
        // Text with line breaks of its own may be tall without wrapping. Moving its centre down by
        // half the extra height makes it grow downwards only.
        body.setPosition(placeholder.getPosition() - engine::Vec2{0, extraHeight / 2});
    }
    growBy(extraHeight);
}

/// Puts the body in a window of that size, through which the player scrolls it.
engine::ScrollView& PopMsgView::scrollOver(engine::Node& body, engine::Size size) {
    engine::Node& parent = *body.getParent();
    auto& window = parent.add<engine::ScrollView>();
    window.setName("bodyWindow");
    window.setContentSize(size);
    window.setScrollBarEnabled(true);
    window.setInnerContainerSize(body.getContentSize());

    // The body leaves its old parent before the container takes it over; from here it is reached
    // through `inner`.
    engine::Node& inner = window.getContainer().addChild(body.detach());
    inner.setAnchorPoint({0, 0});
    inner.setPosition(0, 0);
    window.jumpToTop();
    return window;
}

void PopMsgView::growBy(float height) {
    engine::Node& frame = node("bg");
    frame.setContentSize({frame.getContentSize().width, frame.getContentSize().height + height});
    // Lifts the box until the frame's lower edge clears the margin: an edge at -40 gives 56, and
    // one at 30 gives 0, as the box is never put lower than that.
    node("box").setPositionY(std::max(kScreenMargin - frame.getBoundingBox().minY(), 0.f));
}

void PopMsgView::checkNoAlertToday() {
    if (!_shown.noAlert.empty() && get<engine::CheckBox>("noAlertBox").isSelected()) {
        NoticeCtrl::instance->addNoAlert(_shown.noAlert);
    }
}

void PopMsgView::closeAndRun(size_t button) {
    // The callback is copied to a local, so it outlives both the emptied request and the closing.
    const auto callback = std::exchange(_shown, {}).btn_callback.at(button);
    close();
    // Runs after the closing, so a callback may ask for another message box without finding this
    // one still showing.
    if (callback) callback();
}

void PopMsgView::clickUrl(const std::string& url) {
    const NoticeToken link(url);
    if (link.tag() == "item_show") {
        NoticeLinks::open(link.tag(), url);
    } else if (link.tag() == "map" && link.numberAt(2) == SceneCtl::instance->getSceneId()) {
        const auto x = engine::parseNumber<int>(link[3]);
        const auto y = engine::parseNumber<int>(link[4]);
        if (x && y) ActionQueue::doFindWay(config::GridPos{*x, *y}.center());
    } else if (link.tag() == "handle" && link[1] == "handle_market") {
        NoticeLinks::open(link[1], url);
    }
}

}  // namespace game
