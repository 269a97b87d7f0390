// The guild's hall: donations to the guild, practice, and the tries at the holy attributes that members raise with
// their own contribution (the guild feature tells the attributes).
//
// A donation pays its price for each piece and brings, for each piece, the contribution of its first gain to the donor
// and the fund of its second to the guild, whose experience grows by the same amount.
#include "data/cfg/GuildData.h"
#include "data/proto/proto_154.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr std::string_view kContribution = "assets_guild";
constexpr int kFirstToken = 4000201, kSecondToken = 4000202;
/// The most pieces of one donation: more than anyone holds, and far below what the counts can carry.
constexpr int64_t kMostPieces = 1'000'000;

/// How many times the ordinary practice's experience a practice brings, by chance in hundredths.
struct PracticeLuck {
    int multiple;
    int chance;
};
constexpr std::array kPracticeLuck{PracticeLuck{10, 1}, PracticeLuck{5, 4}, PracticeLuck{3, 10}, PracticeLuck{2, 15}};

uint32_t addCapped(uint32_t held, int64_t added) {
    return static_cast<uint32_t>(std::clamp<int64_t>(int64_t{held} + added, 0, UINT32_MAX));
}

const config::GuildPracticeLevel* practiceLevel(int step, int lev) {
    const auto* levels = config::GuildData.DATA6.find(step);
    return levels ? levels->find(lev) : nullptr;
}

/// The level that the member's practice reaches next; none at the end of the table.
std::optional<std::pair<int, int>> nextPractice(const GuildMemberEntry& member) {
    const auto* levels = config::GuildData.DATA6.find(member.p_step);
    if (!levels) return {};
    if (practiceLevel(member.p_step, member.p_lev + 1)) return std::pair{int{member.p_step}, member.p_lev + 1};
    if (practiceLevel(member.p_step + 1, 1)) return std::pair{member.p_step + 1, 1};
    return {};
}

const config::GuildHolyRow* holyRow(const Guild& guild, int kind) {
    const auto* level = config::GuildData.DATA7.find(guild.lev);
    return level ? level->find(kind) : nullptr;
}

HolyValue& holyOf(GuildMemberEntry& member, int kind) {
    const auto held = std::ranges::find(member.holy, kind, &HolyValue::type);
    if (held != member.holy.end()) return *held;
    return member.holy.emplace_back(HolyValue{.type = static_cast<uint8_t>(kind)});
}

