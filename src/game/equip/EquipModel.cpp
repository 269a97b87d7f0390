/*
 * Works out set bonuses, table rows and recipe lists from the worn pieces, the bag and the role's
 * level. Figures for slots are read from the bag anew on each call, and getSuitInfo holds them
 * against the set rows. Its walks depend on the rows' order: strengthening rows are tried upwards,
 * the other kinds from the highest down. The set families point into the tables and are built on
 * first use, whereas the recipe tree is rebuilt on every call.
 */
#include "game/equip/EquipModel.h"

#include <algorithm>
#include <charconv>

#include "data/cfg/BagConst.h"
#include "data/cfg/ItemData.h"
#include "engine/base/Log.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/WornEquipment.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

constexpr int kLowestColor = 3;
constexpr int kNeverOpens = 999;

const BagModel& equipModelBag() {
    return BagCtrl::instance->model();
}

// An empty slot adds nothing, and `&&` stops before `reaches` is asked about it; a worn piece that
// passes adds 1.
template <class F>
int countOverSlots(F reaches) {
    int count = 0;
    for (int slot = 1; slot <= config::EQUIP_MAX_COUNT; ++slot)
        count += equipModelBag().getEquipByPos(slot) && reaches(slot);
    return count;
}

// Only the first extra attribute is weighed; a rune without any counts as 0.
int64_t firstAttrPower(const ItemRecord& rune) {
    return rune.exattr.empty() ? 0 : getAttrPower(rune.exattr.front());
}

void sortByPower(std::vector<ItemRecord>& runes) {
    std::ranges::stable_sort(runes, std::greater{}, firstAttrPower);
}

bool isRuneType(int type) {
    return type >= EquipModel::kFirstRuneType && type <= EquipModel::kLastRuneType;
}

// The lower bound is excluded because sockets count from 1: type 601 belongs to socket 1, and 600
// is no gem type.
bool isGemType(int type) {
    return type > EquipModel::kFirstGemType && type <= EquipModel::kFirstGemType + config::kSocketCount;
}

/// Walks a family from its highest row down: the first reached row is the current bonus, the row before it the next.
template <class Reached>
void walkLevelFamily(const auto& family, Reached reached, SuitInfo& info) {
    // Each missed row overwrites the next bonus, so the closest one above the reached row remains.
    // With nothing reached, the current bonus stays empty and the lowest row ends up as next; if
    // the very first row is reached, next stays empty.
    for (const auto& entry : family) {
        if (reached(entry)) {
            info.curDesc = entry.row->desc;
            info.curAttr = entry.row->attr;
            return;
        }
        info.nextDesc = entry.row->desc;
        info.nextAttr = entry.row->attr;
    }
}

}  // namespace

int suitKeyLevel(std::string_view key) {
    const size_t comma = key.rfind(',');
    if (comma == std::string_view::npos) return 0;
    const std::string_view rest = key.substr(comma + 1);
    int level = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), level);
    // The number must run right up to the brace: a key ending in `,12}` gives 12, while `,12`
    // without the brace, `,}` or a number too large for an int gives 0.
    return error == std::errc{} && end != rest.data() + rest.size() && *end == '}' ? level : 0;
}

std::vector<int> EquipModel::getEquipPosList() {
    std::vector<int> positions;
    for (const auto& [pos, piece] : equipModelBag().getEquipList()) positions.push_back(pos);
    return positions;
}

std::vector<EquipRecord> EquipModel::getStrengthInfoList() {
    std::vector<EquipRecord> pieces;
    for (const auto& [pos, piece] : equipModelBag().getEquipList()) pieces.push_back(piece);
    return pieces;
}

const EquipRecord* EquipModel::getEquipInfoByPos(int pos) {
    return equipModelBag().getEquipByPos(pos);
}

int EquipModel::getStrengthEquipMinLevel() {
    return lowestOverSlots(
        equipModelBag(), [](int slot) { return equipModelBag().getEquipLevByPos(slot); }, 0);
}

