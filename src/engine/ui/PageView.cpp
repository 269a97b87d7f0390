/*
 * Makes a list stop on whole pages by turning releases and wheel notches into calls of
 * `scrollToPage`. Progress is measured in pages with a fraction, while `_page` holds the page last
 * rested on and changes when scrolling stops.
 */
#include "engine/ui/PageView.h"

namespace engine {

namespace {

constexpr float kTurnSeconds = 0.35f;
/// A flick faster than this turns the page however short it was.
constexpr float kFlickSpeed = 300;

}  // namespace

PageView::PageView() {
    ScrollView::setDirection(ScrollDirection::HORIZONTAL);
    setScrollBarEnabled(false);
    setBounceEnabled(true);
}

void PageView::scrollToPage(int index) {
    scrollToItem(limited(index), kAnchorCenter, kAnchorCenter, kTurnSeconds);
}

void PageView::forceDoLayout() {
    // Pages get their size before the base class measures and places them.
    for (const auto& page : getContainer().getChildren()) page->setContentSize(getContentSize());
    ListView::forceDoLayout();
}

float PageView::getPagesScrolled() const {
    // Pages 400 wide with a margin of 20 have a pitch of 420, so an offset of 630 is 1.5 pages.
    const float pitch = (isHorizontal() ? getContentSize().width : getContentSize().height) + getItemsMargin();
    return pitch > 0 ? (isHorizontal() ? getScrollOffset().x : getScrollOffset().y) / pitch : 0;
}

void PageView::onLetGo(Vec2 velocity) {
    const float onwards = isHorizontal() ? -velocity.x : velocity.y;
    const float pages = getPagesScrolled();
    // From 1.2 pages, a fast flick onwards goes to 2; a fast one back, or a slow release, goes to
    // 1.
    const float target = onwards > kFlickSpeed    ? std::ceil(pages)
                         : onwards < -kFlickSpeed ? std::floor(pages)
                                                  : std::round(pages);
    scrollToPage(static_cast<int>(target));
}

void PageView::onCameToRest() {
    const int page = limited(static_cast<int>(std::round(getPagesScrolled())));
    ListView::onCameToRest();
    if (std::exchange(_page, page) != page) emit(WidgetEvent::TURNING);
}

bool PageView::receiveWheel(Vec2 notches) {
    const float onwards = notches.x - notches.y;
    // `_page` lags until the turn is over, so notches that arrive meanwhile are swallowed.
    if (onwards != 0 && !isAutoScrolling()) scrollToPage(getCurrentPageIndex() + (onwards > 0 ? 1 : -1));
    return true;
}

}  // namespace engine
