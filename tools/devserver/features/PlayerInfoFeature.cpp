// What one player may learn of another: the name and looks, the information tabs, the full record with the worn
// pieces, and one advancement line at a time. It answers for every role in play and for the made-up players, which
// wear a tier of equipment and have some lines of their own; a role that nobody knows gets no answer. The guild and
// the partner that the full record names are those that the server keeps, for a made-up player as for a role.
#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/cfg/GGrownData.h"
#include "data/cfg/GrownLineData.h"
#include "data/proto/proto_173.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/GrownLines.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/PlayerLooks.h"
#include "devserver/features/TaskBook.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/features/marry/Bonds.h"
#include "devserver/fight/SkillFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr int kShort = 0;
constexpr int kOpenList = 1;
constexpr int kFull = 2;
constexpr int kFirstLineType = 3;  ///< Line 1's; line n is n + 2.
constexpr int kLines = 7;
constexpr uint8_t kRoleTab = 2;
constexpr int kSlots = 10;
constexpr int kTiers = 3;
constexpr int kEquipmentBase = 1000000;  ///< Plus the tier times 1000 and the slot.
constexpr int kOwnEquipment = 0;         ///< The worn list of the role itself, before the lines'.
constexpr int kLineSlots = 3;

/// The attributes that the full record carries, by their labels.
constexpr std::array kLookLabels{"role_sex", "skin_fashion", "skin_weapon", "skin_wing", "skin_steed", "icon"};

// Attributes travel by their number in AttrData, not by label, and the number has to fit in one
// byte.
uint8_t playerInfoFeatureKeyOf(std::string_view label) {
    return proto::fit(config::AttrData.mapping.at(label).number);
}

// Attributes are signed 64-bit values while the packets carry unsigned 32-bit ones. Clamping keeps
// the ends sensible: -1 becomes 0, where a bare cast would give 4294967295, and 5000000000 becomes
// 4294967295 instead of wrapping.
uint32_t narrow(int64_t value) {
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<uint32_t>::max()));
}

// What the config knows of one line. The row is a pointer into the config table, not a copy.
struct LineRows {
    const config::GrownLineRow* row = nullptr;
    config::GrownLineParts parts;
};

// Empty when the table has no row for the line or when no parts match that row, so a caller that
// gets a value may use its row without a null check.
std::optional<LineRows> rowsOf(int line) {
    const config::GrownLineRow* row = config::GGrownData.DATA1.find(line);
    if (!row) return std::nullopt;
    const auto parts = config::findGrownLineParts(row->cfg_c_module, row->attr_type, row->skill_grp);
    if (!parts) return std::nullopt;
    return LineRows{row, *parts};
}

// The class has no fields: each answer is built afresh from sessions, the store and config, so
// nothing here has to be refreshed when a role changes.
class PlayerInfoFeature final : public GameFeature {
public:
    // A live session wins over a made-up player. Unlike onAsk, this does not go on to guild
    // members or board fillers; an id found in neither place gives an empty list, which callers
    // must expect.
    std::vector<proto::ShowArg> looksOfRole(Int64 rid, uint32_t srvId) const {
        if (const Session* online = server().findPlayer(rid)) return looksOf(*online);
        const auto players = madeUpPlayers(server(), srvId);
        if (const MadeUpPlayer* made = findMadeUpPlayer(players, rid)) return looksOf(*made);
        return {};
    }

    void init() override { handle(&PlayerInfoFeature::onAsk); }

    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    SkillFeature& skills() const { return server().feature<SkillFeature>(); }

    /// The name of the guild of which the player is a member; empty for none.
    std::string guildNameOf(Int64 rid) const {
        const Guild* guild = guildOf(server(), rid);
        return guild ? guild->name : std::string();
    }

    /// The name of the role's lover or spouse, a role, a wandering player or a made-up player; empty while single.
    std::string partnerNameOf(const Session& player) const {
        const Bond& bond = player.state<Bond>();
        // The type is tested before the partner id is used, because the id means nothing for a
        // single role.
        if (bond.type == Bond::kSingle) return {};
        // Stored roles come first, then the made-up players of this role's own server; an id found
        // in neither gives an empty name.
        if (const Role* partner = server().findRole(bond.partner)) return partner->name;
        const auto players = madeUpPlayers(server(), player.role().srvId);
        const MadeUpPlayer* made = findMadeUpPlayer(players, bond.partner);
        return made ? made->name : std::string();
    }

