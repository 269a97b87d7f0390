// Messages 15400 to 15499: the guild, its members and posts, applicants, donation, practice, holy attributes, the
// treasury, invitations and the guild's red packets.
#pragma once

#include <string>
#include <vector>

#include "data/proto/proto_160.h"
#include "data/wire/Message.h"

namespace proto {

// ---- Guild list and joining ----

/// Asks for the guild list.
struct P15400 {
    MESSAGE(P15400)
};

/// One guild of the list.
struct GuildEntry {
    uint16_t rank = 0;  ///< The list is shown by rank, lowest first.
    Int64 gid;
    std::string name;
    uint32_t fc = 0;
    uint8_t lev = 0;
    uint16_t num = 0;
    uint16_t max_num = 0;  ///< The screens take the cap from the guild level's row instead.
    uint8_t is_apply = 0;  ///< 1 once the player has applied.
    FIELDS(rank, gid, name, fc, lev, num, max_num, is_apply)
};

struct U15401 {
    std::vector<GuildEntry> list;
    MESSAGE(U15401, list)
};

/// Founds a guild.
struct P15404 {
    uint8_t type = 0;  ///< The founding option, 1 or 2.
    std::string name;
    std::string desc;  ///< The first notice.
    MESSAGE(P15404, type, name, desc)
};

/// Applies to a guild, or accepts its invitation.
struct P15405 {
    Int64 gid;
    MESSAGE(P15405, gid)
};

/// Joins whichever guild will take the player.
struct P15420 {
    MESSAGE(P15420)
};

/// Invites a role into the player's guild.
struct P15444 {
    Int64 rid;
    MESSAGE(P15444, rid)
};

/// An invitation into a guild.
struct U15445 {
    Int64 rid;  ///< Who invites.
    std::string name;
    uint16_t lev = 0;
    uint8_t sex = 0;
    uint8_t vip = 0;
    uint32_t fc = 0;
    Int64 guild_id;
    std::string guild_name;
    MESSAGE(U15445, rid, name, lev, sex, vip, fc, guild_id, guild_name)
};

// ---- The guild and the player's standing in it ----

/// Asks for the guild's information, answered by U15403 and then U15419.
struct P15402 {
    MESSAGE(P15402)
};

struct U15403 {
    uint16_t rank = 0;
    Int64 gid;
    std::string name;
    Int64 chief_id;
    uint32_t exp = 0;
    uint8_t lev = 0;
    uint16_t num = 0;
    uint16_t max_num = 0;
    std::string desc;      ///< The notice, as a player wrote it.
    uint8_t set_auto = 0;  ///< 1 admits applicants who meet `set_fc` at once.
    uint32_t set_fc = 0;   ///< The least fight power of an applicant, 0 for none.
    Int64 create_id;
    MESSAGE(U15403, rank, gid, name, chief_id, exp, lev, num, max_num, desc, set_auto, set_fc, create_id)
};

/// The player's own standing.
struct U15419 {
    uint8_t job = 0;
    uint8_t gift = 0;  ///< 0 while today's welfare waits.
    uint32_t total_fund = 0;
    MESSAGE(U15419, job, gift, total_fund)
};

struct P15413 {
    std::string desc;
    MESSAGE(P15413, desc)
};

/// Renames the guild.
struct P15441 {
    std::string name;
    MESSAGE(P15441, name)
};

/// Takes today's welfare.
struct P15418 {
    MESSAGE(P15418)
};

/// Asks to be taken to the player's guild's own map.
struct P15443 {
    MESSAGE(P15443)
};

// ---- Members and posts ----

/// Asks for the member list.
struct P15415 {
    MESSAGE(P15415)
};

struct GuildMember {
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint8_t sex = 0;  ///< Only a member of sex 0 may hold job 6.
    uint32_t fc = 0;
    uint32_t total_fund = 0;
    uint8_t job = 0;
    uint8_t is_online = 0;
    uint32_t logout_ts = 0;  ///< 0 when unknown.
    FIELDS(rid, name, lev, sex, fc, total_fund, job, is_online, logout_ts)
};

/// The whole member list.
struct U15416 {
    std::vector<GuildMember> list;
    MESSAGE(U15416, list)
};

/// Members whose record changed, or who joined.
struct U15417 {
    std::vector<GuildMember> list;
    MESSAGE(U15417, list)
};

/// A member has left or been expelled.
struct U15422 {
    Int64 rid;
    MESSAGE(U15422, rid)
};

/// Leaves the guild.
struct P15409 {
    MESSAGE(P15409)
};

/// Expels a member.
struct P15410 {
    Int64 rid;
    MESSAGE(P15410, rid)
};

/// Gives a member a post.
struct P15411 {
    Int64 rid;
    uint8_t job = 0;
    MESSAGE(P15411, rid, job)
};

/// Hands the chief's post to a member.
struct P15442 {
    Int64 rid;
    MESSAGE(P15442, rid)
};

/// Impeaches a long-absent chief.
struct P15440 {
    MESSAGE(P15440)
};

// ---- Applicants ----

/// Asks for the applicants.
struct P15406 {
    MESSAGE(P15406)
};

struct GuildApplicant {
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint32_t fc = 0;
    FIELDS(rid, name, lev, fc)
};

struct U15407 {
    std::vector<GuildApplicant> list;
    MESSAGE(U15407, list)
};

/// Verdicts on applicants.
struct P15408 {
    struct Verdict {
        Int64 rid;
        uint8_t res = 0;  ///< 1 admits, 0 refuses.
        FIELDS(rid, res)
    };