int EquipModel::getZhuanTotalNum(int tier) {
    return countOverSlots([tier](int slot) { return equipModelBag().getEquipZhuanByPos(slot) >= tier; });
}

int EquipModel::getMinQualityLev() {
    return lowestOverSlots(
        equipModelBag(), [](int slot) { return equipModelBag().getEquipColorByPos(slot); }, kLowestColor);
}

int EquipModel::getGradeTotalNum(int color) {
    return countOverSlots([color](int slot) { return equipModelBag().getEquipColorByPos(slot) >= color; });
}

int EquipModel::getAllStoneTotalLev() {
    int total = 0;
    for (const auto& [slot, piece] : equipModelBag().getEquipList()) {
        for (const int gem : piece.stone_pos) {
            // A gem id of 0 is an empty socket. An id without an item row, or a row without a
            // stage, adds nothing either.
            const config::ItemRow* row = gem == 0 ? nullptr : config::ItemData.DATA1.find(gem);
            if (row) total += row->stage.value_or(0);
        }
    }
    return total;
}

const config::EqmSmelterTables::Upgrade* EquipModel::getUpgradeCfg(int pos, int colorLev) {
    return config::EqmSmelterData.upgrade.find(fmt::format("{}_{}", pos, colorLev));
}

int EquipModel::getMaxUpgrade() {
    if (_upgradeMaxLevel >= 0) return _upgradeMaxLevel;
    int highest = -1;
    for (const auto& [key, row] : config::EqmSmelterData.upgrade) highest = std::max(highest, row.lev);
    _upgradeMaxLevel = highest;
    return highest;
}

const config::EqmSmelterTables::Quality* EquipModel::getQualityCfg(int64_t baseId) {
    return config::EqmSmelterData.quality.find(baseId);
}

const config::CombineTables::SmeltLevel* EquipModel::getSmeltCfgByLev(int lev) {
    const auto& levels = config::CombineData.smelt;
    // Level 1 is row 0. The row is picked by its place, not by its own `lev`, so the two must
    // agree.
    return lev >= 1 && lev <= std::ssize(levels) ? &levels[static_cast<size_t>(lev - 1)] : nullptr;
}

config::CombineTables::SmeltLevel EquipModel::getCurSmeltCfg(std::optional<int64_t> points) {
    const int64_t have =
        points.value_or(MainRoleVo::instance ? MainRoleVo::instance->getNumber("assets_item_forge") : 0);
    const auto& levels = config::CombineData.smelt;
    // Searching from the back relies on `exp` rising along the table. With levels at 100, 200 and
    // 300, 250 points pass over 300 and stop at 200; exactly 200 points reach it too.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        if (level->exp <= have) return *level;
    }
    // The names come from the first level, so a caller can still list the attributes at level 0
    // and compare them with level 1.
    config::CombineTables::SmeltLevel none;
    if (!levels.empty()) {
        for (const auto& [key, value] : levels.front().attr) none.attr[key] = 0;
    }
    return none;
}

int EquipModel::getStoneOpenNeedLev(int gemType, int socket) {
    const auto* row = config::CombineData.stone_slot.find(fmt::format("{}_{}", gemType, socket));
    return row ? row->lev : kNeverOpens;
}

std::vector<ItemRecord> EquipModel::getEquipItemByType(int type) {
    std::vector<ItemRecord> items = equipModelBag().getItemsByType(type);
    if (isGemType(type)) std::ranges::stable_sort(items, std::greater{}, &ItemRecord::base_id);
    if (isRuneType(type)) sortByPower(items);
    return items;
}

std::vector<ItemRecord> EquipModel::getFuWenInlayList(int runeType, int /*step*/) {
    std::vector<ItemRecord> runes = equipModelBag().getItemsByType(runeType);
    sortByPower(runes);
    return runes;
}

