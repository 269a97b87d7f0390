// Chat: a channel line goes to those who hear that channel, a private line to the partner with an echo to the
// speaker. The server keeps the last lines of each channel and each talk for the history, puts shown items into the
// line with a serial that any player may ask about, rolls the dice and takes reports. From players it takes only faces,
// places and voice messages as tokens.
#include <algorithm>
#include <deque>
#include <set>

#include "data/cfg/AttrData.h"
#include "data/cfg/ChatData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_102.h"
#include "data/proto/proto_160.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ChatLines.h"
#include "devserver/features/Friends.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/Teams.h"
#include "devserver/features/VoiceClips.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"
#include "engine/base/Strings.h"

namespace devserver {
namespace {

/// The channels as the client numbers them.
enum class Channel : uint8_t {
    WORLD_CHAT = 4,
    MAP_CHAT = 5,
    GUILD_CHAT = 6,
    TEAM_CHAT = 7,
    PRI_CHAT = 8,
    BARRAGE_NOTICE = 16
};
using enum Channel;

constexpr size_t kHistoryLines = 20;
constexpr size_t kMaxBytes = 300;
constexpr size_t kMaxShownItems = 5;
constexpr size_t kMaxSpeechId = 64;
constexpr uint8_t kDice = 1;
constexpr uint32_t kFirstSerial = 1000;
constexpr size_t kMaxPartners = 20;
/// Shown items are answered for so long; older serials are forgotten.
constexpr size_t kKeptShownItems = 1000;
/// How often a made-up player says something on the world channel.
constexpr double kBotLineSeconds = 90;
/// What made-up players say, in turn. The one that invites is marked so, and the client covers it under a warning; as
/// on a real server, where such lines are rare, it comes once a round, last. The one that calls to a boss is followed
/// by the place of the first world boss's map, which a tap takes the player to. One is a voice message.
struct BotLine {
    std::string_view text;
    bool invites = false;
    bool callsToBoss = false;
    bool isVoice = false;
};
constexpr std::array<BotLine, 10> kBotLines{{
    {"{fi,2}有人一起去打世界首领吗？"},
    {"刚出了一把好剑{fi,5}"},
    {.isVoice = true},
    {"画苑的桃花开得真好"},
    {"世界首领现身了，速来讨伐：", false, true},
    {"新人刚到青丘，求带{fi,1}"},
    {"蟠桃园几点开？"},
    {"今晚八点宗门活动，记得来"},
    {"爬塔卡在这一层好久了"},
    {"来我们宗门吧，每天发红包，福利多多！", true},
}};

/// A place token at the gate of the first world boss's map, or nothing when there is none.
std::string bossPlace() {
    for (const auto& [mapId, scene] : config::MapData.scene) {
        if (scene.type != config::SceneType::WORLD_BOSS) continue;
        return fmt::format("{{mappos,{},{},{},{},}}", WorldFeature::sceneIdOf(mapId).number(), mapId, scene.revive.x,
                           scene.revive.y);
    }
    return {};
}

/// A made-up player's voice message, whose clip the voice host keeps.
std::string madeUpVoiceLine() {
    return "{record," + std::string(kMadeUpPlayersClip) + "}";
}

/// The players whom the role has talked with in private, newest last.
struct ChatPartners {
    static constexpr std::string_view kKey = "chatPartners";

    struct Partner {
        Int64 id;
        std::string name;
        FIELDS(id, name)
    };