class GuildHallFeature final : public GameFeature {
    void init() override {
        handle(&GuildHallFeature::onDonate);
        handle(&GuildHallFeature::onPracticeInfo);
        handle(&GuildHallFeature::onPractise);
        handle(&GuildHallFeature::onHolyTry);
        // A seasoned role brings what the hall spends, bound, as the pages count the bound copies.
        const int practiceItem = config::GuildData.DATA5.item.value;
        bag().veteranStock.insert(bag().veteranStock.end(), {{.base_id = practiceItem, .bind = 1, .num = 30},
                                                             {.base_id = kFirstToken, .bind = 1, .num = 20},
                                                             {.base_id = kSecondToken, .bind = 1, .num = 5}});
    }

    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }

    /// The player's guild and membership, or a refusal told to the player.
    std::pair<Guild*, GuildMemberEntry*> membership(Session& player) const {
        Guild* guild = guildOf(server(), player.role().id);
        GuildMemberEntry* member = guild ? guild->member(player.role().id) : nullptr;
        if (!member) player.notify("你还没有加入宗门");
        return {member ? guild : nullptr, member};
    }

    void onDonate(Session& player, const proto::P15412& request) {
        const auto [guild, member] = membership(player);
        if (!member) return;
        const config::GuildDonationRow* row = config::GuildData.DATA3.find(request.type);
        if (!row || row->loss.empty() || std::cmp_less(request.value, std::max(row->unit, 1)) ||
            request.value > kMostPieces) {
            return player.notify("捐献数量不对");
        }
        config::Losses price = row->loss;
        for (config::ItemAmount& loss : price) loss.num *= request.value;
        const Belongings before = player.state<Belongings>();
        if (!bag().take(player, price)) return player.notify(request.type == 1 ? "元宝不足" : "建设令不足");
        // The donor's file holds the price before the guild's file the donation.
        if (!server().store().saveNow(player.role())) {
            bag().giveBack(player, before, price);
            return player.notify(Session::kNotSaved);
        }

        const int64_t contribution = row->gain.empty() ? 0 : row->gain[0].num * request.value;
        const int64_t fund = row->gain.size() < 2 ? 0 : row->gain[1].num * request.value;
        roles().add(player, kContribution, contribution);
        member->total_fund = addCapped(member->total_fund, contribution);
        guild->fund = addCapped(guild->fund, fund);
        guild->gainExp(static_cast<uint32_t>(std::min<int64_t>(fund, UINT32_MAX)));
        player.notify("捐献成功");
        pushInfo(server(), *guild);
        pushMembers(server(), *guild, {member->rid});
    }

    static proto::U15429 practiceState(const GuildMemberEntry& member) {
        return {.p_step = member.p_step, .p_exp = member.p_exp, .p_lev = member.p_lev};
    }

    void onPracticeInfo(Session& player, const proto::P15428&) {
        if (const auto [guild, member] = membership(player); member) player.send(practiceState(*member));
    }

    void onPractise(Session& player, const proto::P15425&) {
        const auto [guild, member] = membership(player);
        if (!member) return;
        if (!nextPractice(*member)) return player.notify("修炼已经圆满");
        const config::Losses pill{{.base_id = config::GuildData.DATA5.item.value, .num = 1}};
        const Belongings before = player.state<Belongings>();
        if (!bag().take(player, pill)) return player.notify("修炼丹不足");
        // The member's file holds the pill spent before the guild's file the practice.
        if (!server().store().saveNow(player.role())) {
            bag().giveBack(player, before, pill);
            return player.notify(Session::kNotSaved);
        }

        int multiple = 1;
        for (int chance = GameServer::roll(1, 100); const PracticeLuck& luck : kPracticeLuck) {
            if ((chance -= luck.chance) <= 0) {
                multiple = luck.multiple;
                break;
            }
        }
        member->p_exp = addCapped(member->p_exp, config::GuildData.DATA5.add.value * multiple);
        // Each level reached takes its experience, and the rest goes on toward the next.
        while (const auto next = nextPractice(*member)) {
            const int64_t needed = practiceLevel(next->first, next->second)->exp;
            if (member->p_exp < needed) break;
            member->p_exp = addCapped(member->p_exp, -needed);
            member->p_step = static_cast<uint16_t>(next->first);
            member->p_lev = static_cast<uint16_t>(next->second);
        }
        player.send(practiceState(*member));
    }

    void onHolyTry(Session& player, const proto::P15426& request) {
        const auto [guild, member] = membership(player);
        if (!member) return;
        const config::GuildHolyRow* row = holyRow(*guild, request.type);
        if (!row || request.act != 1) return player.notify("没有这种圣物");
        HolyValue& held = holyOf(*member, request.type);
        if (held.value >= row->max) return player.notify("已达当前上限");
        const int64_t cost = config::GuildData.DATA5.holy_one.value;
        if (roles().get(player, kContribution) < cost) return player.notify("宗门贡献不足");

        roles().add(player, kContribution, -cost);
        // A try brings between a hundredth and a thirtieth of the maximum, and never passes it.
        const int64_t low = std::max<int64_t>(row->max / 100, 1);
        const int64_t high = std::max<int64_t>(row->max / 30, low);
        const int64_t gain =
            std::min<int64_t>(GameServer::roll(static_cast<int>(low), static_cast<int>(high)), row->max - held.value);
        held.value = addCapped(held.value, gain);
        player.send(proto::U15427{.act = request.act, .type = request.type, .value = static_cast<int32_t>(gain)});
    }
};

const GameFeature::Registration<GuildHallFeature> kGuildHallFeatureRegistration;

}  // namespace
}  // namespace devserver
