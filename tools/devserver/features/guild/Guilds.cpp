/*
 * Holds every guild in memory, keyed by serial, beside the JSON text its file last held, and gives
 * out pointers into that map, so features change a guild in place and a later save writes it. The
 * constructor fills the map from the folder; create and dissolve touch disk and map together. The
 * free functions at the end find a role's guild, change its membership and tell sessions about it.
 * They look membership up afresh in the store, so a member list must be changed before anything is
 * synced or pushed.
 */
#include "devserver/features/guild/Guilds.h"

#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "data/table/TableReader.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/game/GameServer.h"
#include "devserver/game/Session.h"
#include "devserver/store/RecordFiles.h"
#include "devserver/store/ToJson.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace devserver {
namespace {

/// A guild's id carries this in its high half, so that neither half is 0 and no role's id is the same.
constexpr uint32_t kGuildIdHigh = 0x47;
/// Beside the guilds' files, which all end in ".json".
constexpr std::string_view kSerialFile = "last-serial.txt";

// A zero id matches nobody, not even an entry whose own id is zero, so an unset id never finds a
// member or an applicant.
bool sameRole(Int64 a, Int64 b) {
    return a == b && !a.isZero();
}

}  // namespace

// One guild
// ------------------------------------------------------------------------------------------------------------

GuildMemberEntry* Guild::member(Int64 rid) {
    const auto found =
        std::ranges::find_if(members, [&](const GuildMemberEntry& entry) { return sameRole(entry.rid, rid); });
    return found == members.end() ? nullptr : &*found;
}

// The search only reads, so casting const away here changes nothing, and both overloads keep one
// rule for matching.
const GuildMemberEntry* Guild::member(Int64 rid) const {
    return const_cast<Guild&>(*this).member(rid);
}

int Guild::countOf(int job) const {
    return static_cast<int>(std::ranges::count(members, job, &GuildMemberEntry::job));
}

// A level without a row still gets one: below 1 the first row, otherwise the last. With rows 1 to
// 10, level 0 reads row 1 and level 12 reads row 10. The table must not be empty.
const config::GuildLevelRow& Guild::levelRow() const {
    const auto& levels = config::GuildData.DATA2;
    if (const auto* row = levels.find(lev)) return *row;
    return lev < 1 ? levels.begin()->second : std::prev(levels.end())->second;
}

// Tests with >= because a guild may hold more members than its row allows, for instance after the
// table's limit is lowered.
bool Guild::isFull() const {
    return static_cast<int>(members.size()) >= levelRow().member;
}

// Posts 1 and 6 have one holder at any level, and 2 to 4 follow the level's row. Post 5, which
// joinGuild hands out, falls to the default, so only the guild's size limits it.
std::optional<int> Guild::capOf(int job) const {
    switch (job) {
        case 1:
        case 6: return 1;
        case 2: return levelRow().deputy;
        case 3: return levelRow().elder;
        case 4: return levelRow().elite;
        default: return std::nullopt;
    }
}

// The post is read at each call, so a changed post has its new powers at once.
const config::GuildJobRow* Guild::powersOf(Int64 rid) const {
    const GuildMemberEntry* entry = member(rid);
    return entry ? config::GuildData.DATA4.find(entry->job) : nullptr;
}

GuildApplicantEntry* Guild::applicant(Int64 rid) {
    const auto found =
        std::ranges::find_if(applicants, [&](const GuildApplicantEntry& entry) { return sameRole(entry.rid, rid); });
    return found == applicants.end() ? nullptr : &*found;
}

// The sum is made in 64 bits and stops at UINT32_MAX instead of wrapping round to a small number.
void Guild::gainExp(uint32_t amount) {
    exp = static_cast<uint32_t>(std::min<int64_t>(int64_t{exp} + amount, UINT32_MAX));
    // Experience is a running total that levelling does not spend, so one gain can pass several
    // levels. If levels 2 and 3 need 100 and 300, a level 1 guild going from 90 to 340 ends at
    // level 3. The loop ends at the first level without a row.
    while (const auto* next = config::GuildData.DATA2.find(lev + 1)) {
        if (exp < next->exp) break;
        ++lev;
    }
}

proto::U15403 Guild::info() const {
    return {.gid = gid,
            .name = name,
            .chief_id = chief_id,
            .exp = exp,
            .lev = lev,
            .num = static_cast<uint16_t>(members.size()),
            .max_num = static_cast<uint16_t>(levelRow().member),
            .desc = desc,
            .set_auto = set_auto,
            .set_fc = set_fc,
            .create_id = create_id};
}