    std::vector<Partner> list;
    FIELDS(list)
};

bool isDigits(std::string_view text, bool maySign = false) {
    if (maySign && text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Whether a token that a player wrote is one that players may send: a face, a place or a voice message.
bool isPlayersToken(std::string_view inside) {
    const auto fields = engine::split(inside, ",");
    const std::string_view tag = fields.front();
    if (tag == "fi") return fields.size() == 2 && isDigits(fields[1]);
    if (tag == "mappos") {
        // The last field says where in a boss or realm map: empty on most maps, else numbers joined by "_".
        const auto isExtra = [](std::string_view f) { return f.find_first_not_of("0123456789_") == f.npos; };
        return fields.size() == 6 &&
               std::all_of(fields.begin() + 1, fields.end() - 1, [](auto f) { return isDigits(f); }) &&
               isExtra(fields.back());
    }
    if (tag == "record")
        return fields.size() == 2 && fields[1].size() <= kMaxSpeechId &&
               std::ranges::all_of(
                   fields[1],
                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }) &&
               !fields[1].empty();
    return false;
}

/// Drops every token but those that players may send, and any brace that is left alone.
std::string cleanLine(std::string_view text) {
    std::string clean;
    while (!text.empty()) {
        const size_t open = text.find_first_of("{}");
        clean.append(text.substr(0, open));
        if (open == std::string_view::npos) break;
        text.remove_prefix(open);
        const size_t close = text.find_first_of("{}", 1);
        if (text.front() == '{' && close != std::string_view::npos && text[close] == '}') {
            const std::string_view inside = text.substr(1, close - 1);
            if (isPlayersToken(inside)) clean.append(text.substr(0, close + 1));
            text.remove_prefix(close + 1);
        } else {
            text.remove_prefix(1);
        }
    }
    return clean;
}

uint8_t banInviteKey() {
    const auto* key = config::AttrData.mapping.find("ban_invite");
    return key ? static_cast<uint8_t>(key->number) : 0;
}

class ChatFeature final : public GameFeature {
    void init() override {
        handle(&ChatFeature::onSay);
        handle(&ChatFeature::onWhisper);
        handle(&ChatFeature::onShowItems);
        handle(&ChatFeature::onWhisperItems);
        handle(&ChatFeature::onDice);
        handle(&ChatFeature::onWhisperDice);
        handle(&ChatFeature::onHistory);
        handle(&ChatFeature::onReport);
        handle(&ChatFeature::onShownItem);
    }

    void tick(double seconds) override {
        if (server().options().bots == 0 || (_sinceBotLine += seconds) < kBotLineSeconds) return;
        _sinceBotLine = 0;
        std::set<uint32_t> servers;
        for (const Session* player : server().players()) servers.insert(player->role().srvId);
        const BotLine& said = kBotLines[_botLines++ % kBotLines.size()];
        for (const uint32_t srvId : servers) {
            const std::vector<MadeUpPlayer> bots = madeUpPlayers(server(), srvId);
            if (bots.empty()) continue;
            const MadeUpPlayer& bot = bots[_botLines % bots.size()];
            proto::U10202 line{.channel = static_cast<uint8_t>(WORLD_CHAT),
                               .msg = said.isVoice ? madeUpVoiceLine()
                                                   : std::string(said.text) + (said.callsToBoss ? bossPlace() : ""),
                               .rid = bot.rid,
                               .name = bot.name,
                               .sex = bot.sex,
                               .icon = bot.icon,
                               .lev = bot.lev,
                               .fc = bot.fc,
                               .ext = {{chatTimeKey(), server().now()}}};
            if (said.invites) line.ext.push_back({banInviteKey(), 1});
            server().broadcast(line, [srvId](Session& other) { return other.role().srvId == srvId; });
            remember(_history[{line.channel, 0}], line);
        }
    }

    void onEnterPlay(Session& player) override {
        proto::U10211 partners;
        for (const auto& partner : player.state<ChatPartners>().list)
            partners.list.push_back({partner.id, partner.name});
        if (!partners.list.empty()) player.send(partners);
    }

    // Channels

    void onSay(Session& player, const proto::P10201& said) {
        const std::string msg = cleanLine(said.msg);
        if (!isFit(player, msg) || !mayTalk(player, said.channel)) return;
        deliver(player, lineOf(player, said.channel, msg));
    }

    static bool isFit(Session& player, std::string_view msg) {
        if (msg.size() > kMaxBytes) player.notify("发言内容过长");
        return !msg.empty() && msg.size() <= kMaxBytes;
    }

    void onShowItems(Session& player, const proto::P10205& said) {
        if (!mayTalk(player, said.channel)) return;
        if (const auto msg = withItems(player, said.msg, said.pos_list))
            deliver(player, lineOf(player, said.channel, *msg));
    }

    void onDice(Session& player, const proto::P10207& rolled) {
        if (rolled.type != kDice || !mayTalk(player, rolled.channel)) return;
        deliver(player, lineOf(player, rolled.channel, diceLine()));
    }

    bool mayTalk(Session& player, uint8_t channel) {
        const auto kind = static_cast<Channel>(channel);
        if (kind != WORLD_CHAT && kind != MAP_CHAT && kind != GUILD_CHAT && kind != TEAM_CHAT && kind != BARRAGE_NOTICE)
            return false;
        return keepsRulesOf(player, kind);
    }

    /// The channel's level and cool-down, and the group that a group's channel needs; a refusal tells the player.
    bool keepsRulesOf(Session& player, Channel kind) {
        const auto channel = static_cast<uint8_t>(kind);
        const config::ChatChannelRow* row = config::ChatData.DATA2.find(channel);
        const RoleFeature& roles = server().feature<RoleFeature>();
        if (row && roles.get(player, "vip_lev") < row->lev) {
            player.notify("VIP等级不足");
            return false;
        }
        if (kind == GUILD_CHAT && roles.get(player, "guild_id") == 0) {
            player.notify("你还没有加入宗门");
            return false;
        }
        if (kind == TEAM_CHAT && teamMembersOf(server(), player.role().id).empty()) {
            player.notify("你还没有队伍");
            return false;
        }
        uint32_t& last = _lastSaid[{player.role().id, channel}];
        if (row && last != 0 && server().now() < last + static_cast<uint32_t>(row->cd)) {
            player.notify("发言太频繁了");
            return false;
        }
        last = server().now();
        return true;
    }

    proto::U10202 lineOf(Session& player, uint8_t channel, std::string msg) const {
        Role& role = player.role();
        const RoleFeature& roles = server().feature<RoleFeature>();
        const Guild* guild = guildOf(server(), role.id);
        const GuildMemberEntry* member = guild ? guild->member(role.id) : nullptr;
        return {.channel = channel,
                .msg = std::move(msg),
                .rid = role.id,
                .name = role.name,
                .sex = role.sex,
                .vip = proto::fit(roles.get(player, "vip_lev")),
                .icon = proto::fit(role.icon),
                .lev = proto::fit(role.level),
                .g_name = guild ? guild->name : "",
                .g_job = member ? member->job : uint8_t{0},
                .fc = roles.shownPower(role),
                .ext = {{chatTimeKey(), server().now()}}};
    }

    void deliver(Session& speaker, const proto::U10202& line) {
        const auto kind = static_cast<Channel>(line.channel);
        const RoleFeature& roles = server().feature<RoleFeature>();
        std::function<bool(Session&)> hears;
        int64_t group = 0;
        if (kind == MAP_CHAT) {
            const int64_t map = roles.get(speaker, "map_base_id");
            hears = [&roles, map](Session& other) { return roles.get(other, "map_base_id") == map; };
        } else if (kind == GUILD_CHAT) {
            group = roles.get(speaker, "guild_id");
            hears = [&roles, group](Session& other) { return roles.get(other, "guild_id") == group; };
        } else if (kind == TEAM_CHAT) {
            const std::vector<Int64> members = teamMembersOf(server(), speaker.role().id);
            group = static_cast<int64_t>(members.front().number());
            hears = [members](Session& other) { return std::ranges::count(members, other.role().id) > 0; };
        }
        server().broadcast(line, hears);
        if (kind != MAP_CHAT) remember(_history[{line.channel, group}], line);
    }

    // Private talks

    void onWhisper(Session& player, const proto::P10203& said) {
        const std::string msg = cleanLine(said.msg);
        if (isFit(player, msg)) whisper(player, said.id, msg);
    }

    void onWhisperItems(Session& player, const proto::P10206& said) {
        if (const auto msg = withItems(player, said.msg, said.pos_list)) whisper(player, said.id, *msg);
    }

    void onWhisperDice(Session& player, const proto::P10208& rolled) {
        if (rolled.type == kDice) whisper(player, rolled.id, diceLine());
    }

    void whisper(Session& player, Int64 partnerId, const std::string& msg) {
        if (partnerId == player.role().id) return;
        Session* partner = server().findPlayer(partnerId);
        const std::vector<MadeUpPlayer> bots =
            partner ? std::vector<MadeUpPlayer>{} : madeUpPlayers(server(), player.role().srvId);
        const MadeUpPlayer* bot = findMadeUpPlayer(bots, partnerId);
        if (!partner && !(bot && bot->online)) return player.notify("对方不在线");
        // A partner who has blacklisted the speaker hears nothing of it, not even into the kept talk.
        if (partner && hasBlacklisted(partner->role(), player.role().id)) return player.notify("对方已将你加入黑名单");
        if (!keepsRulesOf(player, PRI_CHAT)) return;

        const std::string partnerName = partner ? partner->role().name : bot->name;
        proto::U10204 line = privateLineOf(player, partnerId, partnerName, msg);
        player.send(line);
        remember(_talks[talkKey(player.role().id, partnerId)], line);
        meet(player, partnerId, partnerName);
        if (partner) meet(*partner, player.role().id, player.role().name);
        if (partner && !isWanderer(partnerId)) return partner->send(line);
        // A made-up or wandering player reads nothing it is sent, and answers at once: in words, and the next time
        // with a voice message.
        std::deque<proto::U10204>& talk = _talks[talkKey(player.role().id, partnerId)];
        const bool answersByVoice = std::ranges::count(talk, partnerId, &proto::U10204::rid) % 2 == 1;
        std::string reply = answersByVoice ? madeUpVoiceLine() : "{fi,1}收到，回头细聊";
        const proto::U10204 answer =
            partner ? privateLineOf(*partner, player.role().id, player.role().name, std::move(reply))
                    : proto::U10204{.to_rid = player.role().id,
                                    .to_name = player.role().name,
                                    .msg = std::move(reply),
                                    .rid = bot->rid,
                                    .name = bot->name,
                                    .sex = bot->sex,
                                    .icon = bot->icon,
                                    .lev = bot->lev,
                                    .fc = bot->fc,
                                    .ext = {{chatTimeKey(), server().now()}}};
        player.send(answer);
        remember(talk, answer);
    }

    proto::U10204 privateLineOf(Session& player, Int64 to, const std::string& toName, std::string msg) const {
        Role& role = player.role();
        const Guild* guild = guildOf(server(), role.id);
        return {.to_rid = to,
                .to_name = toName,
                .msg = std::move(msg),
                .rid = role.id,
                .name = role.name,
                .sex = role.sex,
                .icon = proto::fit(role.icon),
                .lev = proto::fit(role.level),
                .g_name = guild ? guild->name : "",
                .fc = server().feature<RoleFeature>().shownPower(role),
                .ext = {{chatTimeKey(), server().now()}}};
    }

    static void meet(Session& player, Int64 partner, const std::string& name) {
        auto& list = player.state<ChatPartners>().list;
        std::erase_if(list, [&](const ChatPartners::Partner& known) { return known.id == partner; });
        list.push_back({partner, name});
        if (list.size() > kMaxPartners) list.erase(list.begin());
    }

    static std::pair<Int64, Int64> talkKey(Int64 a, Int64 b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

    // History

    void onHistory(Session& player, const proto::P10210& request) {
        const auto kind = static_cast<Channel>(request.channel);
        if (kind == PRI_CHAT) {
            if (const auto talk = _talks.find(talkKey(player.role().id, request.id)); talk != _talks.end())
                for (const auto& line : talk->second) player.send(line);
            return;
        }
        const RoleFeature& roles = server().feature<RoleFeature>();
        int64_t group = 0;
        if (kind == GUILD_CHAT) group = roles.get(player, "guild_id");
        if (kind == TEAM_CHAT) {
            const std::vector<Int64> members = teamMembersOf(server(), player.role().id);
            if (members.empty()) return;
            group = static_cast<int64_t>(members.front().number());
        }
        if ((kind == GUILD_CHAT && group == 0) || kind == MAP_CHAT) return;
        if (const auto lines = _history.find({request.channel, group}); lines != _history.end())
            for (const auto& line : lines->second) player.send(line);
    }

    template <class Line>
    static void remember(std::deque<Line>& lines, const Line& line) {
        if (lines.size() == kHistoryLines) lines.pop_front();
        lines.push_back(line);
    }

    // Shown items

    /// The words with each shown item put back after them as a token with its serial; none when nothing is left.
    std::optional<std::string> withItems(Session& player, std::string_view msg,
                                         const std::vector<proto::ShownItem>& shown) {
        std::string line = cleanLine(msg);
        const auto& bag = player.state<Belongings>().bag;
        for (size_t i = 0; i < shown.size() && i < kMaxShownItems; ++i) {
            const auto copy = std::ranges::find(bag, shown[i].pos, &proto::ItemEntry::pos);
            if (copy != bag.end() && config::ItemData.DATA1.find(copy->base_id)) {
                const uint32_t serial = _nextSerial++;
                if (_shown.size() == kKeptShownItems) _shown.erase(_shown.begin());
                _shown[serial] = {.sn = serial,
                                  .id = copy->id,
                                  .base_id = copy->base_id,
                                  .bind = copy->bind,
                                  .quantity = proto::fit(static_cast<int64_t>(copy->quantity)),
                                  .lev = copy->lev,
                                  .exattr = copy->exattr};
                line += fmt::format("{{item_show,{},{}}}", serial, copy->base_id);
            }
            line += cleanLine(shown[i].suffix);
        }
        if (!isFit(player, line)) return std::nullopt;
        return line;
    }

    void onShownItem(Session& player, const proto::P16016& request) {
        const auto shown = _shown.find(request.sn);
        if (shown == _shown.end()) return player.notify("该物品信息已过期");
        player.send(shown->second);
    }

    // Reports and dice

    void onReport(Session& player, const proto::P10213& report) {
        if (report.rid.isZero() || report.rid == player.role().id) return;
        player.notify("举报已提交，我们会尽快核实");
    }

    static std::string diceLine() { return fmt::format("掷出了 {} 点", GameServer::roll(1, 6)); }

    std::map<std::pair<uint8_t, int64_t>, std::deque<proto::U10202>> _history;  ///< By channel and guild or team.
    std::map<std::pair<Int64, Int64>, std::deque<proto::U10204>> _talks;
    std::map<std::pair<Int64, uint8_t>, uint32_t> _lastSaid;
    std::map<uint32_t, proto::U16017> _shown;
    uint32_t _nextSerial = kFirstSerial;
    double _sinceBotLine = 0;
    size_t _botLines = 0;
};

const GameFeature::Registration<ChatFeature> kChatFeatureRegistration;

}  // namespace
}  // namespace devserver
