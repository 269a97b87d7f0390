/*
 * Keeps what a role carries and wears, and routes gains and charges: currencies and experience go
 * to RoleFeature, items into cells of the bag, and what finds no cell into a mail. giveItem,
 * putCopy and takeFromCopy tell the client of each change they make, while the stock of a first
 * entry goes in unsent. hasRoom replays a charge and a gain on a scratch bag, so its steps have to
 * match those of take, giveItem and makeCopy.
 */
#include "devserver/bag/BagFeature.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/cfg/AttrData.h"
#include "data/cfg/BagConst.h"
#include "data/cfg/EqmData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/MiscData.h"
#include "devserver/features/MailFeature.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/TravelFeature.h"

namespace devserver {
namespace {

using config::STORAGETYPE_BAG;
using proto::ItemEntry;

constexpr int kStarterEquipment = 1001000;  ///< Plus the slot.
constexpr int kTimedCake = 3400004;
constexpr uint32_t kCakeSeconds = 600;
/// The item that stands for gold in a price.
constexpr int kGoldItem = 1;
constexpr config::ItemAmount kStarterKit[] = {
    {4000011, 1, 50}, {3400001, 1, 5}, {3400002, 1, 3}, {kTimedCake, 1, 2}, {1002001, 1, 1},
};

const config::ItemRow& rowOf(const ItemEntry& copy) {
    return config::ItemData.DATA1.at(copy.base_id);
}

/// Returns false when no cell is free.
bool stow(Belongings& owned, ItemEntry copy) {
    // Cells count from 1 and no two copies share one, so a bag below its volume has a gap for the
    // loop to find. The copy goes to the end of the vector whatever its cell, which putCopy relies
    // on.
    if (owned.bag.size() >= BagFeature::kVolume) return false;
    for (copy.pos = 1; copy.pos <= BagFeature::kVolume; ++copy.pos) {
        if (std::ranges::count(owned.bag, copy.pos, &ItemEntry::pos) > 0) continue;
        owned.bag.push_back(std::move(copy));
        return true;
    }
    return false;
}

/// Moves as much of `quantity` onto the stack as it holds, and returns how much that was.
int64_t topUp(ItemEntry& stack, uint32_t baseId, int bind, int64_t quantity) {
    // Only the receiving stack is checked for attributes; a caller that moves an existing copy has
    // to check that one itself, as onSort does.
    if (stack.base_id != baseId || stack.bind != bind || !stack.exattr.empty()) return 0;
    // With an overlap of 99, a stack of 95 and 10 to add, 4 move. A stack at or above its overlap
    // takes nothing. The quantity must not be negative, since std::clamp needs its bounds in
    // order.
    const int64_t moved = std::clamp<int64_t>(rowOf(stack).overlap - stack.quantity, 0, quantity);
    stack.quantity = stack.quantity + moved;
    return moved;
}

/// Whether a new copy of the item carries values of its own (a time, rolled attributes), which keep it off every pile.
bool isSingular(const config::ItemRow& row) {
    // Has to name the same items to which makeCopy gives attributes, or hasRoom would pile up what
    // giveItem keeps apart.
    if (row.base_id == kTimedCake) return true;
    const config::EqmRow* rolls = config::EqmData.DATA1.find(row.base_id);
    return rolls && !(rolls->prob1.empty() && rolls->prob2.empty() && rolls->prob3.empty());
}

/// Takes the losses out of a bag as `take` does, bound copies first, and clears the cells left empty.
void drain(std::vector<ItemEntry>& bag, const config::Losses& losses) {
    std::set<uint32_t> emptied;
    for (config::ItemAmount loss : losses) {
        // Currencies and experience are not kept in the bag, so they free no cell.
        if (config::AttrData.DATA3.find(loss.base_id)) continue;
        std::vector<ItemEntry*> copies;
        for (ItemEntry& copy : bag) {
            if (std::cmp_equal(copy.base_id, loss.base_id)) copies.push_back(&copy);
        }
        // The sort is stable, so copies that are equally bound go in bag order, as in `take`. A
        // loss of 7 from a bound copy of 5 and an unbound one of 4 takes 5 and then 2.
        std::ranges::stable_sort(copies, std::greater(), [](const ItemEntry* copy) { return copy->bind; });
        for (ItemEntry* copy : copies) {
            const int64_t taken = std::clamp<int64_t>(loss.num, 0, copy->quantity);
            copy->quantity = copy->quantity - taken;
            loss.num -= taken;
            if (taken > 0 && copy->quantity == 0) emptied.insert(copy->id);
        }
    }
    // Erased only after all losses are done, because erasing moves the entries that the collected
    // pointers point to.
    std::erase_if(bag, [&](const ItemEntry& copy) { return emptied.contains(copy.id); });
}

/// The kinds of item that the client offers to the player the moment they arrive: one to use at once, a gift pack to
/// open, a rune to set.
enum class Offer { None, Use, Gift, Rune };

// The group decides before `use` does, so a gift or rune that is also usable counts towards its
// own kind.
Offer offerOf(const config::ItemRow& item) {
    if (item.group == config::ITEMTYPE_FUWEN) return Offer::Rune;
    if (item.group == config::ITEMTYPE_GIFT) return Offer::Gift;
    return item.use ? Offer::Use : Offer::None;
}

/// A little of everything but what other features stock, which it leaves room for, so that the starter kit, their
/// stock and it together leave a quarter of the bag free for what play brings. Of each kind that is offered on arrival
/// it holds only a few, since every one would stand as a prompt at the first entry, and those few are always there.
config::Gains veteranKit(const config::Gains& stockedElsewhere) {
    constexpr int kMostOfOne = 20;
    constexpr size_t kFilled = BagFeature::kVolume * 3 / 4;
    constexpr int kMostOffered = 2;
    constexpr size_t kOfferedKinds = 3;
    // Each of the others takes one cell.
    const size_t taken = std::size(kStarterKit) + stockedElsewhere.size() + kOfferedKinds * kMostOffered;
    // With one item stocked elsewhere, 5 + 1 + 3 * 2 = 12 cells are taken, which leaves 138 of the
    // 150 for plain items. The comparison keeps the unsigned subtraction from wrapping round when
    // the stock is large.
    const size_t mostPlain = kFilled > taken ? kFilled - taken : 0;
    config::Gains kit;
    std::map<Offer, int> offered;
    size_t plain = 0;
    for (const auto& [id, item] : config::ItemData.DATA1) {
        const bool isCurrency = item.group == 0;
        const bool isStocked = std::ranges::count(stockedElsewhere, id, &config::ItemAmount::base_id) > 0;
        if (isCurrency || isStocked) continue;
        if (const Offer offer = offerOf(item); offer == Offer::None) {
            if (plain >= mostPlain) continue;
            ++plain;
        } else if (++offered[offer] > kMostOffered) {
            continue;
        }
        // No more than one pile's worth, so that each entry fills a single cell as counted above;
        // an overlap of 0 still gives one.
        kit.push_back({id, 0, std::clamp<int64_t>(item.overlap, 1, kMostOfOne)});
    }
    return kit;
}

}  // namespace

void BagFeature::init() {
    handle(&BagFeature::onList);
    handle(&BagFeature::onLine);
    handle(&BagFeature::onSort);
    handle(&BagFeature::onDiscard);
    server().addGmCommand("item",
                          [this](Session& player, const std::vector<std::string_view>& words) -> std::string {
                              const auto baseId = GameServer::gmNumber(words, 1);
                              if (!baseId || !config::ItemData.DATA1.find(*baseId)) return "未知命令";
                              // The count is optional: "item 10001" gives 1, and larger or smaller
                              // numbers are brought into 1 to 9999.
                              const int64_t count =
                                  std::clamp<int64_t>(GameServer::gmNumber(words, 2).value_or(1), 1, 9999);
                              give(player, {{.base_id = static_cast<int>(*baseId), .num = count}});
                              return "物品已发放";
                          },
                          {"物品", "获得物品", "item 10001 10"});
    server().feature<FightFeature>().takeItem = [this](Session& player, int baseId) {
        return take(player, {{.base_id = baseId, .num = 1}});
    };
    server().feature<TravelFeature>().flew.connect(
        [this](Session& player) { take(player, {{.base_id = config::MiscData.DATA1.fly_shoes_id.value, .num = 1}}); });
}

void BagFeature::onEnterPlay(Session& player) {
    Belongings& owned = player.state<Belongings>();
    // The flag is kept with the belongings, so the stock is handed out once per role and not at
    // each entry.
    if (std::exchange(owned.hasStarterKit, true)) return;
    for (const config::ItemAmount& gain : kStarterKit) stow(owned, makeCopy(player, gain));
    if (server().options().veteran) {
        // The copies are stowed without a message to the client. `veteranStock` has to be filled
        // before this, which features do in their init, since veteranKit both skips those items
        // and reserves their cells.
        for (const config::ItemAmount& gain : veteranKit(veteranStock)) stow(owned, makeCopy(player, gain));
        for (const config::ItemAmount& gain : veteranStock) stow(owned, makeCopy(player, gain));
    }

    // A new role's attributes have these counted in already.
    for (int slot = 1; slot <= config::EQUIP_MAX_COUNT; ++slot) {
        // Slot 3 wears item 1001003. Worn pieces draw their ids from the same counter as the bag,
        // so an id stays unique when a piece moves between the two.
        ItemEntry piece = makeCopy(player, {kStarterEquipment + slot, 1, 1});
        piece.pos = proto::fit(slot);
        owned.worn[0].push_back(std::move(piece));
    }
}

// Paying and charging

void BagFeature::give(Session& player, const config::Gains& gains) {
    // Sorts each gain by its kind. What giveItem could not place is gathered first, so that one
    // call sends one mail however many gains were left over.
    auto& roles = server().feature<RoleFeature>();
    config::Gains rest;
    for (const config::ItemAmount& gain : gains) {
        const auto* currency = config::AttrData.DATA3.find(gain.base_id);
        if (!currency) {
            if (const int64_t left = giveItem(player, gain); left > 0) rest.push_back({gain.base_id, gain.bind, left});
        } else if (currency->label == "assets_exp") {
            roles.gainExp(player, gain.num);
        } else {
            roles.add(player, currency->label, gain.num);
        }
    }
    if (!rest.empty()) mailRest(player, rest);
}

bool BagFeature::hasRoom(const Session& player, const config::Gains& gains, const config::Losses& spent) {
    // Tried on a copy of the bag, the way `giveItem` fills it.
    std::vector<ItemEntry> bag = player.state<Belongings>().bag;
    // The charge goes first, since the cells it empties count as room for the gains.
    drain(bag, spent);
    for (const config::ItemAmount& gain : gains) {
        if (config::AttrData.DATA3.find(gain.base_id) || gain.num <= 0) continue;
        const config::ItemRow* row = config::ItemData.DATA1.find(gain.base_id);
        // An unknown item is refused here, before giveItem would look it up as one that must
        // exist.
        if (!row) return false;
        int64_t left = gain.num;
        // Piles made for earlier gains are in this bag too, so two gains of the same item share a
        // pile as they would in the real one.
        for (ItemEntry& stack : bag) left -= topUp(stack, proto::fit(gain.base_id), gain.bind, left);
        // At least 1, because an overlap of 0 would make piles of nothing and the loop below would
        // not end.
        const int64_t overlap = std::max<int64_t>(row->overlap, 1);
        while (left > 0) {
            // With an overlap of 99, a gain of 250 and a pile of 80 in the bag, 19 top up that
            // pile and 231 remain, which need three cells: 99, 99 and 33.
            if (bag.size() >= kVolume) return false;
            ItemEntry& pile = bag.emplace_back(ItemEntry{.base_id = proto::fit(gain.base_id),
                                                         .bind = proto::fit(gain.bind),
                                                         .quantity = std::min(left, overlap)});
            // An empty attribute is enough to make topUp pass this pile by. Its content does not
            // matter, as the scratch bag is thrown away.
            if (isSingular(*row)) pile.exattr.emplace_back();
            left -= pile.quantity;
        }
    }
    return true;
}

// Existing piles are filled before any new cell is used, and the client gets an update for each
// pile that grew.
int64_t BagFeature::giveItem(Session& player, config::ItemAmount gain) {
    for (ItemEntry& stack : player.state<Belongings>().bag) {
        const int64_t moved = topUp(stack, proto::fit(gain.base_id), gain.bind, gain.num);
        if (moved > 0) player.send(proto::U16002{STORAGETYPE_BAG, {stack}});
        gain.num -= moved;
    }
    const int64_t overlap = std::max<int64_t>(config::ItemData.DATA1.at(gain.base_id).overlap, 1);
    // The amount falls by a whole pile each time and may end below zero: 150 with an overlap of 99
    // makes 99, then 51, and stops at -48. If the second copy finds no cell, 51 is returned. The
    // id drawn for a copy that did not fit is simply skipped.
    for (; gain.num > 0; gain.num -= overlap) {
        if (!putCopy(player, makeCopy(player, {gain.base_id, gain.bind, std::min(gain.num, overlap)}))) {
            return gain.num;
        }
    }
    return 0;
}

void BagFeature::mailRest(Session& player, const config::Gains& rest) {
    constexpr int kBagFullTemplate = 1;
    proto::MailRecord mail{.from_name = "系统", .subject = "背包已满"};
    std::string items;
    for (const config::ItemAmount& gain : rest) {
        // The entries follow each other without a separator; a single gain of 3 gives the content
        // "{mail,1}{item,[1002001,1,3]}". The text carries the full amount even where the
        // attachments below are split.
        items += fmt::format("[{},{},{}]", gain.base_id, gain.bind, gain.num);
        // A mail counts each attachment in 32 bits.
        for (int64_t left = gain.num; left > 0; left -= INT32_MAX) {
            // An amount of 3,000,000,000 becomes two attachments, 2,147,483,647 and 852,516,353.
            mail.items.push_back({.base_id = gain.base_id,
                                  .bind = proto::fit(gain.bind),
                                  .quantity = static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX))});
        }
    }
    mail.content = fmt::format("{{mail,{}}}{{item,{}}}", kBagFullTemplate, items);
    server().feature<MailFeature>().deliver(player.role().id, std::move(mail));
    player.notify("背包已满，其余物品已通过邮件发放");
}

