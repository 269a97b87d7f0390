#include "game/common/TabHost.h"

#include <map>

#include "game/GameEvent.h"
#include "sys/EventManager.h"

namespace game {
namespace {

std::map<std::string_view, TabHost* (*)()>& hosts() {
    static std::map<std::string_view, TabHost* (*)()> registered;
    return registered;
}

}  // namespace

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
    sys::fire(GameEvent::COMMON_VIEW_POP_UPDATE, key, show);
}

TabHost* TabHost::find(std::string_view name) {
    const auto host = hosts().find(name);
    return host == hosts().end() ? nullptr : host->second();
}

void TabHost::add(std::string_view name, TabHost* (*getInstance)()) {
    hosts().emplace(name, getInstance);
}

}  // namespace game