// The caller says who is online, since the entry knows nothing of sessions. An online member's
// logout time goes out as 0, whatever the entry holds.
proto::GuildMember Guild::recordOf(const GuildMemberEntry& entry, bool online) const {
    return {.rid = entry.rid,
            .name = entry.name,
            .lev = entry.lev,
            .sex = entry.sex,
            .fc = entry.fc,
            .total_fund = entry.total_fund,
            .job = entry.job,
            .is_online = static_cast<uint8_t>(online ? 1 : 0),
            .logout_ts = online ? 0 : entry.logout_ts};
}

// The store
// ------------------------------------------------------------------------------------------------------------

Guilds::Guilds(std::filesystem::path folder) : _folder(std::move(folder)) {
    // The serial file remembers dissolved guilds, whose own files are gone. Without it the highest
    // number could be given again after a restart.
    if (const auto text = engine::readFile(_folder / kSerialFile))
        _lastSerial = static_cast<uint32_t>(engine::Json::parse(*text, kSerialFile).at("last").asInt64());
    const uint32_t setAside = readRecordFiles(_folder, [this](RecordFile file) {
        Guild guild;
        config::readTable(file.record, data::Ref::to<Guild>(guild), "guild");
        // Copied out first, because the guild is moved into the map below while its serial is
        // still needed as the key.
        const uint32_t serial = guild.serial;
        _lastSerial = std::max(_lastSerial, serial);
        _bySerial.emplace(serial, Entry{std::move(guild), std::move(file.text)});
    });
    // The highest of three numbers wins: with 7 in the serial file, 5 as the highest guild read
    // and 9 from the files set aside, the next guild gets 10.
    _lastSerial = std::max(_lastSerial, setAside);
}

// The level must have a row, whose experience becomes the starting total, so that gainExp counts
// on from there. Whether the name is taken or the founder already has a guild is for the caller to
// check beforehand.
Guild& Guilds::create(std::string name, GuildMemberEntry founder, uint8_t lev, uint32_t now) {
    const uint32_t serial = _lastSerial + 1;
    Guild guild{.serial = serial,
                .gid = {.high = kGuildIdHigh, .low = serial},
                .name = std::move(name),
                .lev = lev,
                .chief_id = founder.rid,
                .create_id = founder.rid,
                .created = now};
    guild.exp = config::GuildData.DATA2.at(lev).exp;
    founder.job = 1;
    founder.joined = now;
    guild.members.push_back(std::move(founder));
    // Made before the guild is moved into the map; the same text goes to the file and into
    // savedText, so the new guild starts out as unchanged.
    std::string text = toJson(data::ConstRef::to<Guild>(guild)).dump();
    // Kept only once saved, the serial first: a guild that cannot be saved would be gone at the restart.
    engine::writeFileAtomically(_folder / kSerialFile, engine::Json(engine::Json::Members{{"last", serial}}).dump());
    engine::writeFileAtomically(fileOf(serial), text);
    // Moves on only after both writes, so an exception from either leaves the store as it was and
    // the next call tries the same serial.
    _lastSerial = serial;
    return _bySerial.emplace(serial, Entry{std::move(guild), std::move(text)}).first->second.guild;
}

// The id is taken by value because callers pass the guild's own, which is destroyed here. Every
// pointer or reference to the guild is dead afterwards.
void Guilds::dissolve(Int64 gid) {
    const auto found = _bySerial.find(gid.low);
    if (found == _bySerial.end() || found->second.guild.gid != gid) return;
    // An error in removing throws before the map is touched, so the guild stays in memory as well
    // as on disk; a file that is already gone is no error.
    std::filesystem::remove(fileOf(found->first));
    _bySerial.erase(found);
}

// The map knows only the low half, so the whole id is compared too: an id with low half 3 and
// another high half does not find guild 3.
Guild* Guilds::find(Int64 gid) {
    const auto found = _bySerial.find(gid.low);
    return found != _bySerial.end() && found->second.guild.gid == gid ? &found->second.guild : nullptr;
}

// Walks through all guilds and their members and gives the first match, relying on joinGuild to
// keep a role in one guild at a time.
Guild* Guilds::ofMember(Int64 rid) {
    for (auto& [serial, entry] : _bySerial) {
        if (entry.guild.member(rid)) return &entry.guild;
    }
    return nullptr;
}

Guild* Guilds::findByName(std::string_view name) {
    for (auto& [serial, entry] : _bySerial) {
        if (entry.guild.name == name) return &entry.guild;
    }
    return nullptr;
}

// Map order is serial order, and serials only grow. The pointers hold until their guild is
// dissolved, as map nodes do not move.
std::vector<Guild*> Guilds::all() {
    std::vector<Guild*> guilds;
    for (auto& [serial, entry] : _bySerial) guilds.push_back(&entry.guild);
    return guilds;
}

std::vector<Guild*> Guilds::ranked() {
    std::vector<Guild*> guilds = all();
    // Level outweighs experience: level 3 with 500 stands above level 2 with 9000. The sort is
    // stable, so on a full tie the older guild stays ahead.
    std::ranges::stable_sort(guilds, std::greater(), [](const Guild* guild) {
        return std::pair{guild->lev, guild->exp};
    });
    return guilds;
}