    std::vector<Verdict> list;
    MESSAGE(P15408, list)
};

/// The applicant settings.
struct P15414 {
    uint8_t set_auto = 0;
    uint32_t set_fc = 0;
    MESSAGE(P15414, set_auto, set_fc)
};

// ---- Donation and practice ----

struct P15412 {
    uint8_t type = 0;  ///< The donation kind, 1 to 3.
    uint32_t value = 0;
    MESSAGE(P15412, type, value)
};

/// Asks for the practice state.
struct P15428 {
    MESSAGE(P15428)
};

/// Practises once.
struct P15425 {
    MESSAGE(P15425)
};

struct U15429 {
    struct Row {
        Int64 rid;
        std::string name;
        uint32_t value = 0;
        FIELDS(rid, name, value)
    };

    uint16_t p_step = 0;
    uint32_t p_exp = 0;
    uint16_t p_lev = 0;  ///< 0 before the first level of the step.
    std::vector<Row> list;
    MESSAGE(U15429, p_step, p_exp, p_lev, list)
};

// ---- Holy attributes ----

/// Asks for the holy attributes.
struct P15423 {
    MESSAGE(P15423)
};

struct HolyEntry {
    uint8_t type = 0;  ///< 1 to 3.
    uint8_t key = 0;   ///< The attribute's number.
    uint32_t value = 0;
    uint32_t max = 0;
    int32_t confirm = 0;  ///< A gain not yet confirmed.
    FIELDS(type, key, value, max, confirm)
};

struct U15424 {
    std::vector<HolyEntry> list;
    MESSAGE(U15424, list)
};

/// One try at a holy type.
struct P15426 {
    uint8_t type = 0;
    uint8_t act = 0;
    MESSAGE(P15426, type, act)
};

struct U15427 {
    uint8_t act = 0;
    uint8_t type = 0;
    int32_t value = 0;  ///< The gain; a negative one is void.
    MESSAGE(U15427, act, type, value)
};

/// Confirms a pending holy gain.
struct P15430 {
    uint8_t type = 0;
    uint8_t res = 0;
    MESSAGE(P15430, type, res)
};

// ---- The treasury ----

/// Asks for the treasury.
struct P15431 {
    MESSAGE(P15431)
};

struct U15432 {
    struct Applied {
        uint32_t id = 0;
        FIELDS(id)
    };

    std::vector<ItemEntry> list;
    std::vector<Applied> list1;  ///< The items that the player has applied for.
    MESSAGE(U15432, list, list1)
};

/// An item has left the treasury.
struct U15433 {
    uint32_t id = 0;
    MESSAGE(U15433, id)
};

/// Applies for a treasury item.
struct P15434 {
    uint32_t id = 0;
    MESSAGE(P15434, id)
};

/// Asks who has applied for a treasury item.
struct P15435 {
    uint32_t id = 0;
    MESSAGE(P15435, id)
};

struct U15436 {
    struct Applicant {
        Int64 rid;
        std::string name;
        uint16_t lev = 0;
        uint32_t total_fund = 0;
        FIELDS(rid, name, lev, total_fund)
    };

