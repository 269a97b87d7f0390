// The guild's treasury: what it holds, the members' applications for its items and the chief's and deputy's
// hand-outs, which go to the receiver by mail, and the record of hand-outs of the last three days. Applying needs the
// post's `store_apply` and the total contribution of `apply_store`; listing applicants and handing out need
// `store_alloc`, as a real server checks them. The game master's "宗门宝库" puts items into the player's treasury.
#include <algorithm>

#include "data/cfg/GuildData.h"
#include "data/cfg/ItemData.h"
#include "data/proto/proto_154.h"
#include "devserver/features/MailFeature.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/game/GameFeature.h"

namespace devserver {
namespace {

/// The record keeps the hand-outs of today and the two days before.
constexpr uint32_t kLogSeconds = 3 * 86400;
// Only `fill` checks this cap, before each entry it adds. It counts entries, whatever the quantity
// in each.
constexpr size_t kMostTreasuryItems = 200;
// Applied after the expired entries are gone, so it matters only when hand-outs come faster than
// they age out.
constexpr size_t kMostLogEntries = 300;

/// What "宗门宝库" puts in when it names no item.
constexpr config::ItemAmount kSampleItems[] = {{3010002, 1, 5}, {4000201, 1, 2}, {3010003, 1, 1}};

// Items enter the guild's treasury through `fill`, members put their ids on an entry with
// `onApply`, and `onHandOut` takes the entry out, mails it and records it. The treasury and the
// log live in the `Guild`, not here, and this class keeps no state between requests. Each request
// names a treasury entry by its own item id, so an entry already handed out is simply not found.
class GuildStoreFeature final : public GameFeature {
    void init() override {
        handle(&GuildStoreFeature::onList);
        handle(&GuildStoreFeature::onApply);
        handle(&GuildStoreFeature::onApplicants);
        handle(&GuildStoreFeature::onHandOut);
        handle(&GuildStoreFeature::onLog);
        server().addGmCommand(
            "宗门宝库",
            [this](Session& player, const std::vector<std::string_view>& words) { return fill(player, words); },
            {.group = "宗门", .desc = "往自己宗门的宝库放入物品", .example = "宗门宝库 3010002 5"});
    }

    void onList(Session& player, const proto::P15431&) {
        Guild* guild = guildOf(server(), player.role().id);
        if (!guild) return player.notify("你还没有加入宗门");
        player.send(contentsFor(*guild, player.role().id));
    }

    // An application is just the member's id on the entry. It costs nothing and reserves nothing.
    void onApply(Session& player, const proto::P15434& request) {
        Guild* guild = poweredGuildOf(server(), player, &config::GuildJobRow::store_apply);
        if (!guild) return;
        TreasuryEntry* entry = itemOf(*guild, request.id);
        if (!entry) return player.notify("该宝物已不在宝库中");
        // The dereference relies on `poweredGuildOf` returning only a guild that the player
        // belongs to.
        const GuildMemberEntry& self = *guild->member(player.role().id);
        // The test is on the running total, which a donation raises together with the spendable
        // contribution but a try at a holy attribute leaves alone. A member who donates for 500
        // and spends 200 still counts as 500 here, and exactly the required total is enough.
        if (self.total_fund < config::GuildData.DATA5.apply_store.value) return player.notify("宗门贡献不足");
        // Applying again is allowed and changes nothing.
        if (std::ranges::find(entry->applicants, self.rid) == entry->applicants.end()) {
            entry->applicants.push_back(self.rid);
        }
        player.send(contentsFor(*guild, self.rid));
    }

    void onApplicants(Session& player, const proto::P15435& request) {
        Guild* guild = poweredGuildOf(server(), player, &config::GuildJobRow::store_alloc);
        if (!guild) return;
        const TreasuryEntry* entry = itemOf(*guild, request.id);
        if (!entry) return player.notify("该宝物已不在宝库中");
        proto::U15436 reply{.id = request.id};
        // Applicants come in the order they applied, with name, level and total read from the
        // membership as it is now.
        for (const Int64& rid : entry->applicants) {
            // Those who have left the guild since are no longer offered.
            if (const GuildMemberEntry* applicant = guild->member(rid)) {
                reply.list.push_back(
                    {.rid = rid, .name = applicant->name, .lev = applicant->lev, .total_fund = applicant->total_fund});
            }
        }
        player.send(reply);
    }