    /// A member of a guild that the server made up: it answers as the wandering players do, so that its guild's
    /// page can show the chief and every row of the member list can be looked at.
    std::optional<MadeUpPlayer> madeUpGuildMember(Int64 rid) const {
        const Guild* guild = guildOf(server(), rid);
        const GuildMemberEntry* entry = guild ? guild->member(rid) : nullptr;
        // An entry whose madeUp is 0 belongs to a real role. It must not be answered from here, or
        // invented figures would be shown under a real player's name.
        if (!entry || entry->madeUp == 0) return std::nullopt;
        // Fields not named here, such as the icon that looksOf reads, keep their defaults.
        return MadeUpPlayer{
            .rid = entry->rid, .name = entry->name, .lev = entry->lev, .sex = entry->sex, .fc = entry->fc};
    }

    /// A made-up player keeps no bond of its own: its partner is the role that has bound itself to it.
    std::string madeUpPartnerNameOf(Int64 rid) const {
        // This walks over all stored roles, so its cost grows with the store. If several roles are
        // bound to the same made-up player, the first one met gives the name.
        for (Role* role : server().store().roles.all()) {
            const Bond& bond = role->state<Bond>();
            if (bond.type != Bond::kSingle && bond.partner == rid) return role->name;
        }
        return {};
    }

    void onAsk(Session& asker, const proto::P17300& request) {
        if (Session* other = server().findPlayer(request.rid)) return answerFor(asker, *other, request.type);
        // The list stays in a local variable because the pointer found next may point into it.
        const auto players = madeUpPlayers(server(), asker.role().srvId);
        if (const MadeUpPlayer* made = findMadeUpPlayer(players, request.rid)) {
            return answerFor(asker, *made, request.type);
        }
        if (const auto member = madeUpGuildMember(request.rid)) return answerFor(asker, *member, request.type);
        // Board fillers are tried last, and just where the asker's server has made-up players;
        // with an empty list the request ends here without a reply.
        if (players.empty()) return;
        if (const auto filler = findBoardFiller(asker.role().srvId, request.rid)) {
            answerFor(asker, *filler, request.type);
        }
    }

    // A role in play

    void answerFor(Session& asker, Session& player, int type) {
        const Int64 rid = player.role().id;
        switch (type) {
            case kShort: return asker.send(proto::U17304{rid, player.role().name, looksOf(player)});
            case kOpenList: return asker.send(openListOf(player));
            case kFull: return asker.send(recordOf(player));
            default: break;
        }
        const int line = type - kFirstLineType + 1;
        if (line < 1 || line > kLines || !isLineOpen(player, line)) return;
        asker.send(lineOf(player, line));
    }

    std::vector<proto::ShowArg> looksOf(const Session& player) const {
        std::vector<proto::ShowArg> looks;
        for (std::string_view label : kLookLabels)
            looks.push_back({playerInfoFeatureKeyOf(label), narrow(roles().get(player, label))});
        return looks;
    }

    // A line without config rows counts as closed. The tab list and the line request both ask
    // here, so a line left out of the list is also refused when asked for directly.
    bool isLineOpen(const Session& player, int line) const {
        const auto rows = rowsOf(line);
        return rows && isGrownLineOpen(rows->row->attr_type, roles().get(player, "role_lev"), player.state<TaskBook>());
    }

    proto::U17301 openListOf(const Session& player) const {
        proto::U17301 list{.rid = player.role().id, .type_list = {{kRoleTab}}};
        for (int line = 1; line <= kLines; ++line) {
            if (isLineOpen(player, line)) list.type_list.push_back({proto::fit(line + 2)});
        }
        return list;
    }