// Bound and unbound copies count together; a currency is read from the role instead of the bag.
int64_t BagFeature::count(const Session& player, int baseId) const {
    if (const auto* currency = config::AttrData.DATA3.find(baseId)) {
        return server().feature<RoleFeature>().get(player, currency->label);
    }
    int64_t total = 0;
    for (const ItemEntry& stack : player.state<Belongings>().bag) {
        if (std::cmp_equal(stack.base_id, baseId)) total += stack.quantity;
    }
    return total;
}

bool BagFeature::has(const Session& player, const config::Losses& losses) const {
    // Sums up what is asked of each item so far, so that a price naming one item twice, 3 and 3,
    // needs 6 and not just 3.
    std::map<int, int64_t> needed;
    return std::ranges::all_of(losses, [&](const config::ItemAmount& loss) {
        return (needed[loss.base_id] += loss.num) <= count(player, loss.base_id);
    });
}

bool BagFeature::take(Session& player, const config::Losses& losses) {
    // The whole price is checked before the first change, which is what makes this all or nothing.
    if (!has(player, losses)) return false;
    for (config::ItemAmount loss : losses) {
        if (const auto* currency = config::AttrData.DATA3.find(loss.base_id)) {
            server().feature<RoleFeature>().add(player, currency->label, -loss.num);
            continue;
        }
        // Works on a copy of the bag, because takeFromCopy erases entries from the real one and
        // the order there must stay as it is.
        std::vector<ItemEntry> stacks = player.state<Belongings>().bag;
        std::ranges::stable_sort(stacks, std::greater(), &ItemEntry::bind);
        for (const ItemEntry& stack : stacks) {
            if (loss.num <= 0 || std::cmp_not_equal(stack.base_id, loss.base_id)) continue;
            takeFromCopy(player, stack.id, loss.num);
            // Subtracts what the stack held before the call, so the rest may fall below zero,
            // which ends the taking. For 7 from stacks of 5 and 4, it goes 7, 2, -2, and
            // takeFromCopy removes 5 and then 2.
            loss.num -= stack.quantity;
        }
    }
    return true;
}

