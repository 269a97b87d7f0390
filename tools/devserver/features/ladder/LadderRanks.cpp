// The ladder's rankings and rewards: each zone's live board (the rank types of the zone rows), last season's final
// ranking of the zone the player stood in, and the daily box of the player's zone and grade, claimed once a day. The
// roles of the server stand on the boards by their ladder records, the made-up players by a score of each season.
#include "devserver/features/ladder/LadderRanks.h"

#include <algorithm>

#include "data/cfg/LadderData.h"
#include "data/proto/proto_325.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/RankBoards.h"
#include "devserver/features/ladder/LadderState.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {

const config::LadderBox* dailyLadderBox(uint8_t zone, int64_t score) {
    const config::LadderGrade* reached = &config::LadderData.DATA3.begin()->second;
    for (const auto& [idx, grade] : config::LadderData.DATA3) {
        if (grade.jifen > score) break;
        reached = &grade;
    }
    return config::LadderData.findBox(zone, reached->lev);
}

namespace {

constexpr int kScorePurpose = 3250;
constexpr int kZonePurpose = 3251;
/// Made-up scores run up to the top grade and a little past it.
constexpr uint32_t kMadeUpScores = 4600;

/// The zone whose board has that rank type; 0 for none.
uint8_t zoneOfBoard(int type) {
    for (const auto& [zone, row] : config::LadderData.DATA2) {
        if (row.rank_id == type) return static_cast<uint8_t>(zone);
    }
    return 0;
}

int64_t levelOf(const GameServer& server, const Session& player) {
    return server.feature<RoleFeature>().get(player, "role_lev");
}

/// The score of a role of the server in `season` from its record, which is brought up to the season only while the
/// role plays; 0 for a season without one.
uint32_t scoreIn(const LadderRecord& record, uint32_t season) {
    if (record.season == season) return record.jifen;
    if (record.season == season + 1) return record.lastSeasonJifen;
    return 0;
}

/// The zone in which a role stood in `season`, with its level now.
uint8_t zoneIn(const LadderRecord& record, uint32_t season, int64_t level) {
    return record.season == season + 1 ? record.lastZone : LadderFeature::zoneOf(level);
}

/// Everyone who stands on a zone's ladder in a season: the roles of the player's server that scored in the zone, and
/// the made-up players of that zone.
std::vector<proto::RankRecord> contenders(const GameServer& server, const Session& player, uint8_t zone,
                                          uint32_t season) {
    std::vector<proto::RankRecord> board;
    for (Role* role : server.store().roles.all()) {
        if (role->srvId != player.role().srvId) continue;
        const Session* online = server.findPlayer(role->id);
        const int64_t level = online ? levelOf(server, *online) : role->level;
        const LadderRecord& record = role->state<LadderRecord>();
        const uint32_t score = scoreIn(record, season);
        if (score == 0 || zoneIn(record, season, level) != zone) continue;
        board.push_back({.rid = role->id, .name = role->name, .val1 = score});
    }
    const std::vector<MadeUpPlayer> others = madeUpPlayers(server, player.role().srvId);
    const auto stand = [&](const MadeUpPlayer& other) {
        if (madeUpLadderZone(other.rid) != zone) return;
        board.push_back({.rid = other.rid, .name = other.name, .val1 = madeUpLadderScore(other.rid, season)});
    };
    std::ranges::for_each(others, stand);
    if (!others.empty()) {
        for (uint32_t index = 0; index < kBoardFillers; ++index) stand(boardFiller(player.role().srvId, index));
    }
    return board;
}

std::vector<proto::RankRecord> liveBoard(const GameServer& server, const Session& player, int type) {
    return contenders(server, player, zoneOfBoard(type), server.feature<LadderFeature>().season().number);
}

const RankBoardRegistration kFirstZone(17, [](const GameServer& server, const Session& player) {
    return liveBoard(server, player, 17);
});
const RankBoardRegistration kSecondZone(16, [](const GameServer& server, const Session& player) {
    return liveBoard(server, player, 16);
});

class LadderRanks final : public GameFeature {
    void init() override {
        handle(&LadderRanks::onDailyReward);
        handle(&LadderRanks::onLastSeason);
    }

    LadderFeature& ladder() const { return server().feature<LadderFeature>(); }

    void onDailyReward(Session& player, const proto::P32506&) {
        LadderRecord& record = ladder().recordOf(player);
        if (record.claimedDay == server().today()) return player.notify("今日的段位宝箱已经领取");
        const uint8_t zone = LadderFeature::zoneOf(levelOf(server(), player));
        const config::LadderBox* box = dailyLadderBox(zone, record.jifen);
        if (!box) return player.notify("当前战区没有段位宝箱");
        if (!BagFeature::hasRoom(player, box->gain)) return player.notify("背包空间不足");
        record.claimedDay = server().today();
        server().feature<BagFeature>().give(player, box->gain);
        ladder().sendSelfInfo(player);
    }

    void onLastSeason(Session& player, const proto::P32509&) {
        const LadderRecord& own = ladder().recordOf(player);
        const uint32_t season = ladder().season().number;
        proto::U32510 reply{.type = 1, .oldjifen = own.lastSeasonJifen};
        if (season > 1 && own.lastZone != 0) {
            reply.rank_list = contenders(server(), player, own.lastZone, season - 1);
            std::ranges::stable_sort(reply.rank_list, std::greater{}, &proto::RankRecord::val1);
            for (size_t i = 0; i < reply.rank_list.size(); ++i) reply.rank_list[i].rank = proto::fit(i + 1);
        }
        player.send(reply);
    }
};

const GameFeature::Registration<LadderRanks> kLadderRanksRegistration;

}  // namespace

uint32_t madeUpLadderScore(Int64 rid, uint32_t season) {
    return madeUpSpread(rid, kScorePurpose + static_cast<int>(season), kMadeUpScores);
}

uint8_t madeUpLadderZone(Int64 rid) {
    return static_cast<uint8_t>(1 + madeUpSpread(rid, kZonePurpose, 2));
}

}  // namespace devserver
