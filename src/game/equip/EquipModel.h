// The rules of the forge over the pieces that the role wears: set bonuses reached and next, colour and tier rows, when
// gem and rune slots open, the forge level of forge points, the synthesis tree, and the counts and minima that other
// features read. It keeps no copy of the equipment: every answer comes from the bag's worn records and the tables. The
// set-bonus families and the highest colour level are worked out once per model, since the tables never change.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/cfg/CombineData.h"
#include "data/cfg/EqmSmelterData.h"

namespace game {

struct EquipRecord;
struct ItemRecord;

/// The bonus of one kind that the worn pieces have reached, and the one after it; a bonus that does not exist has an
/// empty text and no attributes.
struct SuitInfo {
    std::string curDesc;
    std::string nextDesc;
    std::optional<config::Attrs> curAttr;
    std::optional<config::Attrs> nextAttr;
};

/// One group of the synthesis recipes, the three lists in the recipes' order.
struct SyntheticGroup {
    std::string titleName;
    std::vector<std::string> treeList;
    std::vector<config::Losses> lossList;
    std::vector<config::Gains> gainList;
};
using SyntheticTree = std::map<int, SyntheticGroup>;

class EquipModel {
public:
    /// The kinds of set bonus; the quality tab shows `UPGRADE` and the upgrade tab `QUALITY`.
    enum SuitKind { STRENGTH = 1, UPGRADE = 2, QUALITY = 3, STONE = 4 };
    static constexpr int kStoneMaxLev = 10;
    static constexpr int kFirstGemType = 600;  ///< Gem socket k takes the gems of item type 600 + k.
    static constexpr int kFirstRuneType = 701;
    static constexpr int kLastRuneType = 730;

    // Over the worn pieces.

    static std::vector<int> getEquipPosList();
    static std::vector<EquipRecord> getStrengthInfoList();
    static const EquipRecord* getEquipInfoByPos(int pos);
    static const EquipRecord* getStrengthInfo(int pos) { return getEquipInfoByPos(pos); }
    static const EquipRecord* getUpgradeInfo(int pos) { return getEquipInfoByPos(pos); }
    /// The lowest strengthening level; 0 while a slot is empty.
    static int getStrengthEquipMinLevel();
    /// The pieces of at least that tier.
    static int getZhuanTotalNum(int tier);
    /// The lowest colour; 3 while a slot is empty.
    static int getMinQualityLev();
    /// The pieces of at least that colour.
    static int getGradeTotalNum(int color);
    /// The stages of every inlaid gem, summed.
    static int getAllStoneTotalLev();

    // Table rows; null where the table has none.

    static const config::EqmSmelterTables::Upgrade* getUpgradeCfg(int pos, int colorLev);
    /// The highest colour level of the table; -1 for a table without colour rows.
    int getMaxUpgrade();
    static const config::EqmSmelterTables::Quality* getQualityCfg(int64_t baseId);
    static const config::CombineTables::SmeltLevel* getSmeltCfgByLev(int lev);
    /// The forge level that the points reach; level 0, with every attribute 0, below the first.
    static config::CombineTables::SmeltLevel getCurSmeltCfg(std::optional<int64_t> points = {});
    /// The tier from which the socket opens; 999, never, for a socket without a row.
    static int getStoneOpenNeedLev(int gemType, int socket);
    static int getStoneMaxLev() { return kStoneMaxLev; }

    // The bag.

    /// Gems with the highest id first, runes with the strongest first, anything else in the bag's order.
    static std::vector<ItemRecord> getEquipItemByType(int type);
    /// The runes of that type, the strongest first.
    static std::vector<ItemRecord> getFuWenInlayList(int runeType, int step);

    /// Kinds 1 to 4; for another kind, nothing.
    SuitInfo getSuitInfo(int kind);
    /// The recipes that the role's level allows, by group.
    const SyntheticTree& getSyntheticTitle();

    void clean() {}

private:
    struct LevelSuit {
        int lev = 0;  ///< The tier or colour level.
        const config::EqmSmelterTables::Suit* row = nullptr;
    };
    struct SuitFamilies {
        std::vector<const config::EqmSmelterTables::Suit*> strengthCfg;  ///< By `value`, rising.
        std::vector<LevelSuit> levCfg;                                   ///< By level x 100 + `value`, falling.
        std::vector<LevelSuit> qualityCfg;                               ///< The same.
    };

    const SuitFamilies& suitFamilies();

    int _upgradeMaxLevel = -1;
    std::optional<SuitFamilies> _suitCfgData;
    SyntheticTree _titleList;
};

/// The family's level that a tier or colour set key carries: the number between its last comma and the closing brace.
int suitKeyLevel(std::string_view key);

}  // namespace game
