// The rank boards: every role of the player's server and the made-up players, ranked on each board by its value,
// sent in pages of 20, with the player's own place. A player may worship another once on each board. Each entry names
// the guild that its player is a member of now.
#include <algorithm>
#include <array>

#include "data/cfg/AttrData.h"
#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/RoleChangeData.h"
#include "data/proto/proto_167.h"
#include "devserver/features/DungeonFeature.h"
#include "devserver/features/GrownLines.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/RankBoards.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr int kFirstBoard = 1;
constexpr int kLastBoard = 17;
constexpr int kPowerBoard = 2;
constexpr int kFirstGrowthLine = 3;
constexpr int kLastGrowthLine = 9;
constexpr int kTowerBoard = 10;
constexpr int kMenFlowers = 12;
constexpr int kWomenFlowers = 13;
constexpr size_t kPageSize = 20;
constexpr uint32_t kPowerPerLevel = 137;
constexpr uint8_t kMale = 1;
/// With made-up players, the boards are filled up to this many places by players who exist only on them, so that a
/// board runs over several pages.
constexpr uint32_t kFilledPlaces = kBoardFillers;

struct Worships {
    static constexpr std::string_view kKey = "rankWorships";

    std::map<int, std::vector<Int64>> byBoard;  ///< Whom the player has worshipped on each board.
    FIELDS(byBoard)
};

struct Ranked {
    Int64 rid;
    std::string name;
    uint32_t level = 1;
    uint8_t sex = 0;
    std::optional<int64_t> portrait;  ///< Of a player online; the others get one of the table's.
    std::optional<uint32_t> power;    ///< As its details give it; none for a role that has never played.
    bool madeUp = false;              ///< Ranked on the growth boards of the lines that it has open only.
    uint32_t towerFloors = 0;         ///< Of a role of the server: the best floor of its own climb.
    std::map<int, LineState> lines;   ///< Of a role of the server: its advancement lines as it has grown them.
};

std::map<int, RankBoardSource>& rankedElsewhere() {
    static std::map<int, RankBoardSource> boards;
    return boards;
}

uint64_t rankFeatureKeyOf(Int64 rid) {
    return uint64_t{rid.high} << 32 | rid.low;
}

bool isBoard(int type) {
    return type >= kFirstBoard && type <= kLastBoard;
}

/// A number of its own for each player and board, so that the boards differ.
uint32_t spread(Int64 rid, int type, uint32_t range) {
    return madeUpSpread(rid, type, range);
}

/// The portrait in the entry's look, which the flower boards show.
std::vector<proto::RankPlat> lookOf(const Ranked& ranked) {
    const auto& portraits = config::RoleChangeData.role_head_list;
    if (portraits.empty()) return {};
    int64_t portrait = ranked.portrait.value_or(0);
    if (!ranked.portrait) {
        auto chosen = portraits.begin();
        std::advance(chosen, spread(ranked.rid, 0, static_cast<uint32_t>(portraits.size())));
        portrait = chosen->first;
    }
    return {{.plat_type = proto::fit(config::AttrData.mapping.at("icon").number), .plat_value = proto::fit(portrait)}};
}

class RankFeature final : public GameFeature {
    void init() override {
        handle(&RankFeature::onPage);
        handle(&RankFeature::onOwn);
        handle(&RankFeature::onWorship);
        handle(&RankFeature::onWorshipped);
    }

    void onPage(Session& player, const proto::P16700& request) {
        if (!isBoard(request.type) || request.page < 1) return;
        const std::vector<proto::RankRecord> board = boardOf(player, request.type);
        const size_t pages = (board.size() + kPageSize - 1) / kPageSize;
        proto::U16701 page{.type = request.type, .page = request.page, .tot_page = proto::fit(pages)};
        const size_t first = (request.page - 1) * kPageSize;
        for (size_t i = first; i < std::min(board.size(), first + kPageSize); ++i) page.rank_list.push_back(board[i]);
        player.send(page);
    }

    void onOwn(Session& player, const proto::P16702& request) {
        if (!isBoard(request.type)) return;
        for (const proto::RankRecord& entry : boardOf(player, request.type)) {
            if (entry.rid != player.role().id) continue;
            return player.send(proto::U16703{.rid = entry.rid,
                                             .name = entry.name,
                                             .g_name = entry.g_name,
                                             .rank = entry.rank,
                                             .val1 = entry.val1,
                                             .val2 = entry.val2,
                                             .worship = entry.worship});
        }
        player.send(proto::U16703{.rid = player.role().id, .name = player.role().name});
    }

    void onWorship(Session& player, const proto::P16704& request) {
        if (!isBoard(request.type)) return;
        if (request.rid == player.role().id) return player.notify("不能膜拜自己");
        const std::vector<proto::RankRecord> board = boardOf(player, request.type);
        if (std::ranges::none_of(board, [&](const proto::RankRecord& entry) { return entry.rid == request.rid; })) {
            return player.notify("该玩家不在榜上");
        }
        std::vector<Int64>& done = player.state<Worships>().byBoard[request.type];
        if (std::ranges::count(done, request.rid) > 0) return player.notify("已经膜拜过该玩家");
        done.push_back(request.rid);
        ++_worships[{request.type, rankFeatureKeyOf(request.rid)}];
        player.send(proto::U16705{.rid = request.rid, .type = request.type});
    }

    void onWorshipped(Session& player, const proto::P16706& request) {
        if (!isBoard(request.type)) return;
        proto::U16707 list{.type = request.type};
        for (const Int64 rid : player.state<Worships>().byBoard[request.type]) list.rank_list.push_back({rid});
        player.send(list);
    }

