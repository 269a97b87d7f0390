// The treasure hunt: the three groups of the table, each open to a role that meets its function row, with a pool of
// seventeen prizes (the last three its great ones, drawn rarely). A draw is paid with the group's key item or, without
// one or for ten, with unbound gold; it brings its prizes and points, which both the role's own record and the
// server's list of winners keep. The list starts with a few made-up winners, so that it is never bare.
#include <algorithm>
#include <deque>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/TreasureData.h"
#include "data/proto/proto_311.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/operated/DrawKinds.h"
#include "devserver/game/GameFeature.h"
#include "devserver/game/Session.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr int kPointsItem = 26;
constexpr int kTenDraws = 10;
/// How many winners a group's list and how many prizes a role's own record keep, the newest last.
constexpr size_t kWinnersKept = 30;
constexpr size_t kOwnKept = 60;
/// The made-up winners of each group, one every few minutes before the server started.
constexpr uint32_t kMadeUpWinners = 6;
constexpr uint32_t kMadeUpSpacing = 7 * 60;
/// The pool's cells from this one on hold the great prizes.
constexpr uint8_t kFirstGreat = 15;

struct Prize {
    config::ItemAmount item;
    int weight = 0;
};

/// Every group's pool, in cell order: fourteen common prizes round the edge, then the three great ones.
const std::map<int, std::vector<Prize>>& pools() {
    static const std::map<int, std::vector<Prize>> all{
        {1,
         {{{7030101, 1, 1}, 60},
          {{7040101, 1, 1}, 60},
          {{7050101, 1, 1}, 60},
          {{7060101, 1, 1}, 60},
          {{7000301, 1, 5}, 80},
          {{7070101, 1, 1}, 60},
          {{7080101, 1, 1}, 60},
          {{7000302, 1, 2}, 40},
          {{7110101, 1, 1}, 25},
          {{7120101, 1, 1}, 25},
          {{7130101, 1, 1}, 25},
          {{7140101, 1, 1}, 25},
          {{kPointsItem, 1, 20}, 50},
          {{3010003, 1, 5}, 70},
          {{7210101, 1, 1}, 4},
          {{7220101, 1, 1}, 4},
          {{7020101, 1, 1}, 1}}},
        {2,
         {{{8210101, 1, 1}, 60},
          {{8220101, 1, 1}, 60},
          {{8230101, 1, 1}, 60},
          {{8240101, 1, 1}, 60},
          {{8250101, 1, 1}, 60},
          {{8260101, 1, 1}, 60},
          {{8270101, 1, 1}, 60},
          {{4110101, 1, 3}, 70},
          {{4110201, 1, 3}, 50},
          {{4110301, 1, 3}, 50},
          {{3020106, 1, 2}, 40},
          {{3020107, 1, 2}, 40},
          {{kPointsItem, 1, 20}, 50},
          {{3010003, 1, 5}, 70},
          {{8220501, 1, 1}, 4},
          {{8230501, 1, 1}, 4},
          {{8250104, 1, 1}, 1}}},
        {3,
         {{{3020101, 1, 3}, 70},
          {{3020201, 1, 3}, 70},
          {{3020301, 1, 3}, 70},
          {{3021101, 1, 2}, 50},
          {{3021201, 1, 2}, 50},
          {{3021301, 1, 2}, 50},
          {{3022101, 1, 1}, 30},
          {{3022201, 1, 1}, 30},
          {{3022301, 1, 1}, 30},
          {{3023101, 1, 1}, 15},
          {{3023201, 1, 1}, 15},
          {{3023301, 1, 1}, 15},
          {{kPointsItem, 1, 20}, 50},
          {{3000004, 1, 5}, 60},
          {{3026101, 1, 1}, 3},
          {{3026201, 1, 1}, 3},
          {{3028101, 1, 1}, 1}}},
    };
    return all;
}

proto::ItemEntry xunBaoFeatureEntryOf(const config::ItemAmount& item) {
    return {.base_id = proto::fit(item.base_id), .bind = proto::fit(item.bind), .quantity = item.num};
}

/// The role's own prizes by group.
struct OwnDraws {
    static constexpr std::string_view kKey = "xunBao";

    std::map<int, std::vector<proto::ItemEntry>> prizes;
    FIELDS(prizes)
};

class XunBaoFeature final : public GameFeature {
    void init() override {
        handle(&XunBaoFeature::onGroups);
        handle(&XunBaoFeature::onDraw);
        handle(&XunBaoFeature::onWinners);
        handle(&XunBaoFeature::onOwnDraws);
        handle(&XunBaoFeature::onPool);
        // A veteran holds a few keys of every group.
        constexpr int kVeteranKeys = 5;
        for (const config::TreasureTables::Group& row : config::TreasureData.groupName) {
            if (!row.one_item.empty()) bag().veteranStock.push_back({row.one_item.front().base_id, 1, kVeteranKeys});
        }
        seedWinners();
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }

    /// A group is open to a role that meets its function row; this server knows only level rows.
    bool isOpen(const Session& player, int group) const {
        const config::TreasureTables::Group* row = config::TreasureData.findGroup(group);
        const config::FunctionJump* condition = row ? config::FunOpenData.DATA3.find(row->fun_open) : nullptr;
        return condition && condition->type == config::UnlockType::Level &&
               condition->value <= server().feature<RoleFeature>().get(player, "role_lev");
    }

    void onGroups(Session& player, const proto::P31100&) {
        proto::U31101 open;
        for (const auto& [group, pool] : pools()) {
            if (isOpen(player, group)) open.list.push_back({.grp = proto::fit(group), .switch_ = 1});
        }
        player.send(open);
    }

