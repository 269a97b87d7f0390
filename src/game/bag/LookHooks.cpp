/*
 * Passes each question to the newest registered hooks, looked up anew at every call; while there
 * are none, the answer is null, empty or false and activate does nothing.
 */
#include "game/bag/LookHooks.h"

namespace game {
namespace {

const LookHooks* lookHooks() {
    return sys::Registry<LookHooks>::newest();
}

}  // namespace

const config::OutlookRow* Looks::find(int64_t id) {
    return lookHooks() ? lookHooks()->find(id) : nullptr;
}

config::Attrs Looks::attrs(int64_t id, std::optional<int> star) {
    return lookHooks() ? lookHooks()->attrs(id, star) : config::Attrs();
}

bool Looks::isActive(int id) {
    return lookHooks() && lookHooks()->isActive(id);
}

void Looks::activate(int id) {
    if (lookHooks()) lookHooks()->activate(id);
}

}  // namespace game
