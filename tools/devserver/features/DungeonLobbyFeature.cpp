// The lobbies of the dungeons that are played alone: buying entries back and resetting, sweeping what was cleared
// before, and the tower's, the beauty tower's and the experience dungeon's records. What another feature says of the
// purchases of the dungeons that it rules goes through `ruleDungeonPurchase` and `onDungeonBought`.
#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/DungeonBeautyData.h"
#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonStoryData.h"
#include "data/cfg/DungeonTowerData.h"
#include "data/proto/proto_135.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/DungeonFeature.h"
#include "devserver/features/DungeonRecords.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr int kMeiRenBossEvery = 10;

class DungeonLobbyFeature final : public GameFeature {
public:
    void rulePurchase(int type, DungeonRefusal refusal) { _purchaseRules[type] = std::move(refusal); }
    void hearPurchases(DungeonCleared bought) { _bought.push_back(std::move(bought)); }

    int purchases(Role& role, int dungeonId) const {
        const DungeonRecord& state = role.state<DungeonRecord>();
        if (state.day != server().today()) return 0;
        const auto counter = state.counters.find(dungeonId);
        return counter == state.counters.end() ? 0 : counter->second.reset;
    }

    void addPurchase(Role& role, int dungeonId) {
        const config::DungeonRow* row = findDungeonRow(dungeonId);
        if (!row) return;
        if (Session* online = server().findPlayer(role.id)) {
            ++dungeonsOf(server(), *online).counters[dungeonId].gifted;
            return sendDungeonEntry(server(), *online, *row);
        }
        DungeonRecord& state = role.state<DungeonRecord>();
        rollDungeonDay(state, server().today());
        ++state.counters[dungeonId].gifted;
    }

private:
    void init() override {
        handle(&DungeonLobbyFeature::onReset);
        handle(&DungeonLobbyFeature::onSweep);
        handle(&DungeonLobbyFeature::onTower);
        handle(&DungeonLobbyFeature::onMeiRen);
        handle(&DungeonLobbyFeature::onExpRecord);
        handle(&DungeonLobbyFeature::onCoolDown);
    }

    // Purchases, resets and sweeps

    void onReset(Session& player, const proto::P13514& request) {
        const config::DungeonRow* row = findDungeonRow(static_cast<int>(request.id));
        if (!row) return player.notify("副本不存在");
        DungeonRecord& state = dungeonsOf(server(), player);
        DungeonCounter& counter = state.counters[row->id];
        const auto* prices = config::DungeonData.resetLoss.find(row->id);
        const auto* limit = config::DungeonData.resetTime.find(row->id);
        const int vip = static_cast<int>(roles().get(player, "vip_lev"));
        if (const auto ruled = _purchaseRules.find(row->type); ruled != _purchaseRules.end()) {
            if (const std::string why = ruled->second(player, *row); !why.empty()) return player.notify(why);
        }
        if (!prices || !limit || counter.reset >= limit->count || counter.reset >= std::ssize(*prices))
            return player.notify("今日购买次数已用完");
        if (row->type == config::kAdvanceDungeon && counter.count_day == 0) return player.notify("今日尚未挑战");
        if (const auto* most = config::DungeonData.buyCount.find(vip); most && row->type != config::kAdvanceDungeon) {
            const int allowed = row->id == kExpDungeon ? most->jingyan_count : most->beauty_count;
            if (counter.reset >= allowed) return player.notify("提升VIP等级可购买更多次数");
        }
        const config::DungeonResetPrice& price = (*prices)[static_cast<size_t>(counter.reset)];
        if (!price.conds.empty() && vip < price.conds.front().target_value) return player.notify("VIP等级不足");
        // The couple dungeon's buy is asked for in 元宝 alone, on its tab and on the partner's pop-up, and the client
        // counts no bound gold for it; the other lobbies ask for "元宝/绑定元宝" or show the bound-gold icon, and
        // their checks count the two together, so bound gold pays first there.
        const bool goldAlone = row->type == config::kCoupleDungeon;
        if (!(goldAlone ? bag().take(player, price.loss) : bag().pay(player, price.loss)))
            return player.notify("元宝不足");
        ++counter.reset;
        if (row->type == config::kAdvanceDungeon) counter.count_day = 0;
        sendDungeonEntry(server(), player, *row);
        for (const DungeonCleared& bought : _bought) bought(player, *row);
    }