    uint32_t id = 0;
    std::vector<Applicant> list;
    MESSAGE(U15436, id, list)
};

/// Gives a treasury item to a member.
struct P15437 {
    uint32_t id = 0;
    Int64 rid;
    MESSAGE(P15437, id, rid)
};

/// Asks for the treasury's log.
struct P15438 {
    MESSAGE(P15438)
};

struct U15439 {
    struct Entry {
        uint32_t ts = 0;
        std::string name;  ///< Who handed it out.
        std::vector<ItemEntry> items;
        std::string to_name;
        FIELDS(ts, name, items, to_name)
    };

    std::vector<Entry> list;
    MESSAGE(U15439, list)
};

// ---- Results ----

/// The result of a request: `res` 0 refused.
struct U15421 {
    uint16_t cmd = 0;
    uint8_t res = 0;
    MESSAGE(U15421, cmd, res)
};

// ---- The guild's red packets ----

/// Asks for the player's own red packets of a kind: 0 those of the bag, else an event's id.
struct P15446 {
    uint32_t type = 0;
    MESSAGE(P15446, type)
};

struct RedPacketGrab {
    Int64 rid;
    std::string name;
    uint32_t ts = 0;
    uint32_t val = 0;
    FIELDS(rid, name, ts, val)
};

/// One red packet of the player's own, as the server describes it.
struct RedPacketRecord {
    uint32_t id = 0;         ///< With the owner's role id it names the packet.
    uint32_t red_id = 0;     ///< Its origin, a row of the guild table's red packets, which gives its title.
    uint8_t status = 0;      ///< 0 not yet handed out, 1 handed out to the guild.
    uint32_t expire_ts = 0;  ///< It can be handed out until then.
    uint32_t valid_ts = 0;   ///< A handed-out packet can be grabbed until then.
    uint32_t type = 0;       ///< The currency: 2 bound gold, else copper.
    uint32_t total_val = 0;
    uint16_t total_num = 0;  ///< The portions, which is the most grabbers it can have.
    uint32_t val = 0;        ///< Taken so far.
    uint16_t num = 0;        ///< Grabs so far.
    std::vector<RedPacketGrab> history;
    Int64 best_rid;  ///< The grabber with the best luck.
    FIELDS(id, red_id, status, expire_ts, valid_ts, type, total_val, total_num, val, num, history, best_rid)
};

struct U15447 {
    std::vector<RedPacketRecord> list;
    uint32_t type = 0;  ///< The kind asked for.
    MESSAGE(U15447, list, type)
};

/// Asks for the player's grab history.
struct P15448 {
    MESSAGE(P15448)
};

struct U15449 {
    struct Grab {
        Int64 rid;
        std::string name;
        uint32_t ts = 0;
        uint32_t type = 0;
        uint32_t val = 0;
        uint8_t best = 0;
        FIELDS(rid, name, ts, type, val, best)
    };

    std::vector<Grab> list;
    MESSAGE(U15449, list)
};

/// Grabs a red packet that a chat link offers.
struct P15450 {
    Int64 rid;
    uint32_t id = 0;
    MESSAGE(P15450, rid, id)
};

/// The packet after a grab.
struct U15451 {
    uint32_t red_id = 0;
    uint8_t status = 0;
    uint32_t expire_ts = 0;
    uint32_t valid_ts = 0;
    uint32_t type = 0;
    uint32_t total_val = 0;
    uint16_t total_num = 0;
    uint32_t val = 0;
    uint16_t num = 0;
    std::vector<RedPacketGrab> history;
    Int64 best_rid;
    MESSAGE(U15451, red_id, status, expire_ts, valid_ts, type, total_val, total_num, val, num, history, best_rid)
};

/// Hands an own packet out to the guild.
struct P15452 {
    uint32_t id = 0;
    MESSAGE(P15452, id)
};

}  // namespace proto
