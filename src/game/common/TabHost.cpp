/*
 * Keeps the set of tabs that have a red dot, and announces each result by an event.
 */
#include "game/common/TabHost.h"

#include "game/GameEvent.h"
#include "sys/EventManager.h"

namespace game {

std::optional<bool> TabHost::updatePop(std::string_view tab) {
    const std::optional<bool> result = checkPop(tab);
    if (result) setPop(tab, *result);
    return result;
}

void TabHost::setPop(std::string_view tab, bool show) {
    const std::string key(tab);
    if (show) {
        _popList.insert(key);
    } else {
        _popList.erase(key);
    }
    // The set is up to date by now, so a listener may ask `hasPop`. An unchanged result is
    // announced too.
    sys::fire(GameEvent::COMMON_VIEW_POP_UPDATE, key, show);
}

TabHost* TabHost::find(std::string_view name) {
    const TabHostEntry* host = sys::Registry<TabHostEntry>::find(name);
    return host ? host->instance() : nullptr;
}

}  // namespace game
