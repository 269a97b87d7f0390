/*
 * Holds the kills and claimed steps that the server reports for each family, and matches them with
 * the configured reward rows. currentRow picks one row per family for a role, getHookTempInfo
 * gathers these, and the target and reward checks both work on that selection. The update methods
 * change the state first and fire the event last, so a listener that reads the model at once sees
 * the new values.
 */
#include "game/hook/HookModel.h"

#include <algorithm>

#include "data/cfg/ItemData.h"
#include "engine/base/Log.h"
#include "game/hook/HookEvent.h"

namespace game {

// Returns a pointer into rows, or null for a family that is not to be shown. Gaps in the
// configuration are logged, while a family that the role has not opened yet is passed over
// silently.
const config::HookRewardRow* HookModelModel::currentRow(int type, const std::vector<config::HookRewardRow>& rows,
                                                        const HookRole& role) const {
    // A family whose first reward names nothing to show is left out rather than shown empty.
    if (rows.empty() || rows.front().gain.empty()) {
        engine::logWarning("config.OnhookData['DATA3']中type为{}的奖励未配置物品", type);
        return nullptr;
    }
    const int baseId = rows.front().gain.front().base_id;
    if (!config::ItemData.DATA1.find(baseId)) {
        engine::logWarning("物品表中未配置base_id为{}的物品", baseId);
        return nullptr;
    }
    const config::HookTypeRow* family = config::OnhookData.typeName.find(type);
    if (!family) {
        engine::logWarning("config.OnhookData['typeName']中未发现type为{}的数据", type);
        return nullptr;
    }
    // A role without a totem check opens no family, and the test also keeps an empty function from
    // being called.
    if (!role.isTotemActive || !role.isTotemActive(family->skin_id) || family->lv > role.level) return nullptr;
    // Takes the first unclaimed row whose level range holds the role, both ends included. With
    // steps 100, 200 and 300 in range and 100 claimed, that is 200, even if the kills are already
    // past it.
    const auto open = std::ranges::find_if(rows, [&](const config::HookRewardRow& row) {
        return row.min <= role.level && role.level <= row.max && !getIsGot(type, row.step);
    });
    // With no such row the last one stands in, even if it is claimed or outside the level range.
    // Taking back() is valid because empty rows were turned away above.
    return open != rows.end() ? &*open : &rows.back();
}

// Holds at most one row per family, in the order of the table, which decides the family that
// getShowTempInfo finds first.
std::vector<const config::HookRewardRow*> HookModelModel::getHookTempInfo(const HookRole& role) const {
    std::vector<const config::HookRewardRow*> current;
    for (const auto& [type, rows] : config::OnhookData.DATA3) {
        if (const config::HookRewardRow* row = currentRow(type, rows, role)) current.push_back(row);
    }
    return current;
}

std::optional<HookShown> HookModelModel::getShowTempInfo(const HookRole& role) const {
    for (const config::HookRewardRow* row : getHookTempInfo(role)) {
        const proto::HookProgress* progress = getProgressByType(row->type);
        const int lastStep = config::OnhookData.DATA3.at(row->type).back().step;
        // Compares with the family's last step, not the current one: with a last step of 300, a
        // family at 250 kills is shown and one at 300 is passed over for the next. A family with
        // no reported progress is passed over too.
        if (progress && static_cast<int64_t>(progress->num) < lastStep) return HookShown{row, progress->num, row->type};
    }
    return std::nullopt;
}

bool HookModelModel::checkRewardGetStatus(const HookRole& role) const {
    return std::ranges::any_of(getHookTempInfo(role), [this](const config::HookRewardRow* row) {
        const proto::HookProgress* progress = getProgressByType(row->type);
        // The claimed check is needed although currentRow skips claimed rows, because its fallback
        // to the last row can return one that is already claimed.
        return progress && static_cast<int64_t>(progress->num) >= row->step && !getIsGot(row->type, row->step);
    });
}

// Returns a copy of the places, empty for an unknown type or when no tier is reached.
std::vector<config::HookPlaceRow> HookModelModel::getAvailableKillPos(int type, int64_t level) {
    const auto* tiers = config::OnhookData.DATA2.find(type);
    if (!tiers) {
        engine::logWarning("config.OnhookData DATA2中并没有这个类型{}", type);
        return {};
    }
    // The first match wins, so the order of the table matters: with tiers listed as 80, 50 and 1,
    // level 60 gets the tier of 50, but listed upwards it would get that of 1.
    const auto reached =
        std::ranges::find_if(*tiers, [level](const config::HookTierRow& tier) { return tier.lv <= level; });
    return reached != tiers->end() ? reached->pos : std::vector<config::HookPlaceRow>{};
}

// A family without progress counts as unclaimed.
bool HookModelModel::getIsGot(int type, int64_t step) const {
    const proto::HookProgress* progress = getProgressByType(type);
    return progress &&
           std::ranges::any_of(progress->his, [step](const proto::HookStep& got) { return got.step == step; });
}

// Null until the server has reported the family, which callers must tell apart from zero kills.
const proto::HookProgress* HookModelModel::getProgressByType(int type) const {
    const auto found = _progressList.find(type);
    return found != _progressList.end() ? &found->second : nullptr;
}

int64_t HookModelModel::killsOf(int type) const {
    const proto::HookProgress* progress = getProgressByType(type);
    return progress ? progress->num : 0;
}

// Families named in the message are replaced whole, and those it leaves out keep their earlier
// progress.
void HookModelModel::setProgressList(const proto::U30501& message) {
    for (const proto::HookProgress& progress : message.type_list) _progressList[progress.type] = progress;
    hookTime = message.time;
    hookPlace = message.last_type;
    sys::fire(Hook::HOOK_INFO_UPDATE);
}

// Only the kill count changes, so the claimed steps stay; a family not known before starts with
// none. The type is set as well because the subscript may just have made the entry.
void HookModelModel::updateProgressNum(const proto::U30502& message) {
    proto::HookProgress& progress = _progressList[message.type];
    progress.type = message.type;
    progress.num = message.num;
    sys::fire(Hook::HOOK_INFO_UPDATE);
}

// Replaces the claimed steps along with the kills, so a claimed reward stops counting in
// checkRewardGetStatus and currentRow moves on to the next step.
void HookModelModel::updateProgress(const proto::U30504& message) {
    _progressList[message.type] = {message.type, message.num, message.his};
    sys::fire(Hook::HOOK_INFO_UPDATE);
}

void HookModelModel::updateHookTime(const proto::U30508& message) {
    hookTime = message.time;
    sys::fire(Hook::HOOK_INFO_UPDATE);
}

}  // namespace game