    std::vector<Ranked> playersOf(const Session& player) const {
        std::vector<Ranked> players;
        RoleFeature& roles = server().feature<RoleFeature>();
        for (Role* role : server().store().roles.all()) {
            if (role->srvId != player.role().srvId) continue;
            const Session* online = server().findPlayer(role->id);
            const int64_t level = online ? roles.get(*online, "role_lev") : role->level;
            const std::optional<int64_t> portrait = online ? std::optional(roles.get(*online, "icon")) : std::nullopt;
            // The power that the role's own screen shows, so that its card on a board agrees with it.
            const uint32_t power = roles.shownPower(*role);
            players.push_back({.rid = role->id,
                               .name = role->name,
                               .level = static_cast<uint32_t>(std::max<int64_t>(level, 1)),
                               .sex = role->sex,
                               .portrait = portrait,
                               .power = power > 0 ? std::optional(power) : std::nullopt,
                               .towerFloors = static_cast<uint32_t>(towerBestFloor(*role)),
                               .lines = role->state<Lines>().lines});
        }
        for (const MadeUpPlayer& other : madeUpPlayers(server(), player.role().srvId)) {
            if (serverOf(other.rid) != player.role().srvId) continue;
            players.push_back({other.rid, other.name, other.lev, other.sex, std::nullopt, other.fc, true});
        }
        if (players.size() <= 1) return players;
        for (uint32_t index = 0; players.size() < kFilledPlaces; ++index) {
            const MadeUpPlayer filler = boardFiller(player.role().srvId, index);
            players.push_back({filler.rid, filler.name, filler.lev, filler.sex, std::nullopt, filler.fc, true});
        }
        return players;
    }

    /// The value that the board ranks by, and its second value; none for a player who is not on it.
    static std::optional<std::pair<uint32_t, uint32_t>> valuesOf(const Ranked& ranked, int type) {
        const uint32_t power =
            ranked.power.value_or(ranked.level * kPowerPerLevel + spread(ranked.rid, kPowerBoard, kPowerPerLevel));
        if (type == 1) return std::pair(ranked.level, power);
        if (type == kPowerBoard) return std::pair(power, 0u);
        if (type >= kFirstGrowthLine && type <= kLastGrowthLine) {
            // A role of the server stands at the step that it has grown, which the events that race the lines read too.
            const int line = type - kFirstGrowthLine + 1;
            if (!ranked.madeUp) {
                const auto grown = ranked.lines.find(line);
                return std::pair(
                    static_cast<uint32_t>(grown == ranked.lines.end() ? LineState{}.step : grown->second.step), power);
            }
            if (line > madeUpOpenLines(ranked.rid)) return std::nullopt;
            return std::pair(static_cast<uint32_t>(madeUpLineStep(ranked.rid, line)), power);
        }
        if (type == kTowerBoard) {
            // A role of the server is ranked by the floors it has climbed, and only once it has climbed one; a made-up
            // player has climbed about a floor for every ten levels, never past the top.
            if (!ranked.madeUp) {
                if (ranked.towerFloors == 0) return std::nullopt;
                return std::pair(ranked.towerFloors, power);
            }
            const auto top = static_cast<uint32_t>(config::DungeonTowerData.DATA1.size());
            return std::pair(std::min(1 + ranked.level / 10 + spread(ranked.rid, type, 5), top), power);
        }
        if (type == kMenFlowers || type == kWomenFlowers) {
            if ((ranked.sex == kMale) != (type == kMenFlowers)) return std::nullopt;
        }
        return std::pair(10 + spread(ranked.rid, type, 990), 0u);
    }

public:
    std::vector<proto::RankRecord> boardOf(const Session& player, int type) const {
        std::vector<proto::RankRecord> board;
        if (const RankBoardSource* source = findRankBoard(type)) {
            board = (*source)(server(), player);
        } else {
            for (const Ranked& ranked : playersOf(player)) {
                const auto values = valuesOf(ranked, type);
                if (!values) continue;
                board.push_back({.rid = ranked.rid,
                                 .name = ranked.name,
                                 .val1 = values->first,
                                 .val2 = values->second,
                                 .plat_list = lookOf(ranked)});
            }
        }
        for (proto::RankRecord& entry : board) {
            if (entry.g_name.empty()) {
                if (const Guild* guild = guildOf(server(), entry.rid)) entry.g_name = guild->name;
            }
            const auto worships = _worships.find({type, rankFeatureKeyOf(entry.rid)});
            entry.worship = worships != _worships.end() ? worships->second : 0;
        }
        std::ranges::stable_sort(board, std::greater{}, &proto::RankRecord::val1);
        for (size_t i = 0; i < board.size(); ++i) board[i].rank = proto::fit(i + 1);
        return board;
    }

private:
    std::map<std::pair<int, uint64_t>, uint32_t> _worships;  ///< How often each player has been worshipped on a board.
};

const GameFeature::Registration<RankFeature> kRankFeatureRegistration;

}  // namespace

std::vector<proto::RankRecord> rankBoardOf(const GameServer& server, const Session& player, int type) {
    return server.feature<RankFeature>().boardOf(player, type);
}

RankBoardRegistration::RankBoardRegistration(int type, RankBoardSource source) {
    rankedElsewhere()[type] = std::move(source);
}

const RankBoardSource* findRankBoard(int type) {
    const auto found = rankedElsewhere().find(type);
    return found != rankedElsewhere().end() ? &found->second : nullptr;
}

}  // namespace devserver
