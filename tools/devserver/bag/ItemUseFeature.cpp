// Using items: putting equipment on, opening gifts, joining fragments and taking potions.
#include <algorithm>

#include "data/cfg/BagConst.h"
#include "data/cfg/DropData.h"
#include "data/cfg/EqmData.h"
#include "data/cfg/ItemData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

using proto::ItemEntry;

constexpr int kChooseOneGift = 5000003;

// What using an item does. Amounts are for one use, and consume multiplies them by the number of
// uses.
struct Use {
    config::Gains gains;
    // One entry of `gains` is drawn instead of giving them all.
    bool givesOneAtRandom = false;
    int64_t pieces = 1;  ///< How many of the item one use takes.
    config::Losses price;
};

/// By base id.
const std::map<int, Use> kUses{
    {3400001, {.gains = {{20, 0, 10'000}}}},
    {3400002, {.gains = {{3, 0, 500}}}},
    {3400003, {.gains = {{20, 0, 100'000}}}},
    {3400004, {.gains = {{3, 0, 3000}}}},
    {4030201, {.gains = {{4030101, 1, 1}}, .pieces = 10}},
    {5000001, {.gains = {{2, 1, 100}, {4000011, 1, 10}, {3400001, 1, 3}, {4000003, 1, 1}}}},
    {5000004,
     {.gains = {{7010201, 0, 1}, {7020101, 0, 1}, {8250104, 0, 1}, {4030201, 0, 3}}, .givesOneAtRandom = true}},
};

// Turns the use of a bag item into its effect. onUse finds which rule applies: equipment and line
// pieces are worn, other items go to a feature's own handler or are consumed for gains; onChoose
// serves gifts whose content the player picks. Checks come before changes throughout, because
// nothing here is rolled back.
class ItemUseFeature final : public GameFeature {
    void init() override {
        handle(&ItemUseFeature::onUse);
        handle(&ItemUseFeature::onChoose);
        // A veteran holds a choose-one gift, whose window the kit's few gifts would leave out.
        bag().veteranStock.push_back({kChooseOneGift, 1, 2});
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }

    void onUse(Session& player, const proto::P16011& request) {
        const ItemEntry* held = BagFeature::findCopy(player, request.id);
        if (!held || request.quantity == 0 || request.quantity > held->quantity) return player.notify("物品不足");
        // Copied, since the steps below change the bag and a pointer into it would not last.
        const ItemEntry copy = *held;
        const config::ItemRow& row = config::ItemData.DATA1.at(copy.base_id);
        if (hasExpired(copy)) return player.notify("物品已过期");
        if (roles().get(player, "role_lev") < row.lev) return player.notify("等级不足");

        if (row.group == config::ITEMTYPE_EQUIP) return equip(player, copy, row);
        if (row.group == config::ITEMTYPE_EXTERIOR) return equipLine(player, copy, row);
        // A handler that a feature registered wins over the table here, and it has to take the
        // item itself.
        if (const auto own = bag().uses.find(row.base_id); own != bag().uses.end()) {
            return own->second(player, copy, request.quantity);
        }
        if (const auto use = kUses.find(row.base_id); use != kUses.end()) {
            return consume(player, copy, use->second, request.quantity);
        }
        // Items with an opening cost: the table gives the possible gains and the price, and one
        // gain is drawn.
        if (const auto* costly = config::DropData.DATA4.find(row.base_id)) {
            const Use use{.gains = costly->show, .givesOneAtRandom = true, .price = costly->loss};
            return consume(player, copy, use, request.quantity);
        }
        player.notify("这件物品暂时无法使用");
    }

    bool hasExpired(const ItemEntry& copy) const {
        return std::ranges::any_of(copy.exattr, [this](const proto::ItemAttr& attr) {
            // An item counts as expired from the very second of its time on.
            return attr.type == config::EXATTR_LIFT_TIME && attr.value <= server().now();
        });
    }

    void consume(Session& player, const ItemEntry& copy, const Use& use, int64_t quantity) {
        // Only whole uses count. At 10 pieces a use, a request for 25 makes 2 uses, takes 20
        // pieces and leaves 5.
        const int64_t times = quantity / use.pieces;
        if (times == 0) return player.notify("物品不足");
        config::Losses price = use.price;
        for (config::ItemAmount& part : price) part.num *= times;
        if (!bag().has(player, price)) return player.notify("开启所需的花费不足");

        config::Gains gains = use.gains;
        for (config::ItemAmount& gain : gains) gain.num *= times;
        if (use.givesOneAtRandom) {
            // Drawn once for the whole request, after the amounts were multiplied: 3 uses of an
            // entry of 3 give 9 of that one item. The draw comes before the room check, so only
            // the drawn gain needs room.
            gains = {gains[static_cast<size_t>(GameServer::roll(0, static_cast<int>(gains.size()) - 1))]};
        }
        config::Losses spent = price;
        // The used pieces count as leaving too, so a pile that is used up can make room for what
        // it gives.
        spent.push_back({static_cast<int>(copy.base_id), copy.bind, times * use.pieces});
        if (!BagFeature::hasRoom(player, gains, spent)) return player.notify(BagFeature::kNoRoom);
        bag().take(player, price);
        BagFeature::takeFromCopy(player, copy.id, times * use.pieces);
        bag().give(player, gains);

        if (config::ItemData.DATA1.at(copy.base_id).group != config::ITEMTYPE_GIFT) return;
        proto::U16013 opened{.gid = copy.base_id};
        for (const config::ItemAmount& gain : gains) {
            opened.items.push_back(
                {.base_id = proto::fit(gain.base_id), .bind = proto::fit(gain.bind), .quantity = gain.num});
        }
        player.send(opened);
    }

    void onChoose(Session& player, const proto::P16020& request) {
        const ItemEntry* copy = BagFeature::findCopy(player, request.id);
        const auto* choice = copy ? config::ItemData.DATA3.find(copy->base_id) : nullptr;
        // The index counts from 1. A copy that is missing or is no choose-one gift leaves `choice`
        // null and is refused here as well.
        if (!choice || request.index < 1 || request.index > choice->gain.size()) return player.notify("没有这样的礼包");
        if (!BagFeature::hasRoom(player, {choice->gain[request.index - 1u]},
                                 {{static_cast<int>(copy->base_id), copy->bind, 1}})) {
            return player.notify(BagFeature::kNoRoom);
        }
        // `copy` may be gone after this, so the lines below use only the request and the table's
        // row.
        BagFeature::takeFromCopy(player, request.id, 1);
        bag().give(player, {choice->gain[request.index - 1u]});
        player.send(proto::U16021{request.id, request.index});
    }

    void equip(Session& player, ItemEntry piece, const config::ItemRow& row) {
        const config::EqmHole* hole = config::EqmData.findHole(row.type);
        // An item type without a place on the body changes nothing.
        if (!hole) return;
        piece.pos = proto::fit(hole->hole);
        piece.bind = 1;
        // The old piece is reported as removed before the new one is reported in the same place.
        if (const auto old = wear(player, 0, piece)) {
            player.send(proto::U16004{config::STORAGETYPE_EQUIP, {{old->id, old->base_id}}});
        }
        player.send(proto::U16003{config::STORAGETYPE_EQUIP, {piece}});
        player.send(proto::U16098{proto::U16098::kPutOn, row.base_id});
    }

    void equipLine(Session& player, ItemEntry piece, const config::ItemRow& row) {
        if (row.line() == 0) return;
        for (const config::Condition& condition : row.condition) {
            // Each condition has to be a step of this very line. Any other kind refuses the piece,
            // and so does a missing `lineReached`.
            const bool reached = condition.label == "grown_step" && condition.target == row.line() &&
                                 bag().lineReached &&
                                 bag().lineReached(player, condition.target, condition.target_value);
            if (!reached) return player.notify("进阶等级不足，无法装备");
        }
        piece.pos = proto::fit(row.linePosition());
        piece.bind = 1;
        wear(player, row.line(), piece);
        // Called after the piece is in place, so that the line's feature counts it.
        if (bag().lineWorn) bag().lineWorn(player, row.line());
        player.send(proto::U16019{proto::fit(row.line()), player.state<Belongings>().worn[row.line()]});
    }

    /// Swaps the piece with the one in its place, which it returns. The role's own equipment changes the role's
    /// attributes here; a line's pieces count among what their line adds.
    std::optional<ItemEntry> wear(Session& player, int line, ItemEntry piece) {
        // Taken out first: a piece that was alone in its cell leaves that cell to the old one,
        // even in a full bag.
        BagFeature::takeFromCopy(player, piece.id, 1);
        // The piece came as a copy of its whole pile, but only one is worn.
        piece.quantity = 1;
        config::Attrs change = config::ItemData.DATA1.at(piece.base_id).attr;

        std::optional<ItemEntry> old;
        auto& worn = player.state<Belongings>().worn[line];
        if (const auto place = std::ranges::find(worn, piece.pos, &ItemEntry::pos); place == worn.end()) {
            worn.push_back(piece);
        } else {
            old = std::exchange(*place, piece);
            // The bag gets its own copy with a new cell, while `old` keeps the place it was worn
            // in.
            BagFeature::putCopy(player, *old);
            // Leaves the difference: 50 on the new piece and 30 on the old add 20, and a value
            // that only the old one had comes out negative.
            for (const auto& [label, value] : config::ItemData.DATA1.at(old->base_id).attr) change[label] -= value;
        }
        if (line != 0) return old;
        for (const auto& [label, value] : change) roles().add(player, label, value);
        return old;
    }
};

const GameFeature::Registration<ItemUseFeature> kRegistration;

}  // namespace
}  // namespace devserver