    void onPool(Session& player, const proto::P31108& ask) {
        const auto pool = pools().find(ask.group);
        if (pool == pools().end()) return;
        proto::U31109 shown{.group = ask.group};
        for (size_t cell = 1; cell <= pool->second.size(); ++cell) {
            const uint8_t id = proto::fit(cell);
            shown.list.push_back({.id = id,
                                  .type = uint8_t(id >= kFirstGreat ? 2 : 1),
                                  .list = {xunBaoFeatureEntryOf(pool->second[cell - 1].item)}});
        }
        player.send(shown);
    }

    void onDraw(Session& player, const proto::P31102& ask) {
        const bool once = ask.type == proto::P31102::kOnce;
        if (!once && ask.type != proto::P31102::kTen) return;
        const config::TreasureTables::Group* row = config::TreasureData.findGroup(ask.group);
        const auto pool = pools().find(ask.group);
        if (!row || pool == pools().end() || !isOpen(player, ask.group)) return player.notify("该寻宝尚未开启");

        std::vector<int> weights;
        for (const Prize& prize : pool->second) weights.push_back(prize.weight);
        std::vector<size_t> cells;
        for (int i = 0; i < (once ? 1 : kTenDraws); ++i) cells.push_back(rollByWeight(weights));
        config::Gains gains;
        for (const size_t cell : cells) gains.push_back(pool->second[cell].item);
        int64_t points = 0;
        if (!row->jifen.empty()) points = row->jifen.front().num * std::ssize(cells);
        config::Gains paid = gains;
        if (points > 0) paid.push_back({kPointsItem, row->jifen.front().bind, points});
        // The points figure is all that the draw adds to the points, a prize of points with them.
        for (const config::ItemAmount& gain : gains) {
            if (gain.base_id == kPointsItem) points += gain.num;
        }

        // A single draw takes the key item while the bag holds it; ten draws, or one without a key, take gold.
        const bool byKey = once && !row->one_item.empty() && bag().has(player, row->one_item);
        const config::Losses& price = byKey ? row->one_item : once ? row->one_gold : row->ten_gold;
        if (price.empty() || !bag().has(player, price)) return player.notify(byKey ? "道具不足" : "元宝不足");
        if (!BagFeature::hasRoom(player, paid, byKey ? price : config::Losses{}))
            return player.notify(BagFeature::kNoRoom);
        if (!bag().take(player, price)) return player.notify("元宝不足");
        bag().give(player, paid);

        proto::U31103 result{.jifen = proto::fit(points)};
        for (const config::ItemAmount& gain : gains) result.list.push_back(xunBaoFeatureEntryOf(gain));
        std::vector<int> drawnWeights;
        for (const size_t cell : cells) drawnWeights.push_back(weights[cell]);
        remember(player, ask.group, result.list, drawnWeights);
        player.send(result);
    }

    /// Keeps the draw in the role's record, and on the group's list with its rarest prize first, which the list names.
    void remember(Session& player, int group, const std::vector<proto::ItemEntry>& prizes,
                  const std::vector<int>& weights) {
        std::vector<proto::ItemEntry>& own = player.state<OwnDraws>().prizes[group];
        own.insert(own.end(), prizes.begin(), prizes.end());
        if (own.size() > kOwnKept) own.erase(own.begin(), own.end() - static_cast<std::ptrdiff_t>(kOwnKept));

        std::vector<proto::ItemEntry> shown = prizes;
        const auto rarest = std::ranges::min_element(weights);
        std::iter_swap(shown.begin(), shown.begin() + (rarest - weights.begin()));
        addWinner(group, {.name = player.role().name, .list = std::move(shown), .time = server().now()});
    }

    void addWinner(int group, proto::U31105::Winner winner) {
        std::deque<proto::U31105::Winner>& list = _winners[group];
        list.push_back(std::move(winner));
        if (list.size() > kWinnersKept) list.pop_front();
    }

    /// The newest first.
    void onWinners(Session& player, const proto::P31104& ask) {
        proto::U31105 list{.group = ask.group};
        if (const auto found = _winners.find(ask.group); found != _winners.end())
            list.role.assign(found->second.rbegin(), found->second.rend());
        player.send(list);
    }

    void onOwnDraws(Session& player, const proto::P31106& ask) {
        const auto& prizes = player.state<OwnDraws>().prizes;
        const auto found = prizes.find(ask.group);
        player.send(proto::U31107{.group = ask.group,
                                  .list = found == prizes.end() ? std::vector<proto::ItemEntry>{} : found->second});
    }

    void seedWinners() {
        constexpr uint32_t kSrvId = 1;
        for (const auto& [group, pool] : pools()) {
            for (uint32_t n = 0; n < kMadeUpWinners; ++n) {
                const MadeUpPlayer filler = boardFiller(kSrvId, n + static_cast<uint32_t>(group) * kMadeUpWinners);
                const size_t cell = (n * 5 + static_cast<size_t>(group)) % pool.size();
                const uint32_t ago = (kMadeUpWinners - n) * kMadeUpSpacing;
                addWinner(group, {.name = filler.name,
                                  .list = {xunBaoFeatureEntryOf(pool[cell].item)},
                                  .time = server().now() > ago ? server().now() - ago : 0});
            }
        }
    }

    std::map<int, std::deque<proto::U31105::Winner>> _winners;
};

const GameFeature::Registration<XunBaoFeature> kXunBaoFeatureRegistration;

}  // namespace
}  // namespace devserver
