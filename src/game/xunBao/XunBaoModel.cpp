/*
 * Joins the server's group list with the configuration tables, the role's progress and the bag, to
 * tell which groups are open, what a draw costs and where the window starts. The open list is a
 * filtered copy made once per reply, while keys, prices and the starting group are worked out on
 * each call.
 */
#include "game/xunBao/XunBaoModel.h"

#include "data/cfg/FunOpenData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/TreasureData.h"
#include "engine/base/Log.h"
#include "game/bag/BagCtrl.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/settlement/SettlementTexts.h"
#include "game/task/TaskCtrl.h"

namespace game {

void XunBaoModel::setOpenActivity(proto::U31101 record) {
    _openActivity = std::move(record);
    editOpenActity();
}

void XunBaoModel::editOpenActity() {
    // Emptied first, so that a repeated reply replaces the open groups instead of listing them
    // twice.
    _open.clear();
    for (const Group& entry : _openActivity.list) {
        const config::TreasureTables::Group* row = config::TreasureData.findGroup(entry.grp);
        if (row && checkCondition(row->fun_open)) _open.push_back(entry);
    }
}

bool XunBaoModel::checkCondition(int funOpenId) {
    const config::FunctionJump* row = config::FunOpenData.DATA3.find(funOpenId);
    if (!row) return false;
    switch (row->type) {
        // The bound is inclusive: a value of 50 admits level 50.
        case config::UnlockType::Level: return row->value <= MainRoleVo::instance->role_lev;
        case config::UnlockType::Task: return TaskCtrl::instance->checkTaskIsFinish(row->value);
        case config::UnlockType::Activity: return OpenActivityCtrl::instance->getModel().getActOpenState(row->value);
    }
    return false;
}

bool XunBaoModel::holdsKey(int group) {
    const config::TreasureTables::Group* row = config::TreasureData.findGroup(group);
    if (!row || row->one_item.empty()) return false;
    const config::ItemAmount& key = row->one_item.front();
    // Only the first entry of `one_item` counts, and in full: if it asks for 2, a single one in
    // the bag is not enough.
    return BagCtrl::instance->getItemNum(key.base_id) >= key.num;
}

// The result points into the group's row and is no copy; callers must allow for null and for an
// empty list.
const config::Losses* XunBaoModel::drawPrice(int group, bool once) {
    const config::TreasureTables::Group* row = config::TreasureData.findGroup(group);
    if (!row) return nullptr;
    if (!once) return &row->ten_gold;
    return holdsKey(group) ? &row->one_item : &row->one_gold;
}

std::string XunBaoModel::priceText(const config::Losses* price) {
    if (!price || price->empty()) return {};
    const config::ItemRow* item = config::ItemData.DATA1.find(price->front().base_id);
    return config::lang.format(SettlementTexts::kDrawCost, item ? item->name : std::string(), price->front().num);
}

std::optional<int> XunBaoModel::getFirstTag() const {
    // Walks the full stored list, not the filtered one, and so tests the condition itself, against
    // the role's present state.
    for (const Group& entry : _openActivity.list) {
        const config::TreasureTables::Group* row = config::TreasureData.findGroup(entry.grp);
        if (!row) {
            engine::logInfo("group = {} is nil", entry.grp);
            return std::nullopt;
        }
        if (holdsKey(entry.grp) && checkCondition(row->fun_open)) return entry.grp;
    }
    return std::nullopt;
}

}  // namespace game