// Only currencies are added back one by one; items return with the old bag as a whole, so adding
// them here too would double them. `lastId` is left as it is, so ids drawn meanwhile are not used
// again.
void BagFeature::giveBack(Session& player, Belongings before, const config::Losses& losses) {
    for (const config::ItemAmount& loss : losses) {
        if (const auto* currency = config::AttrData.DATA3.find(loss.base_id))
            server().feature<RoleFeature>().add(player, currency->label, loss.num);
    }
    Belongings& owned = player.state<Belongings>();
    owned.bag = std::move(before.bag);
    player.send(proto::U16001{STORAGETYPE_BAG, kVolume, owned.bag});
}

bool BagFeature::pay(Session& player, const config::Losses& price) {
    // The gold is summed up over the whole price first, so that bound gold is split once and not
    // for each entry.
    int64_t gold = 0;
    config::Losses others;
    for (const config::ItemAmount& loss : price) {
        if (loss.base_id == kGoldItem) {
            gold += loss.num;
        } else {
            others.push_back(loss);
        }
    }
    RoleFeature& roles = server().feature<RoleFeature>();
    const int64_t bound = roles.get(player, "assets_gold_bind");
    // Gold and the other items are both checked before either is charged. A negative sum is
    // refused, as it would pay the player.
    if (gold < 0 || bound + roles.get(player, "assets_gold") < gold || !has(player, others)) return false;
    const int64_t fromBound = std::min(bound, gold);
    roles.add(player, "assets_gold_bind", -fromBound);
    // A price of 100 with 30 bound takes 30 from the bound gold and adds 30 - 100 = -70 to the
    // gold.
    roles.add(player, "assets_gold", fromBound - gold);
    return take(player, others);
}

