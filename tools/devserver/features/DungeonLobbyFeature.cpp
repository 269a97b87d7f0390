// The lobbies of the dungeons that are played alone: buying entries back and resetting, and sweeping what was
// cleared before, by the rules of each dungeon's kind (`DungeonKind`), whose own records its file answers.
#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "data/proto/proto_135.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/DungeonFeature.h"
#include "devserver/features/DungeonKind.h"
#include "devserver/features/DungeonRecords.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

// Requests from the client and the two free functions at the end of the file work on the same
// DungeonRecord, so a purchase made through either shows in the entries left.
class DungeonLobbyFeature final : public GameFeature {
public:
    // Reads the record without rolling it, so a record of an earlier day answers 0 whatever its
    // counters still hold. Entries in `gifted` are not counted.
    int purchases(Role& role, int dungeonId) const {
        const DungeonRecord& state = role.state<DungeonRecord>();
        if (state.day != server().today()) return 0;
        const auto counter = state.counters.find(dungeonId);
        return counter == state.counters.end() ? 0 : counter->second.reset;
    }

    // Raises `gifted` and not `reset`, so the entry uses up none of the role's own purchases and
    // does not move its next price. An online role is told at once; an offline one has its record
    // changed alone.
    void addPurchase(Role& role, int dungeonId) {
        const config::DungeonRow* row = findDungeonRow(dungeonId);
        if (!row) return;
        if (Session* online = server().findPlayer(role.id)) {
            ++dungeonsOf(server(), *online).counters[dungeonId].gifted;
            return sendDungeonEntry(server(), *online, *row);
        }
        DungeonRecord& state = role.state<DungeonRecord>();
        // The roll has to come before the increment: on a record of an earlier day, the next roll
        // would clear the new entry with the old ones.
        rollDungeonDay(state, server().today());
        ++state.counters[dungeonId].gifted;
    }

private:
    void init() override {
        handle(&DungeonLobbyFeature::onReset);
        handle(&DungeonLobbyFeature::onSweep);
        handle(&DungeonLobbyFeature::onCoolDown);
    }

    // Purchases, resets and sweeps

    void onReset(Session& player, const proto::P13514& request) {
        const config::DungeonRow* row = findDungeonRow(static_cast<int>(request.id));
        if (!row) return player.notify("副本不存在");
        DungeonRecord& state = dungeonsOf(server(), player);
        // Creates a zeroed counter for a dungeon that has none yet. The reference stays good while
        // other dungeons are added to the map.
        DungeonCounter& counter = state.counters[row->id];
        const auto* prices = config::DungeonData.resetLoss.find(row->id);
        const auto* limit = config::DungeonData.resetTime.find(row->id);
        const int vip = static_cast<int>(roles().get(player, "vip_lev"));
        const DungeonKind* kind = DungeonKinds::find(row->type);
        if (kind && kind->purchaseRefusal) {
            if (const std::string why = kind->purchaseRefusal(server(), player, *row); !why.empty())
                return player.notify(why);
        }
        // The second bound keeps the price lookup below inside the list: with three prices, a
        // `reset` of 3 is refused even where the limit is 5.
        if (!prices || !limit || counter.reset >= limit->count || counter.reset >= std::ssize(*prices))
            return player.notify("今日购买次数已用完");
        const bool resetsDay = kind && kind->resetsDay;
        // Such a purchase gives back the day's used entries, so with none used there would be
        // nothing to buy.
        if (resetsDay && counter.count_day == 0) return player.notify("今日尚未挑战");
        // The VIP cap applies where the table has a row for this VIP level and the purchase adds
        // an entry. A kind may choose its own column through `buyMost`.
        if (const auto* most = config::DungeonData.buyCount.find(vip); most && !resetsDay) {
            const int allowed = kind && kind->buyMost ? kind->buyMost(*most) : most->beauty_count;
            if (counter.reset >= allowed) return player.notify("提升VIP等级可购买更多次数");
        }
        // Purchases already made today pick the price: the first one finds `reset` at 0 and pays
        // the first price, the second pays the next.
        const config::DungeonResetPrice& price = (*prices)[static_cast<size_t>(counter.reset)];
        if (!price.conds.empty() && vip < price.conds.front().target_value) return player.notify("VIP等级不足");
        // Most lobbies ask for "元宝/绑定元宝" or show the bound-gold icon, and their checks count the two together,
        // so bound gold pays first there.
        const bool goldAlone = kind && kind->goldAlone;
        // Payment is the last check, and the counters change after it, so a refusal at any point
        // leaves them as they were.
        if (!(goldAlone ? bag().take(player, price.loss) : bag().pay(player, price.loss)))
            return player.notify("元宝不足");
        ++counter.reset;
        // With 2 entries a day and both used, this brings `count_day` from 2 to 0 and leaves 2
        // again; `reset` still remembers the purchase for its limit and price.
        if (resetsDay) counter.count_day = 0;
        sendDungeonEntry(server(), player, *row);
        if (kind && kind->bought) kind->bought(server(), player, *row);
    }

    void onSweep(Session& player, const proto::P13515& request) {
        const config::DungeonRow* row = findDungeonRow(static_cast<int>(request.id));
        if (!row) return player.notify("副本不存在");
        const DungeonKind* kind = DungeonKinds::find(row->type);
        // No value ends the request without a notice from here, empty gains mean that nothing can
        // be swept, and anything else is given. A kind without a sweep counts as empty gains.
        const std::optional<config::Gains> gains =
            kind && kind->sweep ? kind->sweep(server(), player, *row) : config::Gains{};
        if (!gains) return;
        if (gains->empty()) return player.notify("没有可扫荡的关卡");
        bag().give(player, *gains);
        player.notify("扫荡完成");
    }

    void onCoolDown(Session& player, const proto::P13531& request) {
        // Nothing cools down here: a dungeon may be challenged again at once.
        player.send(proto::U13532{.id = request.id, .time = server().now()});
    }

    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }
};

const GameFeature::Registration<DungeonLobbyFeature> kDungeonLobbyFeatureRegistration;

}  // namespace

int dungeonPurchasesToday(const GameServer& server, Role& role, int dungeonId) {
    return server.feature<DungeonLobbyFeature>().purchases(role, dungeonId);
}

void addDungeonPurchase(const GameServer& server, Role& role, int dungeonId) {
    server.feature<DungeonLobbyFeature>().addPurchase(role, dungeonId);
}

}  // namespace devserver