    void onHandOut(Session& player, const proto::P15437& request) {
        Guild* guild = poweredGuildOf(server(), player, &config::GuildJobRow::store_alloc);
        if (!guild) return;
        // The search gives an iterator instead of using `itemOf`, as the erasure and a possible
        // return to the same place need the position.
        const auto entry =
            std::ranges::find(guild->treasury, request.id, [](const TreasuryEntry& e) { return e.item.id; });
        if (entry == guild->treasury.end()) return player.notify("该宝物已不在宝库中");
        // Membership is the only condition on the receiver, who need not have applied.
        const GuildMemberEntry* receiver = guild->member(request.rid);
        if (!receiver) return player.notify("只能分配给本宗门成员");

        // The guild's file loses the item before the receiver's mail holds it.
        const proto::ItemEntry item = entry->item;
        // Erasing invalidates `entry`, so the whole of it is copied first, applicants included,
        // and a failed save loses none of them.
        const TreasuryEntry handedOut = *entry;
        const auto position = entry - guild->treasury.begin();
        guild->treasury.erase(entry);
        if (!server().store().saveNow(*guild)) {
            // The entry returns to its old index: with three entries and the middle one taken,
            // `position` is 1 and it goes back between the other two.
            guild->treasury.insert(guild->treasury.begin() + position, handedOut);
            return player.notify(Session::kNotSaved);
        }
        // A made-up member gets no mail, but the item still leaves the treasury, and the record
        // and the notice to members follow as usual.
        if (!receiver->madeUp) {
            server().feature<MailFeature>().deliver(
                receiver->rid, {.from_name = guild->name,
                                .subject = "宗门宝库",
                                .content = "宗主从宗门宝库中分配给你一件宝物，请查收。",
                                .items = {{static_cast<int32_t>(item.base_id),
                                           static_cast<int8_t>(item.bind),
                                           static_cast<int32_t>(std::min<int64_t>(item.quantity, INT32_MAX)),
                                           {}}}});
        }
        // The record is written only past the save, so a refused hand-out leaves no trace in it.
        const uint32_t now = server().now();
        // The window slides by seconds and not by calendar days: an entry 259,200 seconds old
        // stays, and one a second older goes.
        std::erase_if(guild->log, [&](const proto::U15439::Entry& old) { return now - old.ts > kLogSeconds; });
        // New entries go to the end, so the first is the oldest. Dropping one is enough, as each
        // hand-out adds just one.
        if (guild->log.size() >= kMostLogEntries) guild->log.erase(guild->log.begin());
        guild->log.push_back({.ts = now, .name = player.role().name, .items = {item}, .to_name = receiver->name});
        sendToMembers(server(), *guild, proto::U15433{.id = item.id});
        player.notify("分配成功");
    }

    void onLog(Session& player, const proto::P15438&) {
        Guild* guild = guildOf(server(), player.role().id);
        if (!guild) return player.notify("你还没有加入宗门");
        proto::U15439 reply;
        const uint32_t now = server().now();
        for (const proto::U15439::Entry& entry : guild->log) {
            // Old entries are erased only at a hand-out, so after a quiet spell the log can still
            // hold expired ones, which are passed over here.
            if (now - entry.ts <= kLogSeconds) reply.list.push_back(entry);
        }
        player.send(reply);
    }

    /// "宗门宝库 [item [count]]"
    std::string fill(Session& player, const std::vector<std::string_view>& words) {
        Guild* guild = guildOf(server(), player.role().id);
        if (!guild) return "你还没有加入宗门";
        std::vector<config::ItemAmount> items(std::begin(kSampleItems), std::end(kSampleItems));
        // Word 0 is the command itself. Without a number in word 1 the samples stay.
        if (const auto baseId = GameServer::gmNumber(words, 1)) {
            if (!config::ItemData.DATA1.find(static_cast<int>(*baseId))) return "没有这种物品";
            // A missing count or one below 1 becomes 1, so "宗门宝库 3010002 5" makes a single bound
            // entry of five pieces.
            items = {{static_cast<int>(*baseId), 1, std::max<int64_t>(1, GameServer::gmNumber(words, 2).value_or(1))}};
        }
        for (const config::ItemAmount& amount : items) {
            // With 198 entries held, the first two samples go in and the third is left out.
            if (guild->treasury.size() >= kMostTreasuryItems) break;
            // The guild's counter gives each entry a fresh id, so two entries of the same base
            // item stay apart for applications and hand-outs.
            guild->treasury.push_back({.item = {.id = guild->nextItemId++,
                                                .base_id = static_cast<uint32_t>(amount.base_id),
                                                .bind = static_cast<uint8_t>(amount.bind),
                                                .quantity = amount.num}});
        }
        // The contents are built anew for each member, because the marks of their own applications
        // differ.
        for (Session* member : onlineMembers(server(), *guild)) member->send(contentsFor(*guild, member->role().id));
        return "宝库已放入物品";
    }

    // `list` carries the whole treasury and `list1` only the ids that `rid` has applied for: with
    // entries 7, 8 and 9 and an application for 8, `list1` holds just 8.
    proto::U15432 contentsFor(const Guild& guild, Int64 rid) const {
        proto::U15432 contents;
        for (const TreasuryEntry& entry : guild.treasury) {
            contents.list.push_back(entry.item);
            if (std::ranges::find(entry.applicants, rid) != entry.applicants.end()) {
                contents.list1.push_back({.id = entry.item.id});
            }
        }
        return contents;
    }

    // The pointer leads into the treasury itself, so it must not be kept across an insertion or
    // erasure there.
    static TreasuryEntry* itemOf(Guild& guild, uint32_t id) {
        const auto entry = std::ranges::find(guild.treasury, id, [](const TreasuryEntry& e) { return e.item.id; });
        return entry == guild.treasury.end() ? nullptr : &*entry;
    }
};

const GameFeature::Registration<GuildStoreFeature> kGuildStoreFeatureRegistration;

}  // namespace
}  // namespace devserver