uint16_t Guilds::rankOf(const Guild& guild) {
    const std::vector<Guild*> guilds = ranked();
    // Compares addresses, so a copy of a guild has no rank even when its contents are equal. Each
    // call sorts all guilds anew.
    const auto found = std::ranges::find(guilds, &guild);
    return found == guilds.end() ? 0 : static_cast<uint16_t>(found - guilds.begin() + 1);
}

// Features set no mark when they change a guild; each one is turned into text again and handed
// over with the text last saved.
std::vector<std::filesystem::path> Guilds::save() {
    std::vector<std::filesystem::path> unsaved;
    for (auto& [serial, entry] : _bySerial) {
        if (!saveRecordFile(fileOf(serial), toJson(data::ConstRef::to<Guild>(entry.guild)).dump(), entry.savedText))
            unsaved.push_back(fileOf(serial));
    }
    return unsaved;
}

bool Guilds::saveNow(const Guild& guild) {
    const auto found = _bySerial.find(guild.serial);
    // A guild that is not the store's own object, such as a copy, has no file to write, which
    // counts as success.
    if (found == _bySerial.end() || &found->second.guild != &guild) return true;
    return saveRecordFile(fileOf(guild.serial), toJson(data::ConstRef::to<Guild>(guild)).dump(),
                          found->second.savedText);
}

std::filesystem::path Guilds::fileOf(uint32_t serial) const {
    return _folder / fmt::format("{}.json", serial);
}

// For the features
// -----------------------------------------------------------------------------------------------------

Guild* guildOf(const GameServer& server, Int64 rid) {
    return server.store().guilds.ofMember(rid);
}

Guild* poweredGuildOf(const GameServer& server, Session& player, int config::GuildJobRow::*power) {
    Guild* guild = guildOf(server, player.role().id);
    if (!guild) {
        player.notify("你还没有加入宗门");
        return nullptr;
    }
    const config::GuildJobRow* powers = guild->powersOf(player.role().id);
    // Only the value 1 grants a power, and a post without a row has none. Callers can simply
    // return on null, as the player has been told by then.
    if (!powers || powers->*power != 1) {
        player.notify("你的职位没有此权限");
        return nullptr;
    }
    return guild;
}

void sendToMembers(const GameServer& server, const Guild& guild, proto::MessageRef message,
                   const std::function<bool(const GuildMemberEntry&)>& isAudience) {
    for (const GuildMemberEntry& entry : guild.members) {
        // An empty function lets everyone through. Members without a session are passed over.
        if (isAudience && !isAudience(entry)) continue;
        if (Session* player = server.findPlayer(entry.rid)) player->send(message);
    }
}

std::vector<Session*> onlineMembers(const GameServer& server, const Guild& guild) {
    std::vector<Session*> online;
    for (const GuildMemberEntry& entry : guild.members) {
        if (Session* player = server.findPlayer(entry.rid)) online.push_back(player);
    }
    return online;
}

proto::U15403 infoOf(const GameServer& server, const Guild& guild) {
    proto::U15403 info = guild.info();
    info.rank = server.store().guilds.rankOf(guild);
    return info;
}

proto::U15419 standingOf(const GameServer& server, const Guild&, const GuildMemberEntry& member) {
    // The gift flag needs no daily reset: welfare taken on day 12 gives 1 while today is 12 and 0
    // from day 13 on.
    return {.job = member.job,
            .gift = static_cast<uint8_t>(member.welfareDay == server.today() ? 1 : 0),
            .total_fund = member.total_fund};
}

void pushInfo(const GameServer& server, const Guild& guild) {
    // Built once for all receivers, since the rank costs a sort; only the standing differs from
    // member to member.
    const proto::U15403 info = infoOf(server, guild);
    for (const GuildMemberEntry& entry : guild.members) {
        Session* player = server.findPlayer(entry.rid);
        if (!player) continue;
        player->send(info);
        player->send(standingOf(server, guild, entry));
    }
}

void pushMembers(const GameServer& server, const Guild& guild, const std::vector<Int64>& rids) {
    proto::U15417 changed;
    for (const Int64 rid : rids) {
        // Ids that are not in the guild are skipped, and if none is left nothing is sent. Made-up
        // members have no session, so their flag makes them count as online.
        if (const GuildMemberEntry* entry = guild.member(rid))
            changed.list.push_back(guild.recordOf(*entry, entry->madeUp || server.findPlayer(rid)));
    }
    if (!changed.list.empty()) sendToMembers(server, guild, changed);
}

