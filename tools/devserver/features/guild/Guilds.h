// The guilds, as the server keeps them: each with its name, level and experience, members and their posts,
// applicants and settings, notice, treasury and its log, and each member's holy values and practice. They live in
// the data folder, one file a guild, named by its number alone.
//
// The guild features read and change them through this store; after a change they push it to the members with the
// helpers at the end, which also keep each online member's `guild_id` attribute in step.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/cfg/GuildData.h"
#include "data/proto/proto_154.h"

namespace devserver {

class GameServer;
class Session;

/// A member's holy value of one type.
struct HolyValue {
    uint8_t type = 0;
    uint32_t value = 0;
    int32_t confirm = 0;  ///< A gain that waits for the member's word.
    FIELDS(type, value, confirm)
};

struct GuildMemberEntry {
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint8_t sex = 0;
    uint32_t fc = 0;
    uint8_t job = 0;
    uint32_t total_fund = 0;
    uint32_t joined = 0;     ///< When the member joined.
    uint32_t logout_ts = 0;  ///< 0 while online, or when never seen.
    uint8_t madeUp = 0;      ///< A player of this server alone, always online.
    int64_t welfareDay = 0;  ///< The server's day of the last welfare taken.
    std::vector<HolyValue> holy;
    uint16_t p_step = 1;
    uint16_t p_lev = 0;
    uint32_t p_exp = 0;
    FIELDS(rid, name, lev, sex, fc, job, total_fund, joined, logout_ts, madeUp, welfareDay, holy, p_step, p_lev, p_exp)
};

struct GuildApplicantEntry {
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint32_t fc = 0;
    FIELDS(rid, name, lev, fc)
};

/// An item of the treasury, with who has applied for it.
struct TreasuryEntry {
    proto::ItemEntry item;
    std::vector<Int64> applicants;
    FIELDS(item, applicants)
};

struct Guild {
    uint32_t serial = 0;  ///< Its file's name.
    Int64 gid;
    std::string name;
    uint8_t lev = 1;
    uint32_t exp = 0;
    uint32_t fund = 0;  ///< The guild's money, from donations.
    std::string desc;
    uint8_t set_auto = 0;
    uint32_t set_fc = 0;
    Int64 chief_id;
    Int64 create_id;
    uint32_t created = 0;
    uint32_t renamed = 0;  ///< When it was last renamed; 0 never.
    uint8_t madeUp = 0;    ///< Founded by a made-up player.
    std::vector<GuildMemberEntry> members;
    std::vector<GuildApplicantEntry> applicants;
    std::vector<TreasuryEntry> treasury;
    std::vector<proto::U15439::Entry> log;
    uint32_t nextItemId = 1;
    /// What another guild feature keeps of the guild, by a key of its own: `guild.numbers["box_lev"]`.
    std::map<std::string, int64_t, std::less<>> numbers;
    FIELDS(serial, gid, name, lev, exp, fund, desc, set_auto, set_fc, chief_id, create_id, created, renamed, madeUp,
           members, applicants, treasury, log, nextItemId, numbers)

    GuildMemberEntry* member(Int64 rid);
    const GuildMemberEntry* member(Int64 rid) const;
    /// How many members hold the post.
    int countOf(int job) const;
    /// The row of the guild's level.
    const config::GuildLevelRow& levelRow() const;
    bool isFull() const;
    /// The most members that may hold the post at the guild's level; none for a post without a cap.
    std::optional<int> capOf(int job) const;
    /// The powers of the member's post; none for one who is not a member, or whose post has no row.
    const config::GuildJobRow* powersOf(Int64 rid) const;
    GuildApplicantEntry* applicant(Int64 rid);
    /// Adds experience and raises the level as far as it reaches.
    void gainExp(uint32_t amount);

    /// The guild's information, as a member is told it, without its rank.
    proto::U15403 info() const;
    proto::GuildMember recordOf(const GuildMemberEntry& member, bool online) const;
};

class Guilds {
public:
    /// A guild's file that cannot be read is set aside, and the others are read.
    explicit Guilds(std::filesystem::path folder);

    /// A new guild with its founder as chief; its id has no half that is zero.
    Guild& create(std::string name, GuildMemberEntry founder, uint8_t lev, uint32_t now);
    /// Removes the guild and its file.
    void dissolve(Int64 gid);

    Guild* find(Int64 gid);
    /// The guild of which the role is a member.
    Guild* ofMember(Int64 rid);
    Guild* findByName(std::string_view name);
    /// Oldest first.
    std::vector<Guild*> all();
    /// By rank: the highest level first, and within a level the most experience.
    std::vector<Guild*> ranked();
    /// 1 for the first; 0 for a guild that is not kept here.
    uint16_t rankOf(const Guild& guild);

    /// Writes the guilds that have changed; one that cannot be written is logged, and the rest are written. Gives the
    /// files that could not be written.
    std::vector<std::filesystem::path> save();
    /// Writes the guild's file now, if it has changed; false when it cannot be.
    bool saveNow(const Guild& guild);

private:
    std::filesystem::path fileOf(uint32_t serial) const;

    struct Entry {
        Guild guild;
        std::string savedText;
    };

    std::filesystem::path _folder;
    std::map<uint32_t, Entry> _bySerial;
    /// The highest serial ever given, dissolved guilds' too, so that no id names two guilds.
    uint32_t _lastSerial = 0;
};

// ---- For the guild features ----

/// The player's guild; none when the player is in none.
Guild* guildOf(const GameServer& server, Int64 rid);
/// The player's guild when its post has the power (a field of its `DATA4` row); else the player is told why not, and
/// none.
Guild* poweredGuildOf(const GameServer& server, Session& player, int config::GuildJobRow::*power);
/// The guild's information with its rank.
proto::U15403 infoOf(const GameServer& server, const Guild& guild);
/// Sends the message to every member online, or to those that `isAudience` picks.
void sendToMembers(const GameServer& server, const Guild& guild, proto::MessageRef message,
                   const std::function<bool(const GuildMemberEntry&)>& isAudience = {});
/// The members online, made-up ones left out.
std::vector<Session*> onlineMembers(const GameServer& server, const Guild& guild);
/// Tells every member online of the guild's information, and each of its own standing.
void pushInfo(const GameServer& server, const Guild& guild);
/// Tells every member online of these members' records.
void pushMembers(const GameServer& server, const Guild& guild, const std::vector<Int64>& rids);
/// The guild's applicants, as an officer's request for them is answered.
proto::U15407 applicantsOf(const Guild& guild);
/// Tells the members who may judge applicants of the applicants.
void pushApplicants(const GameServer& server, const Guild& guild);
/// The role's standing in its guild.
proto::U15419 standingOf(const GameServer& server, const Guild& guild, const GuildMemberEntry& member);

/// Makes the role a member (a post 5), tells everyone, and sets its `guild_id` if it is online. False when the guild
/// is full or the role is in a guild already.
bool joinGuild(GameServer& server, Guild& guild, GuildMemberEntry member);
/// Takes the member out, tells everyone and sets its `guild_id` to 0 if it is online; the last member's leaving
/// dissolves the guild, and a chief's hands the post to the member who has been there longest.
void leaveGuild(GameServer& server, Guild& guild, Int64 rid);
/// Sets the online player's `guild_id` to that of its guild, or to 0, and its guild title.
void syncGuildId(GameServer& server, Session& player);
/// Tells the online player the name of its guild and its post there, which its name plate shows.
void syncGuildTitle(GameServer& server, Session& player);

}  // namespace devserver
