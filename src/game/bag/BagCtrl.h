// The role's items: where the server's item messages come in, the requests that change them, and the way to the bag
// window.
#pragma once

#include "game/bag/BagModel.h"
#include "game/base/BaseCtrl.h"
#include "sys/Registry.h"

namespace game {

/// Gets the item that the player picks, and then null when the window hides, whether or not one was picked.
using ItemPicker = std::function<void(const ItemRecord*)>;

/// The bag's window, which stands with the items' tips and registers itself from its own source, kept by the bag's
/// controller. While none is registered the bag has no window, and these calls do nothing.
struct BagWindow {
    /// Whether it has been built.
    bool (*isBuilt)() = nullptr;
    /// Builds it, hidden, once the bag has arrived.
    void (*build)() = nullptr;
    void (*show)(ItemPicker picker) = nullptr;
    void (*hide)() = nullptr;
};

using BagWindowRegistration = sys::Registration<BagWindow>;

class BagCtrl final : public BaseCtrl<BagCtrl> {
public:
    BagCtrl();
    ~BagCtrl() override;

    /// With a picker, a tap hands the item over instead of opening its tip.
    void showView(ItemPicker picker = {});
    void closeView();

    // Requests

    /// Does nothing for the id 0.
    void useItem(uint32_t id, int64_t baseId, int64_t quantity);
    /// An item that has an `openview` is not used; if that is a jump, it is made.
    void operateUseItem(uint32_t id, int64_t baseId, int64_t quantity);
    /// Takes the whole quantity from the earliest copy.
    void useItemByBaseId(int64_t baseId, int64_t quantity);
    /// Spreads the count over the copies, earliest first.
    void useBaseIdItem(int64_t baseId, int64_t count);
    void dropItem(uint32_t id);
    /// Offers to discard what has expired first.
    void sortItems();

    static std::optional<ItemRecord> initItem(const ItemInfo& raw) { return ItemRecord::from(raw); }
    /// Whether an item whose row has these `use` conditions is worth a quick-use prompt now.
    static bool checkCondition(const config::Conditions& use, const ItemInfo& item);

    /// Answers every question about the items. The commonest ones follow.
    const BagModel& model() const { return _model; }
    int64_t getItemNum(int64_t baseId, std::optional<int> boundOnly = {}) const {
        return _model.getItemNum(baseId, boundOnly);
    }
    bool getIsHaveItem(int64_t baseId) const { return _model.getIsHaveItem(baseId); }
    const ItemRecord* getItem(int64_t baseId) const { return _model.getItem(baseId); }
    std::optional<uint32_t> getItemId(int64_t baseId) const { return _model.getItemId(baseId); }
    bool isFull(int64_t count) const { return _model.isFull(count); }
    const std::map<int, EquipRecord>& getEquipList() const { return _model.getEquipList(); }
    const EquipRecord* getEquipByPos(int64_t slot) const { return _model.getEquipByPos(slot); }

private:
    void init() override;
    void openView();
    void sendSort();

    void onLoadStorageList(const proto::U16001& message);
    void onRefreshStorageList(const proto::U16002& message);
    void onAddStorageList(const proto::U16003& message);
    void onRemoveStorageList(const proto::U16004& message);
    void onOpenGift(const proto::U16013& message);
    void onLoadExteriorEquip(const proto::U16019& message);

    BagModel _model;
    bool _isSort = false;  ///< The next removal is followed by the sort request.
};

}  // namespace game
