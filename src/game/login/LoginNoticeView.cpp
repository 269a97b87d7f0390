/*
 * Fills the notice screen: the model's notices become tabs, and choosing a tab puts its text on
 * the scrolling page. `showNotices` runs on opening and again when LOGIN_NOTICES_ARRIVED fires, so
 * the notices may come before the screen or after it.
 */
#include "game/login/LoginNoticeView.h"

#include <algorithm>

#include "game/login/LoginCtrl.h"
#include "game/login/LoginEvent.h"
#include "util/RichTextEx.h"

namespace game {

void LoginNoticeView::init() {
    _uiPath = "src/data/ui/login/LoginNoticeUI";
    _uiOrder = 90;
    setNeedPlaySoundEffect(false);
    on("onClickCloseBtn", &LoginNoticeView::close);
}

void LoginNoticeView::openViewCallBack() {
    _tabs.createView(get<engine::ListView>("tabList"), {.interval = 25});
    _tabs.setSelectEventListener([this](LoginNoticeItem& tab) { showNoticeContent(tab.getData().value()); });
    listen(LoginEvent::LOGIN_NOTICES_ARRIVED, &LoginNoticeView::showNotices);
    showNotices();
}

void LoginNoticeView::showNotices() {
    auto notices = LoginCtrl::instance->getData().getLoginNotice().value_or(std::vector<LoginNotice>());
    // Sorts a copy, so the model keeps the order received. Notices of one type also keep that
    // order: types 2, 1, 2 become 1, 2, 2 with the same 2 still ahead.
    std::ranges::stable_sort(notices, {}, &LoginNotice::type);
    _tabs.setDataList(std::move(notices));
    _tabs.selectToIndex(1);
}

void LoginNoticeView::showNoticeContent(const LoginNotice& notice) {
    if (!notice.content) return;
    auto& page = get<engine::ScrollView>("ScrollView");
    const float width = page.getContentSize().width;

    page.getContainer().removeAllChildren();
    auto& body = page.getContainer().add<util::RichTextEx>(*notice.content, util::MarkupStyle{.fontSize = 20});
    body.setWrapWidth(width);
    page.setInnerContainerSize({width, body.getContentSize().height});
    // Hangs the text by its top left corner from the container's upper edge.
    body.setAnchorPoint({0, 1});
    body.setPosition(0, page.getInnerContainerSize().height);
}

}  // namespace game
