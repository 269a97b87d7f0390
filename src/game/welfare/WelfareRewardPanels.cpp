/*
 * Shows the level rewards and the online-time rewards as two pages that share one base for
 * building and filling their list. Opening a page builds the list and starts the listening; from
 * then on each showing, and the model's button events, refill it whole through `fill`. The pages
 * differ in their reward line, in their events and in the online page's minutes text.
 */
#include "game/welfare/WelfareRewardPanels.h"

#include "data/table/TextFormat.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/welfare/WelfareEvent.h"

namespace game {
namespace {

/// Rows that can be in view at once; the list keeps one template more.
constexpr int kVisibleRows = 5;
constexpr int64_t kSecondsAMinute = 60;

const WelfarePageRegistration<WelfareLevPanel> kLevPage(WelfareTab::kLevel);
const WelfarePageRegistration<WelfareOnlinePanel> kOnlinePage(WelfareTab::kOnline);

}  // namespace

void WelfareRewardPanel::openViewCallBack() {
    _list = util::Tools::listViewOptimize<WelfareItem>(get<engine::ListView>("listView"), kVisibleRows, _type);
    root().setVisible(false);
}

void WelfareRewardPanel::fill(const WelfareRows& rows) {
    _list->initItems(rows);
    // A refill from an event scrolls back to the top as well, not only a new showing.
    get<engine::ListView>("listView").jumpToTop();
}

void WelfareLevPanel::init() {
    _uiPath = "src/data/ui/welfare/WelfareLevPanel";
}

void WelfareLevPanel::openViewCallBack() {
    WelfareRewardPanel::openViewCallBack();
    listen(WelfareEvent::UPDATE_LEV_BUTTON, &WelfareLevPanel::updateList);
}

void WelfareLevPanel::show(const WelfareData& data) {
    // Before the line's first report the list is filled with no rows.
    fill(data.lev.value_or(WelfareRows{}));
    root().setVisible(true);
}

void WelfareLevPanel::updateList(const WelfareRows& rows) {
    // The hall detaches its pages when it closes, so a null parent means a closed hall. The page's
    // own visibility is not asked: behind another tab it is still refilled.
    const engine::Node* hall = root().getParent();
    if (hall && hall->isVisible()) fill(rows);
}

void WelfareOnlinePanel::init() {
    _uiPath = "src/data/ui/welfare/WelfareOnlinePanel";
}

void WelfareOnlinePanel::openViewCallBack() {
    // Read before the first update writes over the text, which would lose the "%d".
    _timeFormat = text("timeText").getString();
    WelfareRewardPanel::openViewCallBack();
    listen(WelfareEvent::UPDATE_TIME, &WelfareOnlinePanel::updateTotleTime);
    listen(WelfareEvent::UPDATE_ONLINE_BUTTON, &WelfareOnlinePanel::updateList);
}

void WelfareOnlinePanel::show(const WelfareData& data) {
    updateTotleTime(data.time);
    fill(data.online.value_or(WelfareRows{}));
    root().setVisible(true);
}

void WelfareOnlinePanel::updateTotleTime(int64_t seconds) {
    // Whole minutes only: 119 seconds show as 1.
    setText("timeText", config::formatText(_timeFormat, {seconds / kSecondsAMinute}));
}

}  // namespace game
