/*
 * Keeps the list of table rows held on the current day and answers questions about it. The list is
 * rebuilt by initCfg when login succeeds or the day changes; the queries by type filter that list,
 * and the state query adds a fresh reading of the clock. The decisions are left to
 * ActiveHallRules, to which today() supplies the day and the second.
 */
#include "game/activeHall/ActiveHallCtrl.h"

#include "data/cfg/ActiveHallData.h"
#include "engine/base/Clock.h"
#include "game/activeHall/ActiveHallView.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/login/LoginEvent.h"
#include "sys/Time.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

const sys::ModuleRegistration<ActiveHallCtrl> kModule("activeHall");
const FuncOpenRegistration kEntry("fun_open_activeHall", {.button = FuncButton::Rows, .tab = "ActiveHall"});
const TabHostRegistration<ActiveHallCtrl> kTabs("ActiveHallCtrl");

constexpr std::string_view kScheduleTab = "ActiveHall";
constexpr int kSunday = 7;

}  // namespace

void ActiveHallCtrl::init() {
    listen(LoginEvent::LoginSuccess, &ActiveHallCtrl::initCfg);
    listen(GameEvent::CROSS_DAY_EVENT, &ActiveHallCtrl::initCfg);
}

// The C library counts Sunday as 0, but in the table's week lists 0 means every day and 7 means
// Sunday. Without the change to 7, a row that lists only 7 would not match on a Sunday.
ActiveHallRules::Today ActiveHallCtrl::today() {
    const sys::Time& time = *sys::Time::instance;
    const std::tm date = engine::Clock::instance->localDate(time.getServerTime());
    return {.openDay = time.getOpenDay(),
            .mergeDay = time.getMargeDay(),
            .weekday = date.tm_wday == 0 ? kSunday : date.tm_wday,
            .now = util::Tools::getTodayPassedTime()};
}

void ActiveHallCtrl::initCfg() {
    _activeHallCfg.clear();
    const ActiveHallRules::Today now = today();
    for (const config::ActivityRow& row : config::ActiveHallData.DATA1) {
        // The stored pointers lead into the table itself, so its rows must stay in place while the
        // list is in use.
        if (ActiveHallRules::isHeldOn(row, now)) _activeHallCfg.push_back(&row);
    }
}

std::vector<const config::ActivityRow*> ActiveHallCtrl::getCFGlistByType(int type) const {
    std::vector<const config::ActivityRow*> rows;
    std::ranges::copy_if(_activeHallCfg, std::back_inserter(rows),
                         [type](const config::ActivityRow* row) { return row->type == type; });
    return rows;
}

ActiveHallRules::ActState ActiveHallCtrl::getActState(int type) const {
    return ActiveHallRules::stateOf(getCFGlistByType(type), today());
}

std::string ActiveHallCtrl::getActTimeStr(config::ACT_HALL_TYPE type) {
    // Looked up by type in a second table, whatever is held today.
    const config::HallTime* row = config::ActiveHallData.DATA2.find(static_cast<int>(type));
    return row ? row->timestr : "";
}

TabPage& ActiveHallCtrl::getView(std::string_view tab) {
    if (tab != kScheduleTab) throw std::invalid_argument(fmt::format("The schedule has no tab {}", tab));
    return view<ActiveHallView>();
}

}  // namespace game
