// Everything the client knows of the player's items: the bag, the worn equipment and the exterior equipment of the
// advancement lines. A pointer that a query returns is good until the next item message.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "game/bag/ItemRecord.h"

namespace game {

/// The values are those of an item row's `bag`.
enum class BagContainer { All, Equip, Material, Other };

/// The set that a piece of exterior equipment belongs to.
struct ExteriorSuit {
    std::map<int, std::vector<config::Attrs>> info;  ///< The bonuses, by the number of pieces that they need.
    int count = 0;                                   ///< Pieces worn.
    int total = 0;
};

class BagModel {
public:
    /// By cell number, from 1.
    using Cells = std::map<int, const ItemRecord*>;

    struct Counter {
        int64_t num = 0;
        int64_t bNum = 0;  ///< Bound.
        int64_t fNum = 0;  ///< Free.
    };

    // The server's messages. An entry whose base id has no row is logged and skipped.

    /// A reload, as after sorting, offers again only what has grown: see `grownIn`.
    void initData(const proto::U16001& message);
    /// The base ids of which a full load holds more than the bag holds now; on the first load, all of them.
    std::unordered_set<int64_t> grownIn(const proto::U16001& message) const;
    /// Returns a change, with the difference as its quantity, for each stack whose count has changed.
    std::vector<ItemInfo> refreshData(const proto::U16002& message);
    void addData(const proto::U16003& message);
    void removeData(const proto::U16004& message);
    void setEquipList(const std::vector<ItemInfo>& pieces);
    void removeEquipList(const std::vector<ItemInfo>& pieces);
    void initExteriorEquipedItem(const proto::U16019& message);

    /// Renews every record's tag, and lists those that have expired.
    void resetLateList();
    const std::vector<ItemRecord>& getLateList() const { return _lateList; }

    // Counts

    /// Of a currency, the role's amount. Any second argument, 0 too, counts bound copies only.
    int64_t getItemNum(int64_t baseId, std::optional<int> boundOnly = {}) const;
    /// Without the copies that have any extra attribute.
    int64_t getForeverItemNum(int64_t baseId) const;
    /// Without the copies that have expired.
    int64_t getValidItemNum(int64_t baseId) const;
    bool getIsHaveItem(int64_t baseId) const { return getItemNum(baseId) > 0; }
    Counter getItemNumList(int64_t baseId) const;
    int getVolume() const { return _volume; }
    /// A bag with exactly `count` free cells is full.
    bool isFull(int64_t count) const { return _volume - std::ssize(getItems()) <= count; }

    // Lookups. The lists by base id and by type are in the order of arrival.

    const Cells& getItems(BagContainer container = BagContainer::All) const;
    const ItemRecord* getItemById(uint32_t id) const;
    /// The earliest copy still held.
    const ItemRecord* getItem(int64_t baseId) const;
    std::optional<uint32_t> getItemId(int64_t baseId) const;
    /// The earliest copy held that is bound, or free, as `bind` is: a use takes from one copy only.
    const ItemRecord* getItemBoundAs(int64_t baseId, int bind) const;
    std::vector<ItemRecord> getItemListByBid(int64_t baseId) const;
    std::vector<ItemRecord> getItemListByGroup(int group) const;
    /// An item without a stage counts as stage 0.
    std::vector<ItemRecord> getItemsByType(int type, std::optional<int> maxStage = {}) const;
    bool IsHaveItem(int type, std::optional<int> maxStage = {}) const {
        return !getItemsByType(type, maxStage).empty();
    }
    /// Whether an item of that type has a higher stage than `current`; without one, whether any is held.
    bool IsHaveBetterItem(int type, const config::ItemRow* current = nullptr) const;
    /// Whether the role can inlay a rune of that type that is worth more than `current`.
    bool IsHaveBetterFuWen(int type, const config::Attrs& current) const;
    std::vector<ItemRecord> getUnlockedGoods(BagContainer container = BagContainer::All) const;

    // Worn equipment. The numbers are 0 for an empty slot.

    const std::map<int, EquipRecord>& getEquipList() const { return _equipList; }
    const EquipRecord* getEquipByPos(int64_t slot) const;
    const EquipRecord* getEquipByBaseId(int64_t baseId) const;
    /// With `need`, 1 when the colour reaches it and else 0.
    int getEquipColorByPos(int slot, std::optional<int> need = {}) const;
    int getEquipZhuanByPos(int slot) const;
    int getEquipLevByPos(int slot) const;
    /// The slot of an equipment type or a rune type.
    static std::optional<int> getEquipPosByType(int type);
    static std::optional<int> getEquipTypeByPos(int slot);
    /// The rune slot, from 1, of a rune type; 1 for any other type.
    static int getFuwenIdxByType(int runeType);
    /// The role step from which a rune slot (from 1) of an equipment slot is open.
    static std::optional<int> getFuWenOpenLev(int pos, int runeSlot);
    /// The rune type that a rune slot takes.
    static std::optional<int> getFuWenType(int pos, int runeSlot);
    /// The equipment slot that takes runes of this item type.
    static std::optional<int> getEquipInfoByFuWenType(int runeType);
    /// The name of the tier that a tier raise gives the piece; empty for a piece that no raise makes.
    static std::string getQualityName(int64_t baseId);

    // Exterior equipment

    /// The pieces of that item type in the bag, whatever their line.
    std::vector<ItemRecord> getExteriorEquip(int type) const;
    /// Null until that line has arrived.
    const proto::U16019* getExteriorEquipedItem(int line) const;
    std::optional<ExteriorSuit> checkExteriorSuit(const ItemRecord& piece) const;

    // Comparisons with what is worn

    /// The piece that is worn where exterior equipment of this row would go.
    std::optional<ItemInfo> findWornExterior(const config::ItemRow& row) const;
    /// The rune that is inlaid where a rune of this type would go.
    const EquipRecord::Rune* findInlaidRune(int runeType) const;
    /// Whether a piece is worn in `slot` and the role's step has opened that rune slot of it.
    bool isRuneSlotOpen(int slot, int runeSlot) const;

    /// What the smelting screen offers for an item group: cheap unbound items first, precious unbound ones last.
    std::vector<ItemRecord> getCanSmeltList(int kind) const;

private:
    using IdLists = std::unordered_map<int64_t, std::vector<uint32_t>>;

    void add(const proto::ItemEntry& entry, bool isGain = true);
    const ItemRecord& insert(ItemRecord record);
    void erase(uint32_t id);
    /// Puts a record into its cells and the counters, or takes it out of them.
    void place(const ItemRecord& record);
    void displace(const ItemRecord& record);
    void count(const ItemRecord& record, int64_t quantity);
    std::vector<ItemRecord> collect(const IdLists& lists, int64_t key) const;

    int _volume = 0;
    std::map<uint32_t, ItemRecord> _items;
    std::array<Cells, 4> _containers;
    IdLists _idsByBaseId;
    IdLists _idsByType;
    std::unordered_map<int64_t, Counter> _counters;
    std::vector<ItemRecord> _lateList;
    std::map<int, EquipRecord> _equipList;
    std::map<int, proto::U16019> _exteriorEquip;
};

}  // namespace game
