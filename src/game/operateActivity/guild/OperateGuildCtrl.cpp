/*
 * Stores the guild targets that the server sends in the events' model, and asks for the guild task
 * events' descriptions again when the guild changes. The controller keeps no list of its own: the
 * open list in the model tells which events to ask for.
 */
#include "game/operateActivity/guild/OperateGuildCtrl.h"

#include <algorithm>

#include "game/guild/GuildEvent.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game {
namespace {

using OperateActivityType::ACT_GUILD_TASK;
using OperateActivityType::typeOf;

const sys::ModuleRegistration<OperateGuildCtrl> kOperateGuildCtrlModule("operateGuild");

}  // namespace

void OperateGuildCtrl::init() {
    registerGameNetCallback(&OperateGuildCtrl::syncGuildData);
    listen(GuildEvent::GUILD_DATA_UPDATE, &OperateGuildCtrl::onGuildChanged);
}

void OperateGuildCtrl::syncGuildData(const proto::U30822& targets) {
    OperateActivityCtrl::instance->getModel().setGuildData(targets);
}

void OperateGuildCtrl::onGuildChanged() {
    OperateActivityCtrl& events = *OperateActivityCtrl::instance;
    const auto& list = events.model().getOpenUpData();
    // One running guild task event is enough to ask for each one in the list, whether it runs or
    // not; with none running nothing is asked.
    const bool running = std::ranges::any_of(list, [](const proto::ActTerm& entry) {
        return typeOf(entry.id) == ACT_GUILD_TASK && OperateActivityCtrl::isRunning(entry);
    });
    if (!running) return;
    for (const proto::ActTerm& entry : list) {
        if (typeOf(entry.id) == ACT_GUILD_TASK) events.getActivityConfig(entry.id);
    }
}

}  // namespace game