const EquipModel::SuitFamilies& EquipModel::suitFamilies() {
    if (_suitCfgData) return *_suitCfgData;
    SuitFamilies& families = _suitCfgData.emplace();
    for (const auto& [key, row] : config::EqmSmelterData.suit) {
        // The first text found in a key decides its family, and a key with none of the three is
        // left out. Only the row's address is kept, so the table must stay in place while the
        // model lives.
        if (key.find("exhance") != std::string::npos) {
            families.strengthCfg.push_back(&row);
        } else if (key.find("lev") != std::string::npos) {
            families.levCfg.push_back({suitKeyLevel(key), &row});
        } else if (key.find("color") != std::string::npos) {
            families.qualityCfg.push_back({suitKeyLevel(key), &row});
        }
    }
    std::ranges::stable_sort(families.strengthCfg, {}, &config::EqmSmelterTables::Suit::value);
    // The level outweighs the number of pieces as long as `value` stays below 100: level 3 with 5
    // pieces ranks 305, ahead of level 2 with 10 pieces at 210.
    const auto rank = [](const LevelSuit& entry) { return entry.lev * 100 + entry.row->value; };
    std::ranges::stable_sort(families.levCfg, std::greater{}, rank);
    std::ranges::stable_sort(families.qualityCfg, std::greater{}, rank);
    return families;
}

SuitInfo EquipModel::getSuitInfo(int kind) {
    SuitInfo info;
    if (kind == STRENGTH) {
        const int lowest = getStrengthEquipMinLevel();
        for (const auto* row : suitFamilies().strengthCfg) {
            // Every row reached replaces the current bonus, and the first one missed is the next.
            // With rows at 10, 20 and 30 and a lowest level of 20, row 20 is current and row 30
            // next.
            if (lowest < row->value) {
                info.nextDesc = row->desc;
                info.nextAttr = row->attr;
                break;
            }
            info.curDesc = row->desc;
            info.curAttr = row->attr;
        }
    } else if (kind == UPGRADE) {
        walkLevelFamily(
            suitFamilies().levCfg, [](const LevelSuit& s) { return getZhuanTotalNum(s.lev) >= s.row->value; }, info);
    } else if (kind == QUALITY) {
        walkLevelFamily(
            suitFamilies().qualityCfg, [](const LevelSuit& s) { return getGradeTotalNum(s.lev) >= s.row->value; },
            info);
    } else if (kind == STONE) {
        const int total = getAllStoneTotalLev();
        const auto& rows = config::CombineData.stone_suit;
        // This walk needs `total` to rise along the table. With rows at 10 and 20 and stages
        // summing to 15, row 20 is noted as next, then row 10 becomes current.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            if (total >= row->total) {
                info.curDesc = row->desc;
                info.curAttr = row->attr;
                break;
            }
            info.nextDesc = row->desc;
            info.nextAttr = row->attr;
        }
    }
    return info;
}

// The returned reference is to a member that the next call clears and refills, so its groups and
// lists must not be held across calls.
const SyntheticTree& EquipModel::getSyntheticTitle() {
    _titleList.clear();
    const int64_t level = MainRoleVo::instance ? std::max<int64_t>(MainRoleVo::instance->role_lev, 1) : 1;
    std::vector<const config::CombineTables::Recipe*> recipes;
    for (const auto& [id, recipe] : config::CombineData.synthetic) {
        if (recipe.limit_lv > level) continue;
        _titleList[recipe.ntype].titleName = recipe.type;
        recipes.push_back(&recipe);
    }
    // Sorting before the lists are filled puts each group in order of recipe id, and entry i of
    // all three lists belongs to the same recipe.
    std::ranges::sort(recipes, {}, &config::CombineTables::Recipe::id);
    for (const auto* recipe : recipes) {
        SyntheticGroup& group = _titleList[recipe->ntype];
        group.treeList.push_back(recipe->desc);
        group.lossList.push_back(recipe->loss);
        group.gainList.push_back(recipe->gain);
    }
    return _titleList;
}

}  // namespace game
