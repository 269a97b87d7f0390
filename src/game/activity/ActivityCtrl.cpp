/*
 * Connects the server's reports of activity statuses with the features that ask about them. The
 * list is requested after login, and both whole lists and single changes go into the model, from
 * which the getters and the registration below answer. Only getNextAct works from the planned rows
 * of ActiveHallCtrl instead.
 */
#include "game/activity/ActivityCtrl.h"

#include "data/cfg/ActiveHallData.h"
#include "game/activeHall/ActiveHallCtrl.h"
#include "game/common/RunningActivity.h"
#include "game/login/LoginEvent.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

const sys::ModuleRegistration<ActivityCtrl> kModule("activity");
// The scene panels' clocks and the activity hall's join button follow the reports.
const RunningActivitiesRegistration kRunningActivities({
    .byType = [](int type) { return ActivityCtrl::instance->getActivityDataByType(type); },
    .isOpen = [](int actId) { return ActivityCtrl::instance->checkIsOpen(actId); },
});

}  // namespace

void ActivityCtrl::init() {
    listen(LoginEvent::LoginSuccess, &ActivityCtrl::sendActivityStatusListReq);
    registerGameNetCallback(&ActivityCtrl::onSingleActivity);
    registerGameNetCallback(&ActivityCtrl::onActivityList);
}

// Finds the smallest start strictly after now, then collects the rows that share it. At second
// 43000, starts of 36000, 43200, 43200 and 72000 give the two rows of 43200.
std::vector<const config::ActivityRow*> ActivityCtrl::getNextAct() {
    const std::vector<const config::ActivityRow*>& today = ActiveHallCtrl::instance->getTodayList();
    const int now = util::Tools::getTodayPassedTime();
    const auto startOf = [](const config::ActivityRow* row) { return util::Tools::translateTime(row->time).start; };

    std::optional<int> nearest;
    for (const config::ActivityRow* row : today) {
        const std::optional<int> start = startOf(row);
        if (start && *start > now && (!nearest || *start < *nearest)) nearest = start;
    }
    std::vector<const config::ActivityRow*> next;
    // Without this return, rows that have no start would equal the empty nearest and be listed as
    // next.
    if (!nearest) return next;
    std::ranges::copy_if(today, std::back_inserter(next), [&](const auto* row) { return startOf(row) == nearest; });
    return next;
}

}  // namespace game
