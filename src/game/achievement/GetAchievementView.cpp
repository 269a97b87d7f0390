/*
 * Shows reached achievements one after another in a banner. Opening it and each CLAIMED event run
 * initView, which takes the next unseen entry from the controller's queue or asks the controller
 * to close the banner. One countdown, started on opening, covers the whole sequence: moving on to
 * another achievement doesn't restart it.
 */
#include "game/achievement/GetAchievementView.h"

#include "data/cfg/AchievementData.h"
#include "data/cfg/Lang.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/achievement/AchievementEvent.h"
#include "game/achievement/AchievementItem.h"
#include "game/achievement/AchievementTexts.h"
#include "game/common/CommonTexts.h"

namespace game {
namespace {

constexpr int kCountdownSeconds = 10;
constexpr int kFramesPerStep = 60;
constexpr int kAboveWindows = 99;

}  // namespace

void GetAchievementView::init() {
    _uiPath = "src/data/ui/achievement/GetAchievementView";
    addResource("res/newui/achievement.csprite");
    setLayer(sys::Layer::UI);
    _uiOrder = kAboveWindows;
    on("btnClickOne", &GetAchievementView::btnClickOne);
}

void GetAchievementView::openViewCallBack() {
    listen(Achievement::CLAIMED, &GetAchievementView::initView);
    initView();
    // initView may already have closed the banner for want of an entry, and a closed banner must
    // not start a countdown.
    if (!isOpen()) return;
    // Shows one less than the count at once, as the steps began before the banner came up.
    _countdown.fromSeconds(
        kCountdownSeconds - 1,
        [this](int64_t left) { setText("title_0_0_0", config::lang.format(AchievementTexts::kWindowCountdown, left)); },
        [] { AchievementCtrl::instance->getAchieveMentClose(); }, {.stepFrames = kFramesPerStep});
}

void GetAchievementView::closeViewCallBack() {
    _data = nullptr;
}

// Each entry looked at leaves the queue, even one that is skipped because it was shown before.
// With 4 and 8 queued and 4 already shown, both are removed and 8 is returned. erase gives the
// next iterator, as the erased one is no longer valid.
const config::AchievementRow* GetAchievementView::getFristId() {
    AchievementCtrl& ctrl = *AchievementCtrl::instance;
    AchievementCtrl::RowsById& queue = ctrl.getNeedGetAchievementList();
    for (auto entry = queue.begin(); entry != queue.end();) {
        const config::AchievementRow* row = entry->second;
        entry = queue.erase(entry);
        if (ctrl.markShown(row->id)) return row;
    }
    return nullptr;
}

void GetAchievementView::initView() {
    _data = getFristId();
    if (!_data) return AchievementCtrl::instance->getAchieveMentClose();

    const config::AchievementRow& row = *_data;
    const AchievementCtrl& ctrl = *AchievementCtrl::instance;
    showAchievementRow(*this, row);
    setText("Text_24_1", std::to_string(row.point));
    const bool reached = progressOf(row, ctrl.getModel()).isReached();
    const bool claimed = ctrl.isHasGot(row.id);
    setText("btn_1", config::lang[reached && claimed ? CommonTexts::kClaimed : CommonTexts::kClaim]);
    widget("btn_1").setEnabled(reached && !claimed);
}

void GetAchievementView::btnClickOne() {
    if (_data) AchievementCtrl::instance->send16603(_data->id);
}

}  // namespace game
