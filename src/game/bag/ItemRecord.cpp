/*
 * Turns raw item data into the records that screens use, in stages: ItemInfo copies the numbers,
 * ItemRecord::from requires a row in the item table, and EquipRecord unpacks a worn piece. What
 * differs between copies travels largely as a list of typed extra attributes, from which each
 * stage picks the types it knows. Expiry is judged by the server time at the moment of the call.
 */
#include "game/bag/ItemRecord.h"

#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "game/bag/BagTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Time.h"
#include "util/tools/Attributes.h"
#include "util/tools/NumberText.h"

namespace game {
namespace {

/// A number that no `int` holds becomes one that names no row and leaves room for sums.
int narrow(int64_t number) {
    constexpr int64_t kLimit = 1 << 30;
    // 5,000,000,000 becomes 1,073,741,824, where a plain cast could wrap round to some valid id.
    return static_cast<int>(std::clamp(number, -kLimit, kLimit));
}

/// Which socket, from 0, an extra attribute of the run that begins with `firstType` describes.
std::optional<size_t> socketOf(const proto::ItemAttr& attr, int firstType) {
    const int socket = attr.type - firstType;
    // With a firstType of 10, type 12 gives socket 2; types outside the run give nothing.
    if (socket < 0 || socket >= config::kSocketCount) return {};
    return static_cast<size_t>(socket);
}

}  // namespace

ItemInfo::ItemInfo(int64_t baseId, int64_t num, int isBound) : base_id(narrow(baseId)), bind(isBound), quantity(num) {}

ItemInfo::ItemInfo(const proto::ItemEntry& entry) : ItemInfo(entry.base_id, entry.quantity, entry.bind) {
    id = entry.id;
    pos = entry.pos;
    lev = entry.lev;
    exattr = entry.exattr;
}

bool ItemInfo::isExpired() const {
    return std::ranges::any_of(exattr, [](const proto::ItemAttr& attr) {
        return attr.type == config::EXATTR_LIFT_TIME && sys::Time::instance->getServerTime() >= attr.value;
    });
}

int64_t ItemInfo::getRolledPower() const {
    int64_t power = 0;
    for (const proto::ItemAttr& attr : exattr) {
        if (attr.type == config::EXATTR_EQUIP_ATTR) power += getAttrPower(attr);
    }
    return power;
}

std::optional<ItemRecord> ItemRecord::from(const ItemInfo& raw) {
    const config::ItemRow* itemRow = raw.findRow();
    if (!itemRow) {
        engine::logWarning("物品表中不存在的base_id {}", raw.base_id);
        return {};
    }
    // The row's colour goes in first, because renew replaces it only when the copy carries an
    // upgrade level.
    ItemRecord record{raw, itemRow->color};
    record.renew();
    return record;
}

// Reads exattr alone, so the tag or the colour stays as it was if its attribute is absent. The tag
// depends on the server time and needs another call to follow it.
void ItemRecord::renew() {
    for (const proto::ItemAttr& attr : exattr) {
        if (attr.type == config::EXATTR_LIFT_TIME) {
            tag = attr.value < sys::Time::instance->getServerTime() ? Tag::Late : Tag::Limit;
        } else if (attr.type == config::EXATTR_UPGRADE_LEV) {
            color = narrow(attr.value);
        }
    }
}

std::string ItemRecord::groupName() const {
    const auto* group = config::ItemData.DATA2.find(row().group);
    return group ? group->group_name : std::string();
}

std::string ItemRecord::condition() const {
    if (row().condition.empty()) return std::to_string(row().lev) + config::lang[BagTexts::kLevelSuffix];
    std::string text;
    for (const config::Condition& each : row().condition) {
        // Other labels add no text, so an item with only such conditions gives an empty string.
        if (each.label != "grown_step") continue;
        // Lines count from 1 and kLineNames from 0: target 3 reads entry 2, while target 0 reads
        // kNoLine.
        const std::string& line =
            config::lang[each.target == 0 ? BagTexts::kNoLine : BagTexts::kLineNames[each.target - 1]];
        text +=
            config::lang.format(BagTexts::kStepCondition, line, util::Tools::ConvertNumberToText(each.target_value));
    }
    return text;
}

EquipRecord::EquipRecord(ItemRecord piece) : ItemRecord(std::move(piece)), equip_lev(row().tier()) {
    for (const proto::ItemAttr& attr : exattr) {
        const int value = narrow(attr.value);
        if (attr.type == config::EXATTR_STRENGTH_LEV) strength_lev = value;
        if (attr.type == config::EXATTR_UPGRADE_LEV) upGradeLev = value;
        if (const auto socket = socketOf(attr, config::EXATTR_STONE_POS_1)) stone_pos[*socket] = value;
        if (const auto socket = socketOf(attr, config::EXATTR_JL_POS_1)) jingLian[*socket] = value;
        if (const auto socket = socketOf(attr, config::EXATTR_FW_POS_1)) fwList[static_cast<int>(*socket) + 1] = {attr};
        if (const auto socket = socketOf(attr, config::EXATTR_FW_ID_1)) {
            // An id is kept only if the rune's own attribute came earlier in exattr, since that
            // one creates the slot. Socket 0 is slot 1.
            const auto rune = fwList.find(static_cast<int>(*socket) + 1);
            if (rune != fwList.end()) rune->second.base_id = value;
        }
    }
    // Replaces the colour that renew set; without an upgrade attribute it becomes the default 3,
    // whatever the row says.
    color = upGradeLev;
}

int64_t getAttrPower(const proto::ItemAttr& attr) {
    return config::AttrData.DATA1.contains(attr.target) ? util::Tools::getPower(attr.target, attr.value) : 0;
}

std::string getIconFrame(const config::ItemRow& row) {
    // Before the main role exists, the frame for sex 0 is used.
    return row.iconFrame(MainRoleVo::instance ? MainRoleVo::instance->role_sex : 0);
}

}  // namespace game
