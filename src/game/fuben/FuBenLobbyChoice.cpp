// The lobbies' red dots, and the choice of the lobby that opens when none is named.
#include <fmt/format.h>

#include "data/cfg/DungeonBeautyData.h"
#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonStoryData.h"
#include "data/cfg/DungeonTowerData.h"
#include "game/TaskOperations.h"
#include "game/common/CommonCtrl.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

constexpr int kMeiRenFloors = 30;
constexpr int kFirstStoryStage = 5;

const std::vector<config::DungeonRow>& rowsOf(int type) {
    static const std::vector<config::DungeonRow> none;
    const auto* rows = config::DungeonData.dungeon.find(type);
    return rows ? *rows : none;
}

int64_t roleLev() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
}

int roleStep() {
    return util::Tools::convertStep(roleLev());
}

void openLobby(std::string_view tab, std::optional<int> id = {}) {
    CommonCtrl::instance->openContainer(tab, id ? Value(*id) : Value());
}

}  // namespace

bool FuBenMainCtrl::taskDone(const config::DungeonRow& row) const {
    return !row.task_id || TaskRegistration::tasks().checkTaskIsFinish(*row.task_id);
}

std::optional<int> FuBenMainCtrl::firstOpenDungeon(int type, std::string_view condition, int have) const {
    for (const config::DungeonRow& row : rowsOf(type)) {
        const proto::FubenEnterCount* entry = getEnterDataById(row.id);
        // A dungeon without counters has not been entered today.
        if ((!entry || entry->count_day == 0) && getCond(row.conds, condition) <= have) return row.id;
    }
    return std::nullopt;
}

bool FuBenMainCtrl::towerFloorReachable() const {
    const proto::U13517* tower = getTowerData();
    if (!tower || !MainRoleVo::instance) return false;
    const auto& floors = config::DungeonTowerData.DATA1;
    const size_t next = size_t{tower->cell} + 1;
    if (next > floors.size()) return false;
    const auto& floor = floors[next - 1];
    return floor.need_lev <= roleLev() && floor.fc <= MainRoleVo::instance->role_fc;
}

std::optional<int> FuBenMainCtrl::storyStageToDo() const {
    int previous = 0;
    for (const auto& chapter : config::DungeonStoryData.DATA1) {
        for (const int stage : chapter.dungeon_id) {
            const proto::FubenEnterCount* entry = getEnterDataById(stage);
            if (stage == kFirstStoryStage) {
                if (entry && entry->count_his == 0) return stage;
            } else if (const config::DungeonRow* row = getBaseDataById(stage)) {
                const proto::FubenEnterCount* before = getEnterDataById(previous);
                if (before && before->count_his > 0 && entry && entry->count > 0 &&
                    getCond(row->conds, "lev") <= roleLev() && taskDone(*row))
                    return stage;
            }
            previous = stage;
        }
    }
    return std::nullopt;
}

bool FuBenMainCtrl::meirenChapterToDo(bool withSweepAndPower) const {
    if (!_dataModel._meirenData || !MainRoleVo::instance) return false;
    const int step = roleStep();
    int k = 0;
    for (const proto::MeiRenChapter& chapter : _dataModel._meirenData->list) {
        ++k;
        const proto::FubenEnterCount* entry = getEnterDataById(static_cast<int>(chapter.id));
        if (!entry || entry->count == 0) continue;
        // A chapter climbed to its top once can be swept, on the steps past it.
        if (withSweepAndPower && chapter.cell_his >= kMeiRenFloors && k < step) return true;
        if (chapter.cell >= kMeiRenFloors || k > step) continue;
        if (!withSweepAndPower) return true;
        const int cell = chapter.cell == 0 ? 1 : chapter.cell;
        const auto* floor = config::DungeonBeautyData.DATA1.find(fmt::format("{}_{}", chapter.id, cell));
        if (floor && floor->zdl <= MainRoleVo::instance->role_fc) return true;
    }
    return false;
}

bool FuBenMainCtrl::computePop(std::string_view tab) const {
    const MainRoleVo& role = *MainRoleVo::instance;
    if (tab == FuBenTab::kJinjie) {
        return std::ranges::any_of(rowsOf(config::kAdvanceDungeon), [&](const config::DungeonRow& row) {
            const proto::FubenEnterCount* entry = getEnterDataById(row.id);
            return (!entry || entry->count_day == 0) && getCond(row.conds, "lev") <= role.role_lev && taskDone(row);
        });
    }
    if (tab == FuBenTab::kJingyan) {
        const proto::FubenEnterCount* entry = getEnterDataById(kExpDungeonId);
        return entry && entry->count > 0;
    }
    if (tab == FuBenTab::kJuqing) return storyStageToDo().has_value();
    if (tab == FuBenTab::kMeiRen) return meirenChapterToDo(true);
    if (tab == FuBenTab::kVip) return firstOpenDungeon(config::kVipDungeon, "vip", role.vip_lev).has_value();
    if (tab == FuBenTab::kPata) return towerFloorReachable();
    if (tab == FuBenTab::kMeiRen2) {
        return std::ranges::any_of(rowsOf(config::kBeauty2Dungeon), [&](const config::DungeonRow& row) {
            const proto::FubenEnterCount* entry = getEnterDataById(row.id);
            return util::Tools::convertStep(util::Tools::getCondValueByTag(row.conds, "lev")) == roleStep() && entry &&
                   entry->count > 0;
        });
    }
    return false;
}

void FuBenMainCtrl::openView(std::string_view tab) {
    const bool any = tab.empty();
    const auto tried = [&](std::string_view lobby) { return any || tab == lobby; };
    if (tried(FuBenTab::kJinjie)) {
        if (const auto id = firstOpenDungeon(config::kAdvanceDungeon, "lev", static_cast<int>(roleLev())))
            return openLobby(FuBenTab::kJinjie, id);
        if (!any) return openLobby(FuBenTab::kJinjie);
    }
    if (tried(FuBenTab::kJingyan)) {
        const proto::FubenEnterCount* entry = getEnterDataById(kExpDungeonId);
        if (!any || (entry && entry->count > 0)) return openLobby(FuBenTab::kJingyan);
    }
    if (tried(FuBenTab::kPata) && (!any || towerFloorReachable())) return openLobby(FuBenTab::kPata);
    if (tried(FuBenTab::kJuqing) && (!any || storyStageToDo())) return openLobby(FuBenTab::kJuqing);
    if (tried(FuBenTab::kVip)) {
        const int vip = MainRoleVo::instance ? MainRoleVo::instance->vip_lev : 0;
        if (const auto id = firstOpenDungeon(config::kVipDungeon, "vip", vip)) return openLobby(FuBenTab::kVip, id);
        if (!any) return openLobby(FuBenTab::kVip);
    }
    if (tried(FuBenTab::kMeiRen) && (!any || meirenChapterToDo(false))) return openLobby(FuBenTab::kMeiRen);
    if (tried(FuBenTab::kMeiRen2)) return openLobby(FuBenTab::kMeiRen2);
    openLobby(FuBenTab::kJinjie);
}

}  // namespace game
