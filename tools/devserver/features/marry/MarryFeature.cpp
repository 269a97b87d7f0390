// Courtship and marriage. Each role keeps its bond (single, lovers or married, with whom and since when) and the
// requests that wait for its answer; the partner's side is kept the same way, so that two clients see one relation. A
// request that names another role is checked here: a confession goes to an online, single friend of the other sex and
// takes the ring; a break-up and a proposal go to the lover; a divorce to the spouse; an answer only to a request that
// waits. Made-up and wandering players answer at once, as a willing partner would: they accept a confession and a
// proposal and agree to a divorce.
#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/cfg/MarryData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_309.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/Friends.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/marry/Bonds.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"
#include "engine/base/Strings.h"

namespace devserver {
namespace {

constexpr uint8_t kSingle = Bond::kSingle;
constexpr uint8_t kLovers = Bond::kLovers;
constexpr uint8_t kMarried = Bond::kMarried;
constexpr int kGold = 1;
constexpr int kBoundGold = 2;
constexpr uint8_t kYes = 1;
/// How long after the wedding a consulted divorce may be asked.
constexpr uint32_t kDivorceWait = 60;
constexpr int64_t kVeteranRings = 3;

/// Who the other party is: a role of this server, in play or not, a wandering player or a made-up player.
struct Party {
    Role* role = nullptr;
    Session* session = nullptr;
    const MadeUpPlayer* madeUp = nullptr;

    Int64 rid() const { return role ? role->id : madeUp->rid; }
    std::string name() const { return role ? role->name : madeUp->name; }
    uint8_t sex() const { return role ? role->sex : madeUp->sex; }
    uint16_t icon() const { return role ? static_cast<uint16_t>(role->icon) : uint16_t{0}; }
    bool online() const { return session || (madeUp && madeUp->online); }
    /// Made-up and wandering players have no client to answer with: the server answers for them at once.
    bool answersAtOnce() const { return madeUp || (role && isWanderer(role->id)); }
};

class MarryFeature final : public GameFeature {
    void init() override {
        handle(&MarryFeature::onOverview);
        handle(&MarryFeature::onConfess);
        handle(&MarryFeature::onConfessionAnswer);
        handle(&MarryFeature::onBreakUp);
        handle(&MarryFeature::onPropose);
        handle(&MarryFeature::onProposalAnswer);
        handle(&MarryFeature::onDivorce);
        handle(&MarryFeature::onDivorceAnswer);
        // Whoever sees the role sees its marriage line: the bond and the partner's name.
        server().feature<WorldFeature>().describing.connect([this](const Session& player, proto::PlayerInfo& info) {
            const Bond& bond = player.state<Bond>();
            info.marry_type = bond.type;
            info.marry_name = partnerName(player);
        });
        server().feature<RoleFeature>().describingSelf.connect([this](const Session& player, proto::U12011& info) {
            const auto key = proto::fit(config::AttrData.mapping.at("marry_name").number);
            if (std::string name = partnerName(player); !name.empty()) info.attrs_str.push_back({key, std::move(name)});
        });
        // A veteran holds rings to confess with.
        for (config::ItemAmount ring : ringOf()) {
            ring.num *= kVeteranRings;
            bag().veteranStock.push_back(ring);
        }
    }

    void onEnterPlay(Session& player) override {
        Bond& bond = player.state<Bond>();
        if (!server().options().veteran || std::exchange(bond.stocked, true)) return;
        // A veteran has someone to court: the made-up players of the other sex are its friends.
        for (const MadeUpPlayer& other : madeUpPlayers(server(), player.role().srvId)) {
            if (other.sex != player.role().sex && other.online) addFriendQuietly(player.role(), other.rid);
        }
    }

    // The bond

    void onOverview(Session& player, const proto::P30904&) { sendOverview(player); }

    void sendOverview(Session& player) {
        const Bond& bond = player.state<Bond>();
        player.send(proto::U30905{.type = bond.type,
                                  .object_id = bond.type == kSingle ? Int64{} : bond.partner,
                                  // Single since the role was made, until a bond begins or ends.
                                  .begin_time = bond.begin != 0 ? bond.begin : player.role().regTime,
                                  .intimacy = bond.intimacy,
                                  .divorce_time = bond.divorceTime});
        // The name plate's marriage line names the partner.
        static const auto nameKey = proto::fit(config::AttrData.mapping.at("marry_name").number);
        player.send(proto::U12002{{{nameKey, partnerName(player)}}});
    }

