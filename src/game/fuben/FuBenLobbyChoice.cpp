// The lobbies' red dots, and the choice of the lobby that opens when none is named; each lobby's rules come with its
// kind's registration (`FuBenKind.h`).
#include "data/cfg/DungeonData.h"
#include "game/TaskOperations.h"
#include "game/common/CommonCtrl.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

// Without an id the container gets an empty `Value` and not a 0, so that no dungeon is named by
// accident.
void openLobby(std::string_view tab, std::optional<int> id = {}) {
    CommonCtrl::instance->openContainer(tab, id ? Value(*id) : Value());
}

}  // namespace

std::span<const config::DungeonRow> FuBenMainCtrl::rowsOfType(int type) {
    const auto* rows = config::DungeonData.dungeon.find(type);
    return rows ? std::span<const config::DungeonRow>(*rows) : std::span<const config::DungeonRow>();
}

// A row without a `task_id` passes at once, and the task registry is not asked.
bool FuBenMainCtrl::taskDone(const config::DungeonRow& row) const {
    return !row.task_id || TaskRegistration::tasks().checkTaskIsFinish(*row.task_id);
}

std::optional<int> FuBenMainCtrl::firstOpenDungeon(int type, std::string_view condition, int have) const {
    for (const config::DungeonRow& row : rowsOfType(type)) {
        // The table's order decides. With `have` at 50 and rows asking 40, 45 and 60, of which the
        // first was entered today, the second row's id comes back. A row without the condition
        // counts as asking 0.
        const proto::FubenEnterCount* entry = getEnterDataById(row.id);
        // A dungeon without counters has not been entered today.
        if ((!entry || entry->count_day == 0) && getCond(row.conds, condition) <= have) return row.id;
    }
    return std::nullopt;
}

// A tab that is no lobby, or a lobby without a `redDot` rule, shows no dot.
bool FuBenMainCtrl::computePop(std::string_view tab) const {
    const FuBenLobby* lobby = FuBenLobby::find(tab);
    return lobby && lobby->redDot && lobby->redDot();
}

void FuBenMainCtrl::openView(std::string_view tab) {
    const std::vector<const FuBenLobby*> lobbies = FuBenLobby::inOrder();
    if (lobbies.empty()) return;
    // Two optionals are nested here: the outer one says whether the lobby has something to do, the
    // inner `dungeon` which dungeon that is, if it names one.
    const auto offerOf = [](const FuBenLobby& lobby) { return lobby.offer ? lobby.offer() : std::nullopt; };
    if (tab.empty()) {
        for (const FuBenLobby* lobby : lobbies) {
            if (const auto offer = offerOf(*lobby)) return openLobby(lobby->key, offer->dungeon);
        }
        return openLobby(lobbies.front()->key);
    }
    const FuBenLobby* named = FuBenLobby::find(tab);
    if (!named) return openLobby(lobbies.front()->key);
    const auto offer = offerOf(*named);
    // A lobby asked for by name opens even with nothing to offer, then without a dungeon.
    openLobby(named->key, offer ? offer->dungeon : std::nullopt);
}

}  // namespace game