proto::U15407 applicantsOf(const Guild& guild) {
    proto::U15407 list;
    for (const GuildApplicantEntry& entry : guild.applicants)
        list.list.push_back({.rid = entry.rid, .name = entry.name, .lev = entry.lev, .fc = entry.fc});
    return list;
}

void pushApplicants(const GameServer& server, const Guild& guild) {
    // The whole list goes out each time, even when empty, so that clients also drop the last
    // applicant once it is gone.
    sendToMembers(server, guild, applicantsOf(guild), [](const GuildMemberEntry& entry) {
        const auto* powers = config::GuildData.DATA4.find(entry.job);
        return powers && powers->apply == 1;
    });
}

void syncGuildId(GameServer& server, Session& player) {
    const Guild* guild = guildOf(server, player.role().id);
    RoleFeature& roles = server.feature<RoleFeature>();
    // Must come before the title, which reads this attribute back to tell those who watch the
    // role.
    roles.set(player, "guild_id", guild ? static_cast<int64_t>(guild->gid.number()) : 0);
    syncGuildTitle(server, player);
}

void syncGuildTitle(GameServer& server, Session& player) {
    const Guild* guild = guildOf(server, player.role().id);
    // Without a guild the post becomes 0 and the name empty, which clears what the plate showed
    // before.
    const GuildMemberEntry* self = guild ? guild->member(player.role().id) : nullptr;
    // The name plate shows the guild's name with the post.
    RoleFeature& roles = server.feature<RoleFeature>();
    roles.set(player, "guild_job", self ? self->job : 0);
    const auto key = [](std::string_view label) -> uint8_t {
        return proto::fit(config::AttrData.mapping.at(std::string(label)).number);
    };
    const proto::AttrStr name{key("guild_name"), guild ? guild->name : std::string()};
    player.send(proto::U12002{{name}});
    // So does every plate of the role that others see already, which is described only as it comes into sight.
    const Int64 rid = player.role().id;
    const WorldFeature& world = server.feature<WorldFeature>();
    // Taken from the role's attribute, not from the guild, so a call for the title alone repeats
    // the id that syncGuildId last set.
    const auto id = static_cast<uint64_t>(roles.get(player, "guild_id"));
    world.tellWatchers(rid, proto::U13045{rid, {{.key = key("guild_id"), .val = Int64::of(id)}}});
    world.tellWatchers(rid, proto::U13043{rid, {{key("guild_job"), proto::fit(roles.get(player, "guild_job"))}}});
    world.tellWatchers(rid, proto::U13044{rid, {name}});
}

// Post, joining time and fund are set here whatever the caller filled in. All refusals come before
// the first change, so false means that nothing was touched.
bool joinGuild(GameServer& server, Guild& guild, GuildMemberEntry member) {
    if (guild.isFull() || guildOf(server, member.rid)) return false;
    // Kept apart because the entry is moved into the list before the id is used again.
    const Int64 rid = member.rid;
    member.job = 5;
    member.joined = server.now();
    member.total_fund = 0;
    guild.members.push_back(std::move(member));
    // An application elsewhere ends with joining.
    for (Guild* other : server.store().guilds.all())
        std::erase_if(other->applicants, [&](const auto& entry) { return sameRole(entry.rid, rid); });
    pushMembers(server, guild, {rid});
    // The joiner's client reads the new id before the guild's information.
    if (Session* player = server.findPlayer(rid)) syncGuildId(server, *player);
    pushInfo(server, guild);
    return true;
}

void leaveGuild(GameServer& server, Guild& guild, Int64 rid) {
    const GuildMemberEntry* leaving = guild.member(rid);
    if (!leaving) return;
    // Read now, since the erase below leaves the pointer invalid.
    const bool wasChief = leaving->job == 1;
    std::erase_if(guild.members, [&](const GuildMemberEntry& entry) { return sameRole(entry.rid, rid); });
    // Goes to those who remain, as the leaver is already off the list and hears of it through its
    // own sync.
    sendToMembers(server, guild, proto::U15422{.rid = rid});
    if (Session* player = server.findPlayer(rid)) syncGuildId(server, *player);
    // The guild no longer exists after this, so nothing below may run, and the caller must not use
    // its reference again.
    if (guild.members.empty()) return server.store().guilds.dissolve(guild.gid);
    if (wasChief) {
        // The lowest post number inherits, and joining time decides only within a post: a member
        // in post 2 who joined at 900 comes before one in post 5 who joined at 100.
        GuildMemberEntry& heir = *std::ranges::min_element(guild.members, {}, [](const GuildMemberEntry& entry) {
            return std::pair{entry.job, entry.joined};
        });
        heir.job = 1;
        guild.chief_id = heir.rid;
        pushMembers(server, guild, {heir.rid});
    }
    // Comes last, so that the information carries the new member count and, after a chief's
    // leaving, the new chief.
    pushInfo(server, guild);
}

}  // namespace devserver