    /// The partner's name, empty while single.
    std::string partnerName(const Session& player) const {
        const Bond& bond = player.state<Bond>();
        if (bond.type == kSingle) return {};
        const std::optional<Party> partner = partyOf(player, bond.partner);
        return partner ? partner->name() : std::string();
    }

    /// Both sides take the bond; whoever is in play hears of it.
    void bind(Session& player, const Party& other, uint8_t type) {
        const uint32_t now = server().now();
        const auto take = [&](Bond& bond, Int64 partner) {
            const uint32_t intimacy = bond.type != kSingle && bond.partner == partner ? bond.intimacy : 0;
            bond = Bond{.type = type, .partner = partner, .begin = now, .intimacy = intimacy, .stocked = bond.stocked};
            if (type == kMarried) bond.divorceTime = now + kDivorceWait;
        };
        take(player.state<Bond>(), other.rid());
        if (other.role) take(other.role->state<Bond>(), player.role().id);
        tellBond(player);
        if (other.session) tellBond(*other.session);
    }

    void part(Session& player, const Party& other) {
        const auto leave = [now = server().now()](Bond& bond) { bond = Bond{.begin = now, .stocked = bond.stocked}; };
        leave(player.state<Bond>());
        if (other.role) leave(other.role->state<Bond>());
        tellBond(player);
        if (other.session) tellBond(*other.session);
    }

    void tellBond(Session& player) {
        const Bond& bond = player.state<Bond>();
        server().feature<RoleFeature>().set(player, "marry_type", bond.type);
        sendOverview(player);
        // Those who see the role already are told its marriage line, which they are otherwise sent as it comes into
        // sight.
        const Int64 rid = player.role().id;
        const WorldFeature& world = server().feature<WorldFeature>();
        const auto key = [](std::string_view label) -> uint8_t {
            return proto::fit(config::AttrData.mapping.at(std::string(label)).number);
        };
        world.tellWatchers(rid, proto::U13044{rid, {{key("marry_name"), partnerName(player)}}});
        world.tellWatchers(rid, proto::U13043{rid, {{key("marry_type"), bond.type}}});
        if (bond.type != kSingle) player.send(proto::U15115{.rid = bond.partner, .intimacy = bond.intimacy});
    }

    // Confession

    void onConfess(Session& player, const proto::P30906& request) {
        const auto& settings = config::MarryData.keyvalue;
        const auto target = partyOf(player, request.tar_id);
        if (!target || request.tar_id == player.role().id) return player.notify("找不到该玩家");
        if (!isFriendOf(player.role(), request.tar_id)) return player.notify("只能向好友表白");
        if (!target->online()) return player.notify("对方不在线");
        if (target->sex() == player.role().sex) return player.notify("只能向异性表白");
        if (player.state<Bond>().type != kSingle) return player.notify("你已有伴侣");
        if (target->role && target->role->state<Bond>().type != kSingle) return player.notify("对方已有伴侣");
        if (std::ssize(engine::toCodePoints(request.words)) > settings.confess_num.value) {
            return player.notify("表白的话太长了");
        }
        const config::Losses ring = ringOf();
        if (ring.empty() || !bag().take(player, ring)) return player.notify("表白所需的信物不足");
        player.send(proto::U30919{.type = proto::U30919::kConfessed});
        if (target->answersAtOnce()) return accept(player, *target);

        Bond& theirs = target->role->state<Bond>();
        std::erase_if(theirs.confessions, [&](const Pending& p) { return p.from == player.role().id; });
        theirs.confessions.push_back({.from = player.role().id});
        target->session->send(proto::U30907{.rid = player.role().id,
                                            .name = player.role().name,
                                            .sex = player.role().sex,
                                            .icon = proto::fit(player.role().icon),
                                            .words = request.words,
                                            .time = server().now()});
    }

    void onConfessionAnswer(Session& player, const proto::P30908& answer) {
        Bond& bond = player.state<Bond>();
        if (std::erase_if(bond.confessions, [&](const Pending& p) { return p.from == answer.from_id; }) == 0) return;
        const auto confessor = partyOf(player, answer.from_id);
        if (!confessor) return;
        if (answer.type != kYes) {
            if (confessor->session) confessor->session->notify(player.role().name + "拒绝了你的表白");
            return;
        }
        if (bond.type != kSingle) return player.notify("你已有伴侣");
        if (confessor->role && confessor->role->state<Bond>().type != kSingle) return player.notify("对方已有伴侣");
        accept(player, *confessor);
    }

