/*
 * Sorts the shown table rows once into groups, categories and trees, then keeps what the server
 * reports: activated ids, their extra lists, worn ids, total attributes and totems. The catalogue
 * holds pointers into the table, so it is never copied or changed here. Activation lives in a set
 * for lookup and a list for order of arrival, and the two must change together, as in `addActive`
 * and `removeActive`.
 */
#include "game/huanxing/HuanXingModel.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace game {
namespace {

constexpr int8_t kStarType = 17;

}  // namespace

HuanXingModel::HuanXingModel(const std::string& overviewName) {
    for (const auto& [id, row] : config::OutlookData.DATA1) {
        if (row.show != 1) continue;
        // The category number less one is the index into `tree`, so a number below 1 would write
        // before its start. Such a row also stays out of `otNumList`.
        if (row.type < 1) {
            engine::logWarning("外观{}的分类{}不在目录中", id, row.type);
            continue;
        }
        // Must be asked before the `[]` below, which creates the group and would make every group
        // look old.
        const bool fresh = !_groups.contains(row.group);
        OutlookGroup& group = _groups[row.group];
        if (fresh) {
            group.tree.push_back({.titleName = overviewName});
            group.categories[1];
        }
        // Only grows, since rows may come with their categories in any order. If type 3 comes
        // first, the tree goes from one entry to three and the second stays blank until a row of
        // type 2 names it.
        if (std::ssize(group.tree) < row.type) group.tree.resize(row.type);
        group.tree[row.type - 1].titleName = row.big_name;
        group.categories[row.type].push_back(&row);
        if (!row.loss.empty() && row.loss.front().base_id != 0)
            group.costList[row.loss.front().base_id].push_back(&row);
        ++group.otNumList;
    }
    // The id breaks ties, because the sort does not keep the order of equal `sortId` values.
    const auto bySort = [](const config::OutlookRow* row) { return std::pair(row->sortId, row->id); };
    for (auto& [number, group] : _groups) {
        for (auto& [category, rows] : group.categories) {
            std::ranges::sort(rows, {}, bySort);
            std::vector<int>& ids = group.tree[category - 1].treeList;
            for (const config::OutlookRow* row : rows) ids.push_back(row->id);
        }
    }
}

const OutlookGroup* HuanXingModel::group(int group) const {
    const auto found = _groups.find(group);
    return found == _groups.end() ? nullptr : &found->second;
}

bool HuanXingModel::addActive(int id, const proto::OutlookExtras& extra) {
    if (!config::OutlookData.DATA1.contains(id)) return false;
    _extra[id] = extra;
    if (_activeSet.insert(id).second) _activeOutLookList.push_back(id);
    return true;
}

void HuanXingModel::removeActive(int id) {
    // The set answers first, so the list is searched only for an id known to be in it.
    if (_activeSet.erase(id) == 0) return;
    std::erase(_activeOutLookList, id);
}

const proto::OutlookExtras* HuanXingModel::extraOf(int id) const {
    const auto found = _extra.find(id);
    return found == _extra.end() ? nullptr : &found->second;
}

int HuanXingModel::starOf(int id) const {
    const proto::OutlookExtras* extra = extraOf(id);
    if (!extra) return 0;
    const auto star = std::ranges::find(*extra, kStarType, &proto::OutlookExtra::type);
    return star == extra->end() ? 0 : star->value;
}

bool HuanXingModel::setStar(int id, int star) {
    if (!config::OutlookData.DATA1.contains(id)) return false;
    // May create the list for an id that is not activated; that alone does not make `isActive`
    // true.
    proto::OutlookExtras& extra = _extra[id];
    const auto entry = std::ranges::find(extra, kStarType, &proto::OutlookExtra::type);
    if (entry == extra.end()) {
        // Behind whatever is there, so that the expiry stays first.
        extra.push_back({.type = kStarType, .value = star});
    } else {
        entry->value = star;
    }
    return true;
}

std::optional<int> HuanXingModel::worn(int group) const {
    const auto found = _hasOnList.find(group);
    return found == _hasOnList.end() ? std::nullopt : std::optional(found->second);
}

const config::Attrs* HuanXingModel::totalAttr(int group) const {
    const auto found = _totalAttr.find(group);
    return found == _totalAttr.end() ? nullptr : &found->second;
}

const proto::TotemEntry* HuanXingModel::totem(int skinId) const {
    if (!_totemData) return nullptr;
    // The result points into the stored list, so it must not be kept past the next `setTotems`.
    const auto found = std::ranges::find(_totemData->list, skinId, &proto::TotemEntry::skin_id);
    return found == _totemData->list.end() ? nullptr : &*found;
}

}  // namespace game