    proto::U17302 recordOf(Session& player) const {
        const auto get = [&](std::string_view label) { return narrow(roles().get(player, label)); };
        proto::U17302 record{.rid = player.role().id,
                             .name = player.role().name,
                             .lev = proto::fit(get("role_lev")),
                             .sex = proto::fit(get("role_sex")),
                             .icon = proto::fit(get("icon")),
                             .vip = proto::fit(get("vip_lev")),
                             .fc = get("role_fc"),
                             .guild_name = guildNameOf(player.role().id),
                             .partner_name = partnerNameOf(player),
                             .dmg = get("dmg"),
                             .defence = get("defence"),
                             .hp_max = get("hp_max"),
                             .critrate = get("critrate"),
                             .tenacity = get("tenacity"),
                             .hitrate = get("hitrate"),
                             .evasion = get("evasion"),
                             .dmg_enhance = get("dmg_enhance"),
                             .dmg_reduce = get("dmg_reduce"),
                             .crit_enhance = get("crit_enhance"),
                             .crit_reduce = get("crit_reduce"),
                             .pk = get("pk_value"),
                             .charm = get("charm"),
                             .show_arg = looksOf(player)};
        record.eqm_list = player.state<Belongings>().worn[kOwnEquipment];
        return record;
    }

    // The line must already be checked to lie in 1 to 7: it is used as an index unchecked, and
    // index 0 of the worn lists is the role's own equipment.
    proto::U17303 lineOf(Session& player, int line) const {
        const LineState& state = player.state<Lines>().lines[line];
        proto::U17303 answer{.rid = player.role().id,
                             .type = proto::fit(line),
                             .step = proto::fit(state.step),
                             .skin_id = proto::fit(state.skin),
                             .cz_num = proto::fit(state.cz),
                             .zz_num = proto::fit(state.zz)};
        if (const auto rows = rowsOf(line)) {
            for (const auto& group : *rows->parts.skills) {
                // An empty group is passed over without using up a place, and groups after the
                // third filled one are ignored: A, empty, B, C, D sends A, B and C.
                if (group.empty() || answer.skills.size() == kLineSlots) continue;
                answer.skills.push_back(
                    {proto::fit(group.front().id), proto::fit(skills().levelOf(player, group.front().id))});
            }
        }
        for (const proto::ItemEntry& piece : player.state<Belongings>().worn[line]) {
            // Pieces at positions outside 1 to 3 are left out of the answer.
            if (piece.pos >= 1 && piece.pos <= kLineSlots) answer.items.push_back(piece);
        }
        return answer;
    }

    // A made-up player

    void answerFor(Session& asker, const MadeUpPlayer& player, int type) {
        switch (type) {
            case kShort: return asker.send(proto::U17304{player.rid, player.name, looksOf(player)});
            case kOpenList: {
                proto::U17301 list{.rid = player.rid, .type_list = {{kRoleTab}}};
                // Open lines of a made-up player run from 1 without gaps, so three lines give the
                // tabs 2, 3, 4, 5.
                for (int line = 1; line <= linesOf(player); ++line) list.type_list.push_back({proto::fit(line + 2)});
                return asker.send(list);
            }
            case kFull: return asker.send(recordOf(player));
            default: break;
        }
        const int line = type - kFirstLineType + 1;
        // The same count that built the tab list bounds the request, as there is no task book to
        // ask.
        if (line >= 1 && line <= linesOf(player)) asker.send(lineOf(player, line));
    }

    static int linesOf(const MadeUpPlayer& player) { return madeUpOpenLines(player.rid); }
    // The low half of the id serves as the seed from which the record's varied figures are
    // derived.
    static uint32_t numberOf(const MadeUpPlayer& player) { return player.rid.low; }

    static std::vector<proto::ShowArg> looksOf(const MadeUpPlayer& player) {
        // Looks follow the level: at 35 the player has weapon 3002 and no wings, and at 40 wings
        // 4001 are added.
        const bool hasWings = player.lev >= 40;
        return {{playerInfoFeatureKeyOf("role_sex"), player.sex},
                {playerInfoFeatureKeyOf("skin_weapon"), player.lev >= 30 ? 3002u : 3001u},
                {playerInfoFeatureKeyOf("skin_wing"), hasWings ? 4001u : 0u},
                {playerInfoFeatureKeyOf("skin_steed"), 2001},
                {playerInfoFeatureKeyOf("icon"), player.icon}};
    }

