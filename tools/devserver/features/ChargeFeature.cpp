/*
 * Turns a paid tier into gold, first-purchase bonus and VIP level. Each payment enters through
 * `credit`, which records the order in the role's `Record` and then either calls `give` at once
 * or, for an offline role, leaves the tier's index in `Owed`. `onEnterPlay` later empties that
 * list through the same `give`, so both routes have the same effects. The tier lookups scan the
 * config table and return pointers into it, or null when nothing matches.
 */
#include "devserver/features/ChargeFeature.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/VipData.h"
#include "data/proto/proto_120.h"
#include "devserver/world/RoleFeature.h"
#include "engine/base/Strings.h"

namespace devserver {
namespace {

constexpr uint8_t kPayIdKey = 119;
/// The bound gold of a tier's bonus.
constexpr int kBoundGold = 2;

/// What a role is owed while it is not online.
struct Owed {
    static constexpr std::string_view kKey = "chargeOwed";
    std::vector<int> tiers;
    FIELDS(tiers)
};

}  // namespace

const config::ChargeTier* ChargeFeature::tierByMoney(int64_t money, int list) {
    for (const auto& [number, tiers] : config::ChargeData.DATA1) {
        if (list != 0 && number != list) continue;
        for (const config::ChargeTier& tier : tiers) {
            if (tier.money == money) return &tier;
        }
    }
    return nullptr;
}

const config::ChargeTier* ChargeFeature::tierByProduct(std::string_view product) {
    for (const auto& [number, tiers] : config::ChargeData.DATA1) {
        for (const config::ChargeTier& tier : tiers) {
            // An empty product is ruled out first, since it would otherwise equal any blank id or
            // name in the table.
            if (!product.empty() && (tier.android == product || tier.ios == product || tier.name == product)) {
                return &tier;
            }
        }
    }
    return nullptr;
}

const config::ChargeTier* ChargeFeature::tierByIndex(int index) {
    for (const auto& [number, tiers] : config::ChargeData.DATA1) {
        for (const config::ChargeTier& tier : tiers) {
            if (tier.index == index) return &tier;
        }
    }
    return nullptr;
}

void ChargeFeature::init() {
    handle(&ChargeFeature::onBoughtList);
    server().addGmCommand("充值", [this](Session& player, const std::vector<std::string_view>& words) {
        return onRecharge(player, words);
    });
    server().feature<RoleFeature>().answerAttribute(kPayIdKey, [this](Session& player) { issuePayId(player); });
}

void ChargeFeature::onEnterPlay(Session& player) {
    // The list is emptied before anything is given, so no entry is paid twice. A tier owed twice
    // stands in it twice and is given twice.
    std::vector<int> owed = std::exchange(player.state<Owed>().tiers, {});
    for (const int index : owed) {
        if (const config::ChargeTier* tier = tierByIndex(index)) give(player, *tier);
    }
}

void ChargeFeature::onBoughtList(Session& player, const proto::P12040&) {
    sendBought(player);
}

void ChargeFeature::sendBought(Session& player) {
    proto::U12041 list;
    for (const int index : player.state<Record>().bought) list.list.push_back({static_cast<uint16_t>(index)});
    player.send(list);
}

std::string ChargeFeature::onRecharge(Session& player, const std::vector<std::string_view>& words) {
    const auto channel = GameServer::gmNumber(words, 1);
    const auto money = GameServer::gmNumber(words, 2);
    // The command names no tier: each price of a list is one tier's, packs included.
    const config::ChargeTier* tier = channel && money ? tierByMoney(*money, static_cast<int>(*channel)) : nullptr;
    if (!tier) return "没有这一档充值";
    Record& record = player.state<Record>();
    // The order id follows the count of credited orders, so with three on record this one is
    // "gm-4" and passes the duplicate check in `credit`.
    credit(player.role(), *tier, fmt::format("gm-{}", record.orders.size() + 1));
    return fmt::format("已充值{}元宝", tier->gold);
}

void ChargeFeature::issuePayId(Session& player) {
    Record& record = player.state<Record>();
    // The counter is raised before use and kept in the record, so a role's ids never repeat: role
    // 7 gets "7-1", then "7-2".
    record.payId = fmt::format("{}-{}", player.role().id.number(), ++record.issued);
    player.send(proto::U12002{{{kPayIdKey, record.payId}}});
}

bool ChargeFeature::credit(Role& role, const config::ChargeTier& tier, const std::string& order) {
    Record& record = role.state<Record>();
    if (std::ranges::find(record.orders, order) != record.orders.end()) return false;
    record.orders.push_back(order);
    Session* player = server().findPlayer(role.id);
    if (!player) {
        role.state<Owed>().tiers.push_back(tier.index);
        return true;
    }
    give(*player, tier);
    return true;
}

void ChargeFeature::give(Session& player, const config::ChargeTier& tier) {
    RoleFeature& roles = server().feature<RoleFeature>();
    Record& record = player.state<Record>();
    // Must be read before the tier is added to `bought` below, or no purchase would count as the
    // first.
    const bool isFirst = std::ranges::find(record.bought, tier.index) == record.bought.end();
    roles.add(player, "assets_gold", tier.gold);
    // Tiers of another type get neither bonus nor entry in `bought`, however often they are paid.
    if (isFirst && tier.type == config::kListedTier) {
        for (const config::ItemAmount& bonus : tier.gain) {
            if (bonus.base_id == kBoundGold) roles.add(player, "assets_gold_bind", bonus.num);
        }
        record.bought.push_back(tier.index);
        sendBought(player);
    }
    roles.add(player, "vip_exp", tier.gold);
    // Read after `vip_exp` has grown, so this purchase already counts towards the level.
    const int64_t total = roles.get(player, "charge") + roles.get(player, "vip_exp");
    int level = 0;
    for (const auto& [lev, row] : config::VipData.DATA1) {
        // Takes the highest level reached, whatever the row order: if level 1 needs 60 and level 2
        // needs 300, a total of 100 gives 1.
        if (row.gold <= total) level = std::max(level, lev);
    }
    roles.set(player, "vip_lev", level);
    // Emitted last, so listeners find the gold, bonus and VIP level already updated.
    charged(player, tier);
}

const GameFeature::Registration<ChargeFeature> kRegistration;

}  // namespace devserver