// Single copies

ItemEntry BagFeature::makeCopy(Session& player, const config::ItemAmount& amount) const {
    const config::ItemRow& row = config::ItemData.DATA1.at(amount.base_id);
    // Each copy draws a fresh id, by which the client's requests and findCopy name it. The cell
    // stays unset until stow picks one.
    ItemEntry copy{.id = ++player.state<Belongings>().lastId,
                   .base_id = proto::fit(amount.base_id),
                   .bind = proto::fit(amount.bind),
                   .quantity = amount.num,
                   .lev = proto::fit(row.lev)};
    if (row.base_id == kTimedCake) {
        // The expiry is a point in time and not a duration, so it runs on while the player is
        // away; ItemUseFeature compares it with the server's clock.
        copy.exattr.push_back({.type = config::EXATTR_LIFT_TIME, .value = server().now() + kCakeSeconds});
    }
    if (const config::EqmRow* rolls = config::EqmData.DATA1.find(row.base_id)) {
        int field = 0;
        for (const auto* ranges : {&rolls->prob1, &rolls->prob2, &rolls->prob3}) {
            // Counted before the empty check, so that the label names the right group: with
            // `prob1` empty and `prob2` filled, the attribute is still marked "prob2".
            ++field;
            if (ranges->empty()) continue;
            // Two rolls for each group: first which of its ranges applies, then a value between
            // that range's bounds.
            const config::EqmRange& range = ranges->at(GameServer::roll(0, static_cast<int>(ranges->size()) - 1));
            copy.exattr.push_back({config::EXATTR_EQUIP_ATTR,
                                   proto::fit(config::AttrData.mapping.at(range.label).number),
                                   proto::fit(GameServer::roll(range.min, range.max)), fmt::format("prob{}", field)});
        }
    }
    return copy;
}

