// The scheduled activities' icons in the main screen's timed row: one for each activity that runs, counting down to its
// end, and else the activities that start next, with their start time.
#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "data/cfg/Lang.h"
#include "game/activity/ActivityCtrl.h"
#include "game/activity/ActivityEvent.h"
#include "game/common/ActivityRows.h"
#include "game/common/CommonCtrl.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/jump/JumpManager.h"
#include "game/main/ActivityPanel.h"
#include "game/main/MainTexts.h"
#include "game/notice/NoticeTipCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

using IconType = ActivityIcon::Type;

constexpr engine::Color kStartColor{255, 54, 0, 255};
// The last level without them: reminders begin at 106.
constexpr int kLastLevelWithoutReminders = 105;
constexpr int kScheduleLevel = 101;

/// The activities that the row announces while none runs. The panel is made afresh at each start.
std::vector<int>& announced() {
    // Outlives any single panel, so followSchedule empties it when a new panel starts.
    static std::vector<int> ids;
    return ids;
}

// Only these three types have a venue known here; for any other type the player counts as
// elsewhere.
bool isAtVenue(const config::ActivityRow& row) {
    switch (row.type) {
        case config::ACTIVITY::ACT_TYPE_PANTAO: return MapCtl::instance->isMapType(SceneType::PANTAO);
        case config::ACTIVITY::ACT_TYPE_MAMMON: return MapCtl::instance->isMapType(SceneType::MAMMON);
        case config::ACTIVITY::ACT_TYPE_GUILD_BOX: return MapCtl::instance->isMapType(SceneType::GUILD_MAP);
        default: return false;
    }
}

// Spares players of low level, those who do not meet the condition of the activity's jump, and
// those already at the venue.
bool deservesReminder(const config::ActivityRow& row) {
    return MainRoleVo::instance->role_lev > kLastLevelWithoutReminders &&
           FuncOpenCtrl::checkCondition(row.deply.kind, row.deply.id) && !isAtVenue(row);
}

// One function draws both kinds of icon and tells them apart by the end time. Running activities
// are created with one and count down; announced ones are created with an empty one and show their
// start instead.
void showSchedule(ActivityItem& item) {
    const config::ActivityRow* row = getCFGbyActId(item.getParam().id);
    if (!row) return;
    item.showPicture(fmt::format("active_{}", row->type));
    if (item.getParam().end_time) {
        item.startCountdown();
        if (deservesReminder(*row)) NoticeTipCtrl::instance->showActTipsView(row->id);
    } else {
        // Announced rows come from getNextAct, which picks only rows with a start. Padding to two
        // digits turns 9:05 into 09:05 before the text is added.
        const config::TimeOfDay& start = row->time.at(0);
        item.setLabel(fmt::format("{:02}:{:02}{}", start.hour, start.minute, config::lang[MainTexts::kStarts]));
        item.setLabelColor(kStartColor);
    }
}

void enterActivity(const ActivityIcon& icon) {
    const config::ActivityRow* row = getCFGbyActId(icon.id);
    if (!row) return;
    // A row with isHave 0 opens the schedule page with this activity as its parameter; any other
    // value jumps straight to the activity's own target.
    row->isHave == 0 ? CommonCtrl::instance->openContainer("ActiveHall", icon.id)
                     : sys::JumpManager::jumpToView(row->deply);
}

// Removes the old announcements and makes new ones only while no activity is open, so it can be
// called at each update. The exchange empties the shared list before the loop, which leaves it
// holding just the ids announced below.
void checkPreActive(ActivityPanel& panel) {
    for (const int id : std::exchange(announced(), {})) panel.removeThirdOperateBtn(std::to_string(id));
    if (!ActivityCtrl::instance->getModel().getOpenAct().empty()) return;
    for (const config::ActivityRow* row : ActivityCtrl::getNextAct()) {
        panel.createThirdOperateBtn({IconType::Schedule, row->id, {}});
        announced().push_back(row->id);
    }
}

void setActiveState(ActivityPanel& panel, const std::optional<proto::ActivityStatus>& changed) {
    if (MainRoleVo::instance->role_lev < kScheduleLevel) return;
    // Must come before the test of isStopped, which reads the list renewed here. If activity 5 has
    // just stopped and is also the next to start, its icon is already the new announcement and has
    // to stay.
    checkPreActive(panel);
    // No single record means that the whole store is to be read again, so an icon is made for each
    // open activity.
    if (!changed) {
        for (const proto::ActivityStatus& status : ActivityCtrl::instance->getModel().getOpenAct()) {
            panel.createThirdOperateBtn({IconType::Schedule, status.act_id, status.end_ts});
        }
        return;
    }
    const bool isActive = changed->act_status == ACTIVITY::ACT_STATUS_ACTIVE;
    // An event that is stopped goes back to idle without a settlement; its icon goes then too, but not the
    // announcement of its next start.
    const bool isStopped = changed->act_status == ACTIVITY::ACT_STATUS_IDEL &&
                           std::ranges::find(announced(), changed->act_id) == announced().end();
    // An active record removes its icon too, so that a repeated report replaces the icon with one
    // for the new end time instead of adding a second.
    if (isActive || isStopped || changed->act_status == ACTIVITY::ACT_STATUS_SETTLEMENT)
        panel.removeThirdOperateBtn(std::to_string(changed->act_id));
    if (isActive) panel.createThirdOperateBtn({IconType::Schedule, changed->act_id, changed->end_ts});
}

// Forgets the ids announced on an earlier panel, whose icons this one does not have. The listener
// holds the panel by reference and is therefore tied to the panel's own scope.
void followSchedule(ActivityPanel& panel) {
    announced().clear();
    panel.scope().listen(ActivityEvent::UPDATE_INFO, [&panel](const std::optional<proto::ActivityStatus>& changed) {
        setActiveState(panel, changed);
    });
    // Draws once from what the model already holds, as reports may have come before the panel
    // existed.
    setActiveState(panel, {});
}

const ActivityIconRegistration kScheduleIcon(IconType::Schedule,
                                             {.follow = &followSchedule, .show = &showSchedule, .tap = &enterActivity});

}  // namespace
}  // namespace game
