/*
 * Shows an alert unless it was silenced earlier the same day, in which case its callback runs at
 * once without a panel. Two stored entries per alert and role carry the state: a flag and the
 * server time of the silencing.
 */
#include "game/common/Alerts.h"

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/io/UserDefault.h"
#include "game/common/CommonCtrl.h"
#include "game/common/TipsPanel.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Time.h"
#include "util/tools/Ids.h"

namespace util::Tools {

namespace {

using engine::UserDefault;

// The role's id is part of the key, so one role's choice does not silence alerts for another on
// the same device.
std::string flagKey(std::string_view key) {
    return std::string(key) + id2str(game::MainRoleVo::instance->id);
}

std::string timeKey(std::string_view key) {
    return flagKey(key) + "_time";
}

// A later date has a greater year, month or day: from 31 January to 1 February the day falls but
// the month rises. A missing time reads as 0, long past, so the silence counts as ended.
bool hasSilenceEnded(std::string_view key) {
    const auto since = engine::parseNumber<uint32_t>(UserDefault::instance->getStringForKey(timeKey(key)));
    const std::tm then = engine::Clock::instance->localDate(since.value_or(0));
    const std::tm now = engine::Clock::instance->localDate(sys::Time::instance->getServerTime());
    return now.tm_year > then.tm_year || now.tm_mon > then.tm_mon || now.tm_mday > then.tm_mday;
}

}  // namespace

void showAlert(const game::AlertParam& alert) {
    // An alert without a key cannot be silenced and goes straight to the panel.
    if (!alert.key.empty() && UserDefault::instance->getBoolForKey(flagKey(alert.key))) {
        if (!hasSilenceEnded(alert.key)) {
            if (alert.callback) alert.callback();
            return;
        }
        setAlertSilenced(alert.key, false);
    }
    game::CommonCtrl::instance->addView<game::TipsPanel>().open(alert);
}

// Lifting the silence clears only the flag; the old time stays, unread until the flag is set again
// with a new one.
void setAlertSilenced(std::string_view key, bool silenced) {
    if (silenced)
        UserDefault::instance->setStringForKey(timeKey(key), std::to_string(sys::Time::instance->getServerTime()));
    UserDefault::instance->setBoolForKey(flagKey(key), silenced);
}

}  // namespace util::Tools