const ItemEntry* BagFeature::findCopy(const Session& player, uint32_t id) {
    const auto& bag = player.state<Belongings>().bag;
    const auto copy = std::ranges::find(bag, id, &ItemEntry::id);
    return copy == bag.end() ? nullptr : &*copy;
}

bool BagFeature::putCopy(Session& player, ItemEntry copy) {
    Belongings& owned = player.state<Belongings>();
    if (!stow(owned, std::move(copy))) return false;
    // Sent from the bag and not from the argument, which has been moved away and never had its
    // cell set.
    player.send(proto::U16003{STORAGETYPE_BAG, {owned.bag.back()}});
    return true;
}

// Takes at most what the copy holds: asking for the full quantity or more removes it, and an
// unknown id changes nothing.
void BagFeature::takeFromCopy(Session& player, uint32_t id, int64_t quantity) {
    auto& bag = player.state<Belongings>().bag;
    const auto copy = std::ranges::find(bag, id, &ItemEntry::id);
    if (copy == bag.end()) return;
    if (copy->quantity > quantity) {
        copy->quantity = copy->quantity - quantity;
        return player.send(proto::U16002{STORAGETYPE_BAG, {*copy}});
    }
    // Sent before the erase, which ends the life of the copy it reads from.
    player.send(proto::U16004{STORAGETYPE_BAG, {{copy->id, copy->base_id}}});
    bag.erase(copy);
}

