/*
 * Keeps the points that players and guilds earn in a guild battle, pays for them and settles the
 * battle at its end. The scores live in one record of the server's store, which every method
 * reaches anew through record(). A battle opens with runUntil(), gathers points through add(),
 * which pays a player's thresholds at once, and closes with settle(), which names the winner, pays
 * the places and empties the scores.
 */
#include "devserver/features/guild/GuildBattleScores.h"

#include <algorithm>

#include "data/cfg/GuildWarData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/game/GameServer.h"

namespace devserver {
namespace {

/// A guild takes this share of what each of its members scores, beside what the member's deeds give it.
constexpr uint32_t kGuildShareOfMembers = 10;

using BattleScore = GuildBattleRecord::Score;

// The pointer goes into the vector, so it holds only until an entry is added or the scores are
// cleared.
BattleScore* findBattleScore(std::vector<BattleScore>& scores, Int64 id) {
    const auto found = std::ranges::find(scores, id, &BattleScore::id);
    return found == scores.end() ? nullptr : &*found;
}

uint32_t battlePointsOf(const std::vector<BattleScore>& scores, Int64 id) {
    const auto found = std::ranges::find(scores, id, &BattleScore::id);
    return found == scores.end() ? 0 : found->points;
}

BattleScore& battleScoreOf(std::vector<BattleScore>& scores, Int64 id) {
    if (BattleScore* known = findBattleScore(scores, id)) return *known;
    return scores.emplace_back(BattleScore{.id = id});
}

}  // namespace

GuildBattleRecord& GuildBattleScores::record() const {
    return _server.store().states.state<GuildBattleRecord>();
}

// Called again with the same end, or while the held battle still runs, it keeps the scores.
void GuildBattleScores::runUntil(uint32_t endsAt) {
    GuildBattleRecord& battle = record();
    // The server stood still over the end of the battle that it holds.
    if (battle.endsAt != 0 && battle.endsAt <= _server.now() && endsAt != battle.endsAt) settle();
    battle.endsAt = endsAt;
}

void GuildBattleScores::settle() {
    GuildBattleRecord& battle = record();
    // An end of zero means that no battle is held, so a second call pays nothing twice.
    if (battle.endsAt == 0) return;
    const std::vector<BattleScore> ranked = rankedGuilds();
    // A guild that is gone leads nobody.
    const auto winner = std::ranges::find_if(
        ranked, [&](const BattleScore& guild) { return guild.points > 0 && _server.store().guilds.find(guild.id); });
    if (winner != ranked.end()) battle.lastWinner = winner->id;
    // The places are read from the guilds' scores, so this must come before they are cleared.
    payPlaces();
    battle.endsAt = 0;
    battle.players.clear();
    battle.guilds.clear();
}

uint32_t GuildBattleScores::ofPlayer(Int64 rid) const {
    return battlePointsOf(record().players, rid);
}

uint32_t GuildBattleScores::ofGuild(Int64 gid) const {
    return battlePointsOf(record().guilds, gid);
}

void GuildBattleScores::add(Int64 rid, Int64 gid, uint32_t own, uint32_t forGuild, Session* payee) {
    GuildBattleRecord& battle = record();
    // This reference outlasts the guild's insertion below, which grows another vector.
    uint32_t& points = battleScoreOf(battle.players, rid).points;
    const uint32_t before = std::exchange(points, points + own);
    // The division drops the remainder at each call: 25 own points with 5 for the guild give it 7,
    // and 9 own points alone give none.
    if (gid != Int64{}) battleScoreOf(battle.guilds, gid).points += forGuild + own / kGuildShareOfMembers;
    if (!payee) return;
    for (const auto& [threshold, row] : config::GuildWarData.DATA1) {
        // Pays only the thresholds crossed by this call: going from 90 to 110 pays one at 100, and
        // the next call, starting at 110, skips it.
        if (std::cmp_less_equal(threshold, before) || std::cmp_greater(threshold, points)) continue;
        _server.feature<BagFeature>().give(*payee, row.gain);
    }
}

std::vector<BattleScore> GuildBattleScores::rankedGuilds() const {
    std::vector<BattleScore> ranked = record().guilds;
    // Guilds with equal points stay in the order in which they first scored.
    std::ranges::stable_sort(ranked, std::greater{}, &BattleScore::points);
    return ranked;
}

const Guild* GuildBattleScores::lastWinner() const {
    const Int64 gid = record().lastWinner;
    return gid == Int64{} ? nullptr : _server.store().guilds.find(gid);
}

/// The places 1 to 9 pay each member of their guild who is online.
void GuildBattleScores::payPlaces() {
    const std::vector<BattleScore> ranked = rankedGuilds();
    const size_t places = std::min(ranked.size(), config::GuildWarData.DATA2.size());
    for (size_t place = 0; place < places; ++place) {
        const Guild* guild = _server.store().guilds.find(ranked[place].id);
        // A guild that is gone still uses up its place; those below don't move up.
        if (!guild) continue;
        for (Session* member : onlineMembers(_server, *guild)) {
            _server.feature<BagFeature>().give(*member, config::GuildWarData.DATA2[place].gain_mem);
        }
    }
}

}  // namespace devserver