    /// The two become lovers.
    void accept(Session& player, const Party& other) {
        bind(player, other, kLovers);
        player.send(proto::U30916{.rid = other.rid(), .name = other.name(), .sex = other.sex(), .icon = other.icon()});
        if (other.session) {
            other.session->send(proto::U30916{.rid = player.role().id,
                                              .name = player.role().name,
                                              .sex = player.role().sex,
                                              .icon = proto::fit(player.role().icon)});
        }
    }

    void onBreakUp(Session& player, const proto::P30909& request) {
        const Bond& bond = player.state<Bond>();
        if (bond.type != kLovers || bond.partner != request.tar_id) return player.notify("对方不是你的恋人");
        const auto cost = priceOf(config::MarryData.keyvalue.remove_lover_cost.value, request.type);
        if (!cost) return;
        const auto lover = partyOf(player, request.tar_id);
        if (!bag().take(player, *cost)) return player.notify("元宝不足");
        if (lover) {
            part(player, *lover);
        } else {
            player.state<Bond>() = Bond{.stocked = bond.stocked};
            tellBond(player);
        }
    }

    // Proposal

    void onPropose(Session& player, const proto::P30910& request) {
        const Bond& bond = player.state<Bond>();
        if (bond.type != kLovers || bond.partner != request.tar_id) return player.notify("只能向恋人求婚");
        const auto* grade = config::MarryData.weddingdinner.find(request.type);
        if (!grade || grade->loss.empty() || (request.cost_type != 1 && request.cost_type != 2)) return;
        if (server().feature<RoleFeature>().get(player, "role_lev") <
            config::MarryData.keyvalue.marry_lev_limit.value) {
            return player.notify("等级不足，无法求婚");
        }
        const auto lover = partyOf(player, request.tar_id);
        if (!lover || !lover->online()) return player.notify("对方不在线");
        const config::Losses share = shareOf(*grade, request.cost_type);
        if (!bag().has(player, share)) return player.notify("元宝不足");
        if (lover->answersAtOnce()) {
            bag().take(player, share);
            return marry(player, *lover);
        }
        lover->role->state<Bond>().proposal =
            Pending{.from = player.role().id, .grade = request.type, .costType = request.cost_type};
        lover->session->send(proto::U30911{.from_id = player.role().id,
                                           .name = player.role().name,
                                           .sex = player.role().sex,
                                           .icon = proto::fit(player.role().icon),
                                           .type = request.type,
                                           .cost_type = request.cost_type,
                                           .time = server().now()});
    }

    void onProposalAnswer(Session& player, const proto::P30912& answer) {
        Bond& bond = player.state<Bond>();
        if (!bond.proposal || bond.proposal->from != answer.from_id) return;
        const Pending proposal = *std::exchange(bond.proposal, std::nullopt);
        const auto proposer = partyOf(player, answer.from_id);
        if (!proposer || !proposer->session) return player.notify("对方不在线");
        if (answer.result != kYes) return proposer->session->notify(player.role().name + "拒绝了你的求婚");
        if (bond.type != kLovers || bond.partner != answer.from_id) return;
        const auto* grade = config::MarryData.weddingdinner.find(proposal.grade);
        if (!grade || grade->loss.empty()) return;
        const config::Losses share = shareOf(*grade, proposal.costType);
        const bool halves = proposal.costType == 2;
        if (halves && !bag().has(player, share)) return player.notify("元宝不足");
        if (!bag().take(*proposer->session, share)) return proposer->session->notify("元宝不足，婚礼未能举行");
        if (halves) bag().take(player, share);
        marry(player, *proposer);
    }

    /// The two are married; each hears whom.
    void marry(Session& player, const Party& other) {
        bind(player, other, kMarried);
        player.send(proto::U30917{.rid = other.rid(), .name = other.name(), .sex = other.sex(), .icon = other.icon()});
        if (other.session) {
            other.session->send(proto::U30917{.rid = player.role().id,
                                              .name = player.role().name,
                                              .sex = player.role().sex,
                                              .icon = proto::fit(player.role().icon)});
        }
    }

    // Divorce

