/*
 * Queues quick-action prompts and keeps NoticeTipView showing the last of them. The view is opened
 * once in init and afterwards only shown or hidden. Prompts enter through addCommandQueue, and
 * each change that affects the end of the queue goes on to showNewest or hides the view. Muted
 * keys are kept apart from the queue, so they outlast its clearing.
 */
#include "game/notice/NoticeTipCtrl.h"

#include <algorithm>

#include "data/cfg/MiscData.h"
#include "data/cfg/NoticeTipData.h"
#include "game/GameEvent.h"
#include "game/bag/BagEvent.h"
#include "game/notice/ActTipView.h"
#include "game/notice/NoticeTipView.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const sys::ModuleRegistration<NoticeTipCtrl> kModule("noticeTip");

constexpr double kMinuteMs = 60'000;

int lowestLevelFor(const std::string& key) {
    const auto* row = config::NoticeTipData.DATA1.find(key);
    // A row can raise the general minimum but not lower it: with a minimum of 30, a row of 20
    // gives 30 and a row of 50 gives 50.
    return std::max(config::MiscData.DATA1.notice_tip_show_level.value, row ? row->show_lev : 0);
}

}  // namespace

void NoticeTipCtrl::init() {
    listen(GameEvent::MAIN_UI_IS_OPEN, [this](bool isFirst) {
        if (isFirst) showNewest();
    });
    listen(BagEvent::USABLE_ITEM_GAINED, [this](const ItemInfo& item) {
        addCommandQueue({.type = PromptType::ITEM, .value = item.base_id, .info = item});
    });
    view<NoticeTipView>().open();
}

void NoticeTipCtrl::addCommandQueue(const NoticeTipCommand& command) {
    // The bag may list usable items before the server has told the role's level.
    if (_isSuppressed || !MainRoleVo::instance) return;
    const std::string key = command.key();
    if (_notShowArr.contains(key) || MainRoleVo::instance->role_lev < lowestLevelFor(key)) return;
    // A repeated key moves to the end with its new data: A, B and then A again leaves B, A.
    std::erase_if(_noticeQueue, [&](const NoticeTipCommand& queued) { return queued.key() == key; });
    _noticeQueue.push_back(command);
    showNewest();
}

void NoticeTipCtrl::removeCommandQueue(const NoticeTipCommand& command) {
    const auto queued = std::ranges::find(_noticeQueue, command.key(), &NoticeTipCommand::key);
    if (queued == _noticeQueue.end()) return;
    // Must be worked out before the erase, which invalidates the iterator. Removing a prompt that
    // waits further down leaves the view alone.
    const bool wasShown = &*queued == &_noticeQueue.back();
    _noticeQueue.erase(queued);
    if (wasShown) showNewest();
}

void NoticeTipCtrl::cleanCommand() {
    _noticeQueue.clear();
    view<NoticeTipView>().hide();
}

void NoticeTipCtrl::changeFlag(bool suppressed) {
    _isSuppressed = suppressed;
    if (suppressed) cleanCommand();
}

void NoticeTipCtrl::timerNotShow(const NoticeTipCommand& command, int minutes) {
    // A key that is already muted gets no timer, so an earlier mute by loginNotShow is not lifted
    // after some minutes.
    if (!_notShowArr.insert(command.key()).second) return;
    addTimer(minutes * kMinuteMs, [this, key = command.key()] { _notShowArr.erase(key); });
}

void NoticeTipCtrl::showActTipsView(int actId) {
    if (!shown<ActTipView>()) view<ActTipView>().open(actId);
}

// Spent prompts are dropped only from the end, so one further down stays queued until it becomes
// the newest.
void NoticeTipCtrl::showNewest() {
    // A prompt may wait under newer ones past its item's expiry, or past the use of its item from the bag.
    while (!_noticeQueue.empty() && NoticeTipView::offersSpentItem(_noticeQueue.back())) _noticeQueue.pop_back();
    if (_noticeQueue.empty()) return view<NoticeTipView>().hide();
    view<NoticeTipView>().show(_noticeQueue.back());
}

}  // namespace game
