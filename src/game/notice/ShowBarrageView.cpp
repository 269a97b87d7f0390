/*
 * Sends the typed line on the barrage channel, through the word filter, if it is not empty and the
 * channel's cooldown has passed. A refusal shows a notice and leaves the text in the field for
 * another try.
 */
#include "game/notice/ShowBarrageView.h"

#include "data/cfg/ChatData.h"
#include "engine/ui/TextField.h"
#include "game/base/Notices.h"
#include "game/common/SensitiveWordsCtrl.h"
#include "game/notice/ChatShow.h"
#include "game/notice/NoticeTexts.h"
#include "sys/Time.h"

namespace game {
void ShowBarrageView::init() {
    _uiPath = "src/data/ui/notice/ShowBarrageUI";
    on("onSendClick", &ShowBarrageView::onSendClick);
    on("closeButtonOnClick", &ShowBarrageView::close);
    // A touch beside the window neither closes nor sends.
    ignore("blockTouch");
}

void ShowBarrageView::onSendClick() {
    const std::string typed = get<engine::TextField>("input_txt").getString();
    if (typed.empty()) return showNotice(NoticeTexts::kTypeSomething);
    // Comes after the test for empty text because passing it starts the cooldown, which an empty
    // line should not cost.
    if (!checkTalkAble()) return showNotice(NoticeTexts::kTooSoon);

    sys::fire(ChatEvent::SEND_ON_CHANNEL, NoticeChannel::BARRAGE_NOTICE,
              SensitiveWordsCtrl::instance->getString(typed).text);
    setText("input_txt", "");
}

bool ShowBarrageView::checkTalkAble() {
    const int cooldown = config::ChatData.DATA2.at(static_cast<int>(NoticeChannel::BARRAGE_NOTICE)).cd;
    const int64_t now = sys::Time::instance->getServerTime();
    // With a cooldown of 10, a send at 100 blocks one at 109 and allows one at 110. A refused try
    // does not extend the wait.
    if (_lastSendTime && now - *_lastSendTime < cooldown) return false;
    _lastSendTime = now;
    return true;
}

}  // namespace game