    void onDivorce(Session& player, const proto::P30913& request) {
        const Bond& bond = player.state<Bond>();
        if (bond.type != kMarried || bond.partner != request.from_id) return player.notify("对方不是你的伴侣");
        const auto spouse = partyOf(player, request.from_id);
        if (request.type == proto::P30913::kForced) {
            const auto cost = priceOf(config::MarryData.keyvalue.divorce_cost.value, request.bind);
            if (!cost) return;
            if (!bag().take(player, *cost)) return player.notify("元宝不足");
            return divorce(player, spouse, true);
        }
        if (request.type != proto::P30913::kConsulted) return;
        if (server().now() < bond.divorceTime) return player.notify("成婚不久，暂不能协议离婚");
        if (!spouse || !spouse->online()) return player.notify("对方不在线");
        if (spouse->answersAtOnce()) return divorce(player, spouse, false);
        spouse->role->state<Bond>().divorce = Pending{.from = player.role().id};
        spouse->session->send(proto::U30914{.from_id = player.role().id, .name = player.role().name});
    }

    void onDivorceAnswer(Session& player, const proto::P30915& answer) {
        Bond& bond = player.state<Bond>();
        if (!bond.divorce || bond.divorce->from != answer.from_id) return;
        bond.divorce.reset();
        const auto spouse = partyOf(player, answer.from_id);
        if (answer.result != kYes) {
            if (spouse && spouse->session) spouse->session->notify(player.role().name + "拒绝了离婚请求");
            return;
        }
        if (bond.type != kMarried || bond.partner != answer.from_id) return;
        divorce(player, spouse, false);
    }

    /// The divorce is done: both are single again, and both hear that it went through, and from whom when `player`
    /// forced it.
    void divorce(Session& player, const std::optional<Party>& spouse, bool forced) {
        const std::string spouseName = spouse ? spouse->name() : std::string();
        player.send(proto::U30919{.type = proto::U30919::kDivorced});
        player.notify(forced ? fmt::format("你已与{}强制离婚", spouseName)
                             : fmt::format("你与{}已协议离婚", spouseName));
        if (spouse && spouse->session) {
            spouse->session->send(proto::U30919{.type = proto::U30919::kDivorced});
            spouse->session->notify(forced ? fmt::format("{}与你强制离婚了", player.role().name)
                                           : fmt::format("你与{}已协议离婚", player.role().name));
        }
        if (spouse) return part(player, *spouse);
        player.state<Bond>() = Bond{.stocked = player.state<Bond>().stocked};
        tellBond(player);
    }

    // Helpers

    std::optional<Party> partyOf(const Session& player, Int64 rid) const {
        if (Role* role = server().findRole(rid)) return Party{.role = role, .session = server().findPlayer(rid)};
        const auto& madeUp = madeUpOf(player);
        if (const MadeUpPlayer* other = findMadeUpPlayer(madeUp, rid)) return Party{.madeUp = other};
        return std::nullopt;
    }

    const std::vector<MadeUpPlayer>& madeUpOf(const Session& player) const {
        const uint32_t home = player.role().srvId;
        auto kept = _madeUp.find(home);
        if (kept == _madeUp.end()) kept = _madeUp.emplace(home, madeUpPlayers(server(), home)).first;
        return kept->second;
    }

    static config::Losses ringOf() {
        const auto& ring = config::MarryData.keyvalue.ring.value;
        if (ring.size() < 3) return {};
        return {{.base_id = ring[0], .num = ring[2]}};
    }

    /// Option 1 of a pair of prices in gold, option 2 in bound gold; none for another option.
    static std::optional<config::Losses> priceOf(const std::vector<int>& prices, int option) {
        if (option < 1 || option > static_cast<int>(prices.size())) return std::nullopt;
        return config::Losses{
            {.base_id = option == 1 ? kGold : kBoundGold, .num = prices[static_cast<size_t>(option - 1)]}};
    }

    /// What one side pays of a wedding: the whole cost, or half of it when each pays half, in the currency that the
    /// grade's cost names and its tab shows; a grade priced in gold takes no bound gold.
    static config::Losses shareOf(const config::MarryTables::Wedding& grade, uint8_t costType) {
        config::ItemAmount cost = grade.loss.front();
        if (costType == 2) cost.num = (cost.num + 1) / 2;
        return {cost};
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }

    mutable std::map<uint32_t, std::vector<MadeUpPlayer>> _madeUp;
};

const GameFeature::Registration<MarryFeature> kMarryFeatureRegistration;

}  // namespace
}  // namespace devserver