// Requests

void BagFeature::onList(Session& player, const proto::P16000& request) {
    Belongings& owned = player.state<Belongings>();
    if (request.storage == STORAGETYPE_BAG) return player.send(proto::U16001{STORAGETYPE_BAG, kVolume, owned.bag});
    player.send(proto::U16001{config::STORAGETYPE_EQUIP, config::EQUIP_MAX_COUNT, owned.worn[0]});
}

void BagFeature::onLine(Session& player, const proto::P16018& request) {
    if (request.type < 1 || request.type > config::kGrownLineCount) return;
    player.send(proto::U16019{request.type, player.state<Belongings>().worn[request.type]});
}

void BagFeature::onSort(Session& player, const proto::P16005&) {
    auto& bag = player.state<Belongings>().bag;
    // Orders by bag tab, then highest colour, then item and binding. Copies that can merge end up
    // side by side, so the loop below need only look at the last pile.
    std::ranges::stable_sort(bag, {}, [](const ItemEntry& copy) {
        return std::tuple(rowOf(copy).bag, -rowOf(copy).color, copy.base_id, copy.bind);
    });

    std::vector<ItemEntry> sorted;
    for (ItemEntry& copy : bag) {
        // topUp looks at the attributes of the receiving pile only, so a copy with its own must be
        // kept out here, or it would be melted into a plain one.
        if (!sorted.empty() && copy.exattr.empty()) {
            copy.quantity = copy.quantity - topUp(sorted.back(), copy.base_id, copy.bind, copy.quantity);
        }
        // Cells are renumbered without gaps. With an overlap of 99, piles of 60 and 60 become 99
        // in one cell and 21 in the next; a copy that was used up is not pushed, and its cell
        // number goes to the next one.
        copy.pos = proto::fit(std::ssize(sorted) + 1);
        if (copy.quantity > 0) sorted.push_back(copy);
    }
    bag = std::move(sorted);
    // As a whole list, or the client would announce merged stacks as gains.
    player.send(proto::U16001{STORAGETYPE_BAG, kVolume, bag});
}

void BagFeature::onDiscard(Session& player, const proto::P16010& request) {
    const ItemEntry* copy = findCopy(player, request.id);
    if (!copy) return;
    if (rowOf(*copy).drop != 1) return player.notify("这件物品不能丢弃");
    // Discards the whole pile. The id and quantity are passed by value, so the pointer may go
    // stale during the call.
    takeFromCopy(player, copy->id, copy->quantity);
}

const GameFeature::Registration<BagFeature> kBagFeature;

}  // namespace devserver