    void onSweep(Session& player, const proto::P13515& request) {
        const config::DungeonRow* row = findDungeonRow(static_cast<int>(request.id));
        if (!row) return player.notify("副本不存在");
        DungeonRecord& state = dungeonsOf(server(), player);
        config::Gains gains;
        if (row->type == config::kStoryDungeon) {
            // Every stage done before, with entries left.
            for (const auto& chapter : config::DungeonStoryData.DATA1) {
                for (const int id : chapter.dungeon_id) {
                    const config::DungeonRow* stage = findDungeonRow(id);
                    DungeonCounter& counter = state.counters[id];
                    if (!stage || counter.count_his == 0 || entriesLeft(state, *stage) == 0) continue;
                    ++counter.count_day;
                    gains.insert(gains.end(), stage->pass.begin(), stage->pass.end());
                    sendDungeonEntry(server(), player, *stage);
                }
            }
        } else if (row->type == config::kTowerDungeon) {
            for (int floor = state.tower.cell + 1; floor <= state.tower.cell_his; ++floor) {
                const auto& pass = config::DungeonTowerData.DATA1[static_cast<size_t>(floor - 1)].pass;
                gains.insert(gains.end(), pass.begin(), pass.end());
            }
            if (!gains.empty()) {
                state.tower.cell = state.tower.cell_his;
                sendTowerClimb(server(), player);
            }
        } else if (row->type == config::kBeautyTowerDungeon) {
            gains = sweepMeiRen(player);
        } else if (row->type == config::kVipDungeon) {
            DungeonCounter& counter = state.counters[row->id];
            if (roles().get(player, "vip_lev") < conditionValue(row->conds, "vip")) return player.notify("VIP等级不足");
            if (roles().get(player, "role_lev") < levelNeeded(row->conds)) return player.notify("等级不足");
            if (counter.count_his > 0 && entriesLeft(state, *row) > 0) {
                ++counter.count_day;
                gains = row->pass;
                sendDungeonEntry(server(), player, *row);
            }
        }
        if (gains.empty()) return player.notify("没有可扫荡的关卡");
        bag().give(player, gains);
        player.notify("扫荡完成");
    }

    /// Climbs at once every chapter of the role's step or below that was climbed to its top before and has its
    /// entry left, taking the entry: each floor's rewards, a boss floor's own in place of them.
    config::Gains sweepMeiRen(Session& player) {
        DungeonRecord& state = dungeonsOf(server(), player);
        const auto* chapters = config::DungeonData.dungeon.find(config::kBeautyTowerDungeon);
        if (!chapters) return {};
        config::Gains gains;
        for (const config::DungeonRow& chapter : *chapters) {
            DungeonClimb& climb = state.meiren[chapter.id];
            if (roles().get(player, "role_lev") < levelNeeded(chapter.conds) || climb.cell_his < kMeiRenFloors ||
                entriesLeft(state, chapter) == 0)
                continue;
            for (int floor = 1; floor <= kMeiRenFloors; ++floor) {
                const auto* row = config::DungeonBeautyData.DATA1.find(fmt::format("{}_{}", chapter.id, floor));
                if (!row) continue;
                const config::Gains& brought = floor % kMeiRenBossEvery == 0 ? row->extra : row->pass;
                gains.insert(gains.end(), brought.begin(), brought.end());
            }
            climb.cell = kMeiRenFloors;
            ++state.counters[chapter.id].count_day;
            sendDungeonEntry(server(), player, chapter);
        }
        if (!gains.empty()) sendBeautyClimbs(server(), player);
        return gains;
    }

    // Queries

    void onTower(Session& player, const proto::P13516&) { sendTowerClimb(server(), player); }
    void onMeiRen(Session& player, const proto::P13521&) { sendBeautyClimbs(server(), player); }

    void onExpRecord(Session& player, const proto::P13507&) {
        const DungeonCounter& counter = dungeonsOf(server(), player).counters[kExpDungeon];
        player.send(proto::U13508{.exp = dungeonsOf(server(), player).bestExp, .buy = proto::fit(counter.reset)});
    }

    void onCoolDown(Session& player, const proto::P13531& request) {
        // Nothing cools down here: a dungeon may be challenged again at once.
        player.send(proto::U13532{.id = request.id, .time = server().now()});
    }

    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }

    std::map<int, DungeonRefusal> _purchaseRules;
    std::vector<DungeonCleared> _bought;
};

const GameFeature::Registration<DungeonLobbyFeature> kDungeonLobbyFeatureRegistration;

}  // namespace

void ruleDungeonPurchase(const GameServer& server, int type, DungeonRefusal refusal) {
    server.feature<DungeonLobbyFeature>().rulePurchase(type, std::move(refusal));
}

void onDungeonBought(const GameServer& server, DungeonCleared bought) {
    server.feature<DungeonLobbyFeature>().hearPurchases(std::move(bought));
}

int dungeonPurchasesToday(const GameServer& server, Role& role, int dungeonId) {
    return server.feature<DungeonLobbyFeature>().purchases(role, dungeonId);
}

void addDungeonPurchase(const GameServer& server, Role& role, int dungeonId) {
    server.feature<DungeonLobbyFeature>().addPurchase(role, dungeonId);
}

}  // namespace devserver
