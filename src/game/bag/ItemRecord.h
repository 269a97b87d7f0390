// The shapes in which the client handles an item: what anyone knows of one, the record that screens show, and the
// record of a worn piece.
#pragma once

#include <array>

#include "data/cfg/BagConst.h"
#include "data/cfg/ItemData.h"
#include "data/proto/proto_160.h"

namespace game {

inline constexpr std::string_view kItemSheet = "res/newui/item.csprite";
/// A higher colour shows as this one.
inline constexpr int kMaxShowColor = 6;

/// So many of an item, not yet checked against the item table. A server's entry, a reward and a row all convert to it.
struct ItemInfo {
    ItemInfo() = default;
    explicit ItemInfo(int64_t baseId, int64_t num = 0, int isBound = 0);
    ItemInfo(const proto::ItemEntry& entry);
    ItemInfo(const config::ItemAmount& amount) : ItemInfo(amount.base_id, amount.num, amount.bind) {}
    ItemInfo(const config::ItemRow& itemRow) : ItemInfo(itemRow.base_id) {}

    uint32_t id = 0;  ///< Of the copy; 0 when it is none in particular.
    int base_id = 0;
    int bind = 0;
    int64_t quantity = 0;
    int pos = 0;
    int lev = 0;
    std::vector<proto::ItemAttr> exattr;

    /// Null for an unknown base id.
    const config::ItemRow* findRow() const { return config::ItemData.DATA1.find(base_id); }
    /// Whether the server time has reached an expiry.
    bool isExpired() const;
    /// The combat power of its rolled attributes.
    int64_t getRolledPower() const;
};

/// An item that has a row. What all copies share (name, icon, group, type, conditions...) is read from `row()`.
struct ItemRecord : ItemInfo {
    enum class Tag { None, Limit, Late };

    int color = 0;  ///< The row's, or the copy's upgrade level.
    Tag tag = Tag::None;
    bool equip = false;  ///< Worn on an advancement line.

    /// None, with a line in the log, for an unknown base id.
    static std::optional<ItemRecord> from(const ItemInfo& raw);

    const config::ItemRow& row() const { return config::ItemData.DATA1.at(base_id); }
    const std::string& name() const { return row().name; }
    std::string groupName() const;
    /// What it requires, as the player reads it.
    std::string condition() const;
    /// The quality that its cell shows, which no upgrade raises.
    int showColor() const { return std::min(row().color, kMaxShowColor); }

    /// Brings `tag` and `color` up to date.
    void renew();
};

struct EquipRecord : ItemRecord {
    struct Rune {
        proto::ItemAttr attr;
        int base_id = 0;
    };

    explicit EquipRecord(ItemRecord piece);

    int strength_lev = 0;
    int upGradeLev = 3;                                 ///< `color` is the same.
    int equip_lev = 0;                                  ///< The tier.
    std::array<int, config::kSocketCount> stone_pos{};  ///< The gems' base ids; 0 for an empty socket.
    std::array<int, config::kSocketCount> jingLian{};   ///< Refine levels.
    std::map<int, Rune> fwList;                         ///< By rune slot, from 1.
};

/// The combat power of one extra attribute; 0 when the attribute table lacks it.
int64_t getAttrPower(const proto::ItemAttr& attr);
/// The item's frame in `kItemSheet`, for the player's sex.
std::string getIconFrame(const config::ItemRow& row);

}  // namespace game