    proto::U17302 recordOf(const MadeUpPlayer& player) const {
        // Main figures grow with the level: level 50 gives dmg 130 + 700 = 830 and hp_max 1200 +
        // 8000 = 9200. The rest vary with the number, the remainders keeping them in range: number
        // 7 gives dmg_enhance 175, while 8 starts again at 0.
        const uint32_t level = player.lev;
        const uint32_t number = numberOf(player);
        proto::U17302 record{.rid = player.rid,
                             .name = player.name,
                             .lev = player.lev,
                             .sex = player.sex,
                             .vip = proto::fit(number % 6),
                             .fc = player.fc,
                             .guild_name = guildNameOf(player.rid),
                             .partner_name = madeUpPartnerNameOf(player.rid),
                             .dmg = 130 + level * 14,
                             .defence = 10 + level * 3,
                             .hp_max = 1200 + level * 160,
                             .critrate = level * 2,
                             .tenacity = level,
                             .hitrate = 100 + level,
                             .evasion = 50 + level,
                             .dmg_enhance = number * 25 % 200,
                             .dmg_reduce = number * 15 % 150,
                             .crit_enhance = number * 35 % 300,
                             .crit_reduce = 0,
                             .pk = number % 3,
                             .charm = number * 40,
                             .show_arg = looksOf(player)};
        // One slot stays empty, so that the cells close up over the gap.
        const int tier = 1 + static_cast<int>(number % kTiers);
        // For number 7 the tier is 1 + 7 % 3 = 2 and the bare slot is 1 + 21 % 10 = 2, so the
        // pieces are 1002001, then 1002003 to 1002010.
        const int bare = 1 + static_cast<int>(number * 3 % kSlots);
        for (int slot = 1; slot <= kSlots; ++slot) {
            if (slot == bare) continue;
            const auto baseId = static_cast<uint32_t>(kEquipmentBase + tier * 1000 + slot);
            // A slot is at most 10, so multiplying by 100 keeps the piece ids of neighbouring
            // numbers apart: 7 has 701 to 710, 8 starts at 801.
            record.eqm_list.push_back({.id = number * 100 + static_cast<uint32_t>(slot),
                                       .base_id = baseId,
                                       .bind = 1,
                                       .quantity = 1,
                                       .pos = proto::fit(slot)});
        }
        return record;
    }

    static proto::U17303 lineOf(const MadeUpPlayer& player, int line) {
        const auto rows = rowsOf(line);
        // The step is capped at the number of configured steps, or at 1 for a line without config,
        // so that the lookup below stays inside the table.
        const int top = rows ? static_cast<int>(rows->parts.steps->size()) : 1;
        // The step that the boards rank the player by.
        const int step = std::min(madeUpLineStep(player.rid, line), top);
        // The row can still be null, and then skin, cz_num and zz_num go out as 0.
        const config::GrownStep* row = rows ? rows->parts.steps->find(step) : nullptr;
        proto::U17303 answer{.rid = player.rid,
                             .type = proto::fit(line),
                             .step = proto::fit(step),
                             .skin_id = proto::fit(row ? row->skin : 0),
                             .cz_num = proto::fit(row ? std::min(row->cz_num, step * 2) : 0),
                             .zz_num = proto::fit(row ? std::min(row->zz_num, step * 3) : 0)};
        // Without config there are no skill groups to read, so the answer ends with the step
        // alone.
        if (!rows) return answer;
        int index = 0;
        for (const auto& group : *rows->parts.skills) {
            if (group.empty() || answer.skills.size() == kLineSlots) continue;
            ++index;
            // Each further skill lags one level behind, never below 0 and never above the group's
            // size: step 3 gives levels 2, 1, 0, and step 10 with groups of five gives 5, 5, 5.
            const int level = std::min(static_cast<int>(group.size()), std::max(0, step - index));
            answer.skills.push_back({proto::fit(group.front().id), proto::fit(level)});
        }
        return answer;
    }
};

const GameFeature::Registration<PlayerInfoFeature> kPlayerInfoFeatureRegistration;

}  // namespace

// The class lives in an unnamed namespace, so other files reach its looks through this function.
std::vector<proto::ShowArg> looksOfPlayer(const GameServer& server, Int64 rid, uint32_t srvId) {
    return server.feature<PlayerInfoFeature>().looksOfRole(rid, srvId);
}
}  // namespace devserver
