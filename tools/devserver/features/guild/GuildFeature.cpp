// The guild's core: the list, founding, applying and joining, invitations, leaving and expelling, posts, the notice and
// the applicant settings, the welfare, impeachment, renaming, handing over the chief's post and the way to the guild's
// own map. Every request that needs a power is checked against the sender's post (`DATA4` of `GuildData`), as a real
// server checks it; the client's buttons are only for show.
//
// With `--bots`, board fillers found a few guilds of their own, made-up players apply to the players' guilds now and
// then, and a made-up or wandering player who is invited accepts; so one client can fill a guild, and two can share
// one.
#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/cfg/GuildData.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_154.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/fight/BossFights.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "devserver/store/RoleNames.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace devserver {
namespace {

// The scene that `onEnterMap` leads to. It is also the one scene besides the normal ones from
// which that request is let through.
constexpr int kGuildMap = 1300;
// Counted in characters by `lengthOf`, not in bytes: "青云门" has a length of 3, though it takes 9
// bytes in UTF-8.
constexpr size_t kShortestName = 2, kLongestName = 5;
constexpr size_t kLongestNotice = 120;  ///< In characters.
// At this many, `apply` drops the one who has waited longest to make room for the newcomer, so the
// list stays bounded and a new application is still taken.
constexpr size_t kMostApplicants = 30;
// In seconds, as `server().now()` counts: 259200. The chief must have been away for longer than
// this, not just as long.
constexpr uint32_t kImpeachAfter = 3 * 86400;
constexpr uint32_t kRenameEvery = 60 * 3600;
// The holy types run from 1 to this number; `holyOf` asks the guild level's table for each.
constexpr uint8_t kHolyTypes = 3;
// Seconds of `tick` time between two rounds of made-up applications.
constexpr double kBotApplyEvery = 40;
constexpr uint32_t kMostSettingFc = 99'999'999;

// The requests that are answered with a `U15421`. Its `cmd` carries one of these numbers, which
// tells the client what the result belongs to.
constexpr uint16_t kCreate = 15404, kApply = 15405, kLeave = 15409, kQuickJoin = 15420;

// The order is a rule, not just a naming: a lower number is a higher post. `onExpel` and
// `onAppoint` compare these numbers, and they are the keys of `DATA4`, so inserting or reordering
// a post changes who has power over whom.
enum Job : int { Chief = 1, Deputy, Elder, Elite, Member, Baby };

/// The founders and names of the made-up guilds.
struct MadeUpGuild {
    const char* name;
    uint8_t lev;
    // The founder is counted in. The guild stays smaller if the board fillers run out first.
    uint32_t members;
    // Becomes `set_auto`, by which `apply` and `onQuickJoin` let a player in without a verdict.
    bool admitsAll;
};
constexpr MadeUpGuild kMadeUpGuilds[] = {{"青云门", 4, 14, false}, {"天音阁", 2, 9, false}, {"万剑宗", 1, 5, true}};

/// The post that a chief who gives way takes: the other's, but post 6 only for a member of sex 0.
uint8_t postInExchange(uint8_t post, const GuildMemberEntry& oldChief) {
    // An old chief of sex 1 whose heir held post 6 becomes a Member (5); with an heir of post 3 he
    // becomes an Elder (3), whatever his sex.
    return post == 6 && oldChief.sex != 0 ? 5 : post;
}

size_t lengthOf(std::string_view text) {
    return engine::toCodePoints(text).size();
}

bool isWholeUtf8(std::string_view text) {
    // Decodes the text and encodes it again: only bytes that come back unchanged pass, so a text
    // cut in the middle of a character is refused if the round trip alters it.
    return engine::toUtf8(engine::toCodePoints(text)) == text;
}

/// A notice that a player wrote: whole UTF-8 and not too long.
bool isFitNotice(std::string_view text) {
    // An empty text is fit, so a notice can be cleared.
    return isWholeUtf8(text) && lengthOf(text) <= kLongestNotice;
}

// The `madeUp` mark matters later: `onMembers` shows such a member as online without a session,
// and `onImpeach` spares such a chief. The post and the joining time are left at their defaults
// for the caller or the joining to set.
GuildMemberEntry guildFeatureEntryOf(const MadeUpPlayer& made) {
    return {.rid = made.rid, .name = made.name, .lev = made.lev, .sex = made.sex, .fc = made.fc, .madeUp = 1};
}

// The guilds themselves live in the store; this object holds only the timer of the made-up
// applications. A handler finds the sender's guild by the role's id, checks the right to act,
// takes any price, changes the guild in place and only then tells the members, so what is pushed
// is the new state.
class GuildFeature final : public GameFeature {
    void init() override {
        handle(&GuildFeature::onList);
        handle(&GuildFeature::onInfo);
        handle(&GuildFeature::onCreate);
        handle(&GuildFeature::onApply);
        handle(&GuildFeature::onQuickJoin);
        handle(&GuildFeature::onApplicants);
        handle(&GuildFeature::onVerdicts);
        handle(&GuildFeature::onLeave);
        handle(&GuildFeature::onExpel);
        handle(&GuildFeature::onAppoint);
        handle(&GuildFeature::onNotice);
        handle(&GuildFeature::onSetting);
        handle(&GuildFeature::onMembers);
        handle(&GuildFeature::onWelfare);
        handle(&GuildFeature::onHolyInfo);
        handle(&GuildFeature::onImpeach);
        handle(&GuildFeature::onRename);
        handle(&GuildFeature::onStepAside);
        handle(&GuildFeature::onEnterMap);
        handle(&GuildFeature::onInvite);
        // Whoever sees the role sees its guild line on the name plate: the guild's name and the post.
        server().feature<WorldFeature>().describing.connect([this](const Session& player, proto::PlayerInfo& info) {
            const Guild* guild = guildOf(server(), player.role().id);
            // Null both without a guild and without an entry in it, so one test below covers the
            // two and leaves the name plate's guild line untouched.
            const GuildMemberEntry* self = guild ? guild->member(player.role().id) : nullptr;
            if (!self) return;
            info.guild_name = guild->name;
            info.guild_job = self->job;
        });
        // So does the role itself, from the figure made at its entering on.
        roles().describingSelf.connect([this](const Session& player, proto::U12011& info) {
            const Guild* guild = guildOf(server(), player.role().id);
            if (!guild) return;
            // The client knows the text by its attribute number, which the table gives for the
            // name "guild_name".
            const auto key = proto::fit(config::AttrData.mapping.at("guild_name").number);
            info.attrs_str.push_back({key, guild->name});
        });
    }

    void onEnterPlay(Session& player) override {
        // The store's guilds decide membership, and the role's own "guild_id" is only brought into
        // line with them. A player who was expelled while away thus gets 0 here.
        Guild* guild = guildOf(server(), player.role().id);
        // A role that has played before has its attributes already; a new one is in no guild.
        if (roles().get(player, "role_lev") > 0)
            roles().setQuietly(player, "guild_id", guild ? static_cast<int64_t>(guild->gid.number()) : 0);
        // Runs at each entering but founds guilds only while no made-up one exists. It comes
        // before the return for players without a guild, since they are the ones who look for a
        // guild to join.
        if (server().options().bots > 0) foundMadeUpGuilds(player.role().srvId);
        if (!guild) return;
        GuildMemberEntry& self = *guild->member(player.role().id);
        // Zero means not away; `onImpeach` does not count a chief with a zero here as absent.
        self.logout_ts = 0;
        self.name = player.role().name;
        self.lev = static_cast<uint16_t>(roles().get(player, "role_lev"));
        self.fc = roles().shownPower(player.role());
        // Sent after the name, level and power are refreshed, so the other members see the present
        // figures and not those of the last visit.
        pushMembers(server(), *guild, {self.rid});
    }

    void onLeavePlay(Session& player) override {
        Guild* guild = guildOf(server(), player.role().id);
        if (!guild) return;
        // Starts the clock that `onImpeach` reads if this player is the chief.
        guild->member(player.role().id)->logout_ts = server().now();
        // Still among the players until this returns, so the record is written as offline by hand.
        const GuildMemberEntry& self = *guild->member(player.role().id);
        // The filter leaves out the one who is going; the others get a list of just this one
        // changed record.
        sendToMembers(server(), *guild, proto::U15417{.list = {guild->recordOf(self, false)}},
                      [&](const GuildMemberEntry& entry) { return entry.rid != self.rid; });
    }

    void tick(double seconds) override {
        if (server().options().bots == 0) return;
        _sinceBotApplied += seconds;
        if (_sinceBotApplied < kBotApplyEvery) return;
        _sinceBotApplied = 0;
        // Goes by player, not by guild: a guild with two members online can gain two applicants in
        // one round, as the second pass skips the one who has just applied.
        for (Session* player : server().players()) {
            Guild* guild = guildOf(server(), player->role().id);
            if (!guild || guild->madeUp || guild->isFull()) continue;
            for (const MadeUpPlayer& made : madeUpPlayers(server(), player->role().srvId)) {
                // Passes over those who have a guild or already wait in this one, so that the
                // round brings a new face.
                if (guildOf(server(), made.rid) || guild->applicant(made.rid)) continue;
                // The usual way in: with `set_auto` on and enough power the made-up player joins
                // at once, else it waits for a verdict.
                apply(*guild, guildFeatureEntryOf(made));
                break;
            }
        }
    }

    // The list and joining ------------------------------------------------------------------------------------------

    void onList(Session& player, const proto::P15400&) {
        const std::vector<Guild*> guilds = server().store().guilds.ranked();
        proto::U15401 list;
        for (const Guild* guild : guilds) {
            // Summed in 64 bits, because the powers of many members can exceed the 32 bits of the
            // record; the sum is capped at `UINT32_MAX` when it is written below.
            int64_t power = 0;
            for (const GuildMemberEntry& member : guild->members) power += member.fc;
            // The rank is the place in the ranked order: the list is still empty when the first
            // guild is written, which gives 0 + 1 = 1. `is_apply` lets the client mark the guilds
            // where this player already waits.
            list.list.push_back(
                {.rank = static_cast<uint16_t>(list.list.size() + 1),
                 .gid = guild->gid,
                 .name = guild->name,
                 .fc = static_cast<uint32_t>(std::min<int64_t>(power, UINT32_MAX)),
                 .lev = guild->lev,
                 .num = static_cast<uint16_t>(guild->members.size()),
                 .max_num = static_cast<uint16_t>(guild->levelRow().member),
                 .is_apply = static_cast<uint8_t>(const_cast<Guild*>(guild)->applicant(player.role().id) ? 1 : 0)});
        }
        player.send(list);
    }

    void onInfo(Session& player, const proto::P15402&) {
        Guild* guild = guildOf(server(), player.role().id);
        // A player without a guild gets no answer at all here, unlike in `onMembers` or
        // `onHolyInfo`, which send an empty record.
        if (!guild) return;
        player.send(infoOf(server(), *guild));
        player.send(standingOf(server(), *guild, *guild->member(player.role().id)));
        syncGuildTitle(server(), player);
    }

    void onCreate(Session& player, const proto::P15404& request) {
        const config::GuildFoundingRow* option = config::GuildData.DATA1.find(request.type);
        if (!option) return refuse(player, kCreate, "请选择创建方式");
        if (guildOf(server(), player.role().id)) return refuse(player, kCreate, "你已经加入了宗门");
        // The name is checked before any money moves, so the common refusals need no refund.
        if (const auto fault = nameFault(request.name)) return refuse(player, kCreate, *fault);
        if (roles().get(player, "role_lev") < levelNeeded(option->cond)) return refuse(player, kCreate, "等级不足");
        // Only the first entry of the option's loss is the price. The refund below is built from
        // the same entry, so the two stay equal.
        const config::Losses price{option->loss.front()};
        if (!bag().has(player, price))
            return refuse(player, kCreate, option->loss.front().base_id == 1 ? "元宝不足" : "绑定元宝不足");

        // The founder pays first, and its file holds the charge before the guild's is written, so that no guild
        // stands unpaid; a guild that cannot be written gives the price back. Option 1 founds a guild of level 2,
        // option 2 one of level 1.
        const config::Gains refund{option->loss.front()};
        bag().take(player, price);
        // From here on each way out that founds no guild must give the price back first.
        if (!server().store().saveNow(player.role())) {
            bag().give(player, refund);
            return refuse(player, kCreate, Session::kNotSaved);
        }
        const uint8_t lev = request.type == 1 ? 2 : 1;
        // Declared outside the `try`, so that the guild can be used after it while a failure to
        // create it is caught there.
        Guild* founded = nullptr;
        try {
            founded = &server().store().guilds.create(request.name, selfEntry(player), lev, server().now());
        } catch (const std::exception& error) {
            engine::logError("cannot found the guild {}: {}", request.name, error.what());
            bag().give(player, refund);
            return refuse(player, kCreate, Session::kNotSaved);
        }
        Guild& guild = *founded;
        // An unfit notice is dropped rather than refused, as the guild already stands and is paid
        // for.
        if (isFitNotice(request.desc)) guild.desc = request.desc;
        // The founder may have applied elsewhere before. Those applications go, so that no officer
        // is left with an applicant who has a guild of their own.
        for (Guild* other : server().store().guilds.all())
            std::erase_if(other->applicants, [&](const auto& entry) { return entry.rid == player.role().id; });
        // The client opens the window on the result, and reads the new guild id from the role first.
        syncGuildId(server(), player);
        player.send(proto::U15421{.cmd = kCreate, .res = 1});
    }

    void onApply(Session& player, const proto::P15405& request) {
        Guild* guild = server().store().guilds.find(request.gid);
        if (!guild) return refuse(player, kApply, "该宗门不存在");
        if (guildOf(server(), player.role().id)) return refuse(player, kApply, "你已经加入了宗门");
        // Tested before `apply`, so nobody is put in the queue of a guild that is full at this
        // moment.
        if (guild->isFull()) return refuse(player, kApply, "该宗门人数已满");
        // Joining and waiting both count as success for the client (`res` 1); only the notice
        // tells a waiting applicant that a verdict is still to come.
        const bool joined = apply(*guild, selfEntry(player));
        if (!joined) player.notify("申请已发送，请等待审核");
        player.send(proto::U15421{.cmd = kApply, .res = 1});
    }

    void onQuickJoin(Session& player, const proto::P15420&) {
        if (guildOf(server(), player.role().id)) return refuse(player, kQuickJoin, "你已经加入了宗门");
        const uint32_t power = roles().shownPower(player.role());
        // Takes the first guild in the store's order that fits, not the highest ranked one.
        for (Guild* guild : server().store().guilds.all()) {
            if (guild->set_auto != 1 || power < guild->set_fc || guild->isFull()) continue;
            // The joining itself can still fail; the search then goes on with the next guild
            // instead of refusing the player.
            if (!joinGuild(server(), *guild, selfEntry(player))) continue;
            return player.send(proto::U15421{.cmd = kQuickJoin, .res = 1});
        }
        refuse(player, kQuickJoin, "暂无可以直接加入的宗门");
    }

    void onApplicants(Session& player, const proto::P15406&) {
        Guild* guild = guildOf(server(), player.role().id);
        const config::GuildJobRow* powers = guild ? guild->powersOf(player.role().id) : nullptr;
        // Without a guild or the power over applicants the answer is an empty list and no notice,
        // since the client asks for this by itself as it opens its screens.
        player.send(powers && powers->apply == 1 ? applicantsOf(*guild) : proto::U15407{});
    }

    void onVerdicts(Session& player, const proto::P15408& request) {
        Guild* guild = poweredGuildOf(server(), player, &config::GuildJobRow::apply);
        if (!guild) return;
        for (const proto::P15408::Verdict& verdict : request.list) {
            // No longer found if another officer has decided already or the request names the same
            // player twice; such a verdict is skipped.
            const GuildApplicantEntry* applicant = guild->applicant(verdict.rid);
            if (!applicant) continue;
            // One admitted into a full guild keeps waiting.
            if (verdict.res == 1 && guild->isFull()) {
                player.notify("宗门人数已满");
                // Ends the whole run of verdicts: this applicant and those named after it stay as
                // they are, refusals included. The list is still sent below.
                break;
            }
            // Built before the erasing, because `applicant` points into the very list that the
            // next line changes.
            GuildMemberEntry entry = entryOfApplicant(*applicant);
            std::erase_if(guild->applicants, [&](const auto& each) { return each.rid == verdict.rid; });
            if (verdict.res == 1) joinGuild(server(), *guild, std::move(entry));
        }
        pushApplicants(server(), *guild);
    }

    // Any member may invite, as no power is checked. That gives no way round the officers: the
    // invited still goes through `apply` or a verdict.
    void onInvite(Session& player, const proto::P15444& request) {
        Guild* guild = guildOf(server(), player.role().id);
        if (!guild) return player.notify("你还没有加入宗门");
        if (guild->isFull()) return player.notify("宗门人数已满");
        if (guildOf(server(), request.rid)) return player.notify("对方已经加入了宗门");
        // Held in a local, so that the entry found in it stays valid through the call below. The
        // made-up are looked for before the sessions, as they would otherwise be reported as
        // offline.
        const auto made = madeUpPlayers(server(), player.role().srvId);
        if (const MadeUpPlayer* bot = findMadeUpPlayer(made, request.rid))
            return acceptedFor(player, *guild, guildFeatureEntryOf(*bot));
        Session* invitee = server().findPlayer(request.rid);
        if (!invitee || invitee == &player) return player.notify("对方不在线");
        if (isWanderer(invitee->role().id)) return acceptedFor(player, *guild, selfEntry(*invitee));
        // The invitation names its real sender, whatever the request might claim.
        const RoleFeature& role = roles();
        // The guild keeps no record of the invitation; the message carries its id and name for the
        // invitee to act on. Level and VIP level are clamped to the width of their fields.
        invitee->send(
            proto::U15445{.rid = player.role().id,
                          .name = player.role().name,
                          .lev = static_cast<uint16_t>(std::min<int64_t>(role.get(player, "role_lev"), 65535)),
                          .sex = player.role().sex,
                          .vip = static_cast<uint8_t>(std::clamp<int64_t>(role.get(player, "vip_lev"), 0, 255)),
                          .fc = role.shownPower(player.role()),
                          .guild_id = guild->gid,
                          .guild_name = guild->name});
        player.notify("邀请已发出");
    }

    /// A made-up or wandering player accepts an invitation at once; its acceptance is an application like any other.
    void acceptedFor(Session& inviter, Guild& guild, GuildMemberEntry invitee) {
        // True means that the guild admitted the invitee at once, so there is nothing to wait for
        // and no applicant to show.
        if (apply(guild, std::move(invitee))) return;
        inviter.notify("对方已接受邀请，正等待审核");
        // The inviter asked for this one, and sees it among the applicants at once.
        const config::GuildJobRow* powers = guild.powersOf(inviter.role().id);
        if (powers && powers->apply == 1) inviter.send(applicantsOf(guild));
    }

    // Members and posts
    // -------------------------------------------------------------------------------------------------

    void onMembers(Session& player, const proto::P15415&) {
        // Sent even when it stays empty, so a player without a guild still gets an answer.
        proto::U15416 list;
        if (const Guild* guild = guildOf(server(), player.role().id)) {
            for (const GuildMemberEntry& entry : guild->members)
                list.list.push_back(guild->recordOf(entry, entry.madeUp || server().findPlayer(entry.rid)));
        }
        player.send(list);
    }

    void onLeave(Session& player, const proto::P15409&) {
        Guild* guild = guildOf(server(), player.role().id);
        if (!guild) return refuse(player, kLeave, "你还没有加入宗门");
        // A chief may go only as the last member. With others left the post has to be handed over
        // first, or the guild would stand without a chief.
        if (guild->member(player.role().id)->job == Chief && guild->members.size() > 1)
            return refuse(player, kLeave, "请先将宗主之位转让给其他成员");
        leaveGuild(server(), *guild, player.role().id);
        player.send(proto::U15421{.cmd = kLeave, .res = 1});
    }

    void onExpel(Session& player, const proto::P15410& request) {
        Guild* guild = poweredGuildOf(server(), player, &config::GuildJobRow::kick);
        if (!guild) return;
        const GuildMemberEntry* target = guild->member(request.rid);
        if (!target) return player.notify("对方不是本宗门成员");
        // Equal posts are protected too: an Elder (3) can expel posts 4 to 6, but neither another
        // Elder nor a Deputy (2). As one's own post equals itself, this also stops members from
        // expelling themselves.
        if (target->job <= guild->member(player.role().id)->job) return player.notify("不能请离职位不低于自己的成员");
        // `target` points into the member list, so it is not used after this call; the session is
        // looked up by the request's id instead.
        leaveGuild(server(), *guild, request.rid);
        if (Session* expelled = server().findPlayer(request.rid)) expelled->notify("你已被请离宗门");
    }

    void onAppoint(Session& player, const proto::P15411& request) {
        Guild* guild = poweredGuildOf(server(), player, &config::GuildJobRow::appoint);
        if (!guild) return;
        const int own = guild->member(player.role().id)->job;
        GuildMemberEntry* target = guild->member(request.rid);
        if (!target || target->rid == player.role().id) return player.notify("对方不是本宗门成员");
        const int job = request.job;
        // Only posts below one's own can be given: a Deputy (2) gives 3 to 6, and nobody gives
        // post 1, which changes hands through `onStepAside` and `onImpeach` alone.
        if (job <= own || job > Baby || !config::GuildData.DATA4.find(job)) return player.notify("无权任命该职位");
        if (target->job <= own) return player.notify("不能任命职位不低于自己的成员");
        // Comes before the cap, since giving a member the post they hold would otherwise be
        // reported as a full post.
        if (target->job == job) return;
        // A post without a cap yields no value and is free for any number of members.
        if (const auto cap = guild->capOf(job); cap && guild->countOf(job) >= *cap)
            return player.notify("该职位人数已满");
        if (job == Baby && target->sex != 0) return player.notify("该职位只能由女性成员担任");
        target->job = static_cast<uint8_t>(job);
        // The appointed hears of its new powers before the member list changes, which its pages redraw by.
        if (Session* appointed = server().findPlayer(target->rid)) {
            appointed->send(standingOf(server(), *guild, *target));
            syncGuildTitle(server(), *appointed);
        }
        pushMembers(server(), *guild, {target->rid});
        // The guild's officers are part of what its members know of it: the guild's targets count its elders again.
        pushInfo(server(), *guild);
    }

    void onStepAside(Session& player, const proto::P15442& request) {
        Guild* guild = guildOf(server(), player.role().id);
        GuildMemberEntry* self = guild ? guild->member(player.role().id) : nullptr;
        if (!self || self->job != Chief) return player.notify("只有宗主才能转让宗主之位");
        GuildMemberEntry* heir = guild->member(request.rid);
        // Both pointers lead into the same member list, so comparing them is enough to refuse
        // oneself as heir.
        if (!heir || heir == self) return player.notify("对方不是本宗门成员");
        // The old chief takes the heir's post, so that no post goes past its cap.
        self->job = postInExchange(heir->job, *self);
        heir->job = Chief;
        // The chief is recorded twice, as a post and as this id, and both must change together:
        // `onImpeach` finds the chief by the id, `onLeave` and `onStepAside` by the post.
        guild->chief_id = heir->rid;
        handedOver(*guild, *self, *heir);
    }

    void onImpeach(Session& player, const proto::P15440&) {
        Guild* guild = guildOf(server(), player.role().id);
        GuildMemberEntry* self = guild ? guild->member(player.role().id) : nullptr;
        if (!self) return player.notify("你还没有加入宗门");
        if (self->job == Chief) return player.notify("你已是宗主");
        GuildMemberEntry* chief = guild->member(guild->chief_id);
        // The chief must be a real player, have no session, have a recorded leaving and be away
        // for more than three days. One who left at second 1000 can be impeached from second
        // 260201 on.
        const bool away = chief && !chief->madeUp && !server().findPlayer(chief->rid) && chief->logout_ts != 0 &&
                          server().now() - chief->logout_ts > kImpeachAfter;
        if (!away) return player.notify("宗主离线未满三天，不能弹劾");
        const config::Losses price{{.base_id = 1, .bind = 1, .num = config::GuildData.DATA5.impeach_cost.value}};
        // The last test, so a member pays only for an impeachment that goes through.
        if (!bag().take(player, price)) return player.notify("元宝不足");
        // The same order as in `onStepAside`: the impeacher's old post is read before it is
        // overwritten.
        chief->job = postInExchange(self->job, *chief);
        self->job = Chief;
        guild->chief_id = self->rid;
        handedOver(*guild, *chief, *self);
    }

    // The guild -------------------------------------------------------------------------------------------------------

    void onNotice(Session& player, const proto::P15413& request) {
        Guild* guild = poweredGuildOf(server(), player, &config::GuildJobRow::desc);
        if (!guild) return;
        // The same test as at the founding, but here the sender is told and the old notice stays.
        if (!isFitNotice(request.desc)) return player.notify("公告最多120个字");
        guild->desc = request.desc;
        pushInfo(server(), *guild);
    }

    void onSetting(Session& player, const proto::P15414& request) {
        Guild* guild = poweredGuildOf(server(), player, &config::GuildJobRow::set);
        if (!guild) return;
        // Whatever else a client sends counts as off. While it is off, the power set below admits
        // nobody by itself.
        guild->set_auto = request.set_auto == 1 ? 1 : 0;
        guild->set_fc = std::min(request.set_fc, kMostSettingFc);
        pushInfo(server(), *guild);
    }

    void onRename(Session& player, const proto::P15441& request) {
        Guild* guild = poweredGuildOf(server(), player, &config::GuildJobRow::alter_name);
        if (!guild) return;
        // Zero stands for a guild not renamed yet. After a renaming the next is refused for 216000
        // seconds and allowed from exactly then on.
        if (guild->renamed != 0 && server().now() - guild->renamed < kRenameEvery)
            return player.notify("宗门60小时内只能改名一次");
        // The guild's present name counts as taken too, so renaming it to the same name is refused
        // before anything is paid.
        if (const auto fault = nameFault(request.name)) return player.notify(*fault);
        const config::Losses price{{.base_id = 1, .bind = 1, .num = config::GuildData.DATA5.alter_cost.value}};
        if (!bag().take(player, price)) return player.notify("元宝不足");
        guild->name = request.name;
        guild->renamed = server().now();
        pushInfo(server(), *guild);
        // The members' titles carry the guild's name, so each one online gets theirs anew.
        for (Session* member : onlineMembers(server(), *guild)) syncGuildTitle(server(), *member);
        player.notify("改名成功");
    }

    void onWelfare(Session& player, const proto::P15418&) {
        Guild* guild = guildOf(server(), player.role().id);
        if (!guild) return player.notify("你还没有加入宗门");
        GuildMemberEntry& self = *guild->member(player.role().id);
        if (self.welfareDay == server().today()) return player.notify("今日福利已领取");
        // Marked before the goods are given, and kept in the member's entry, so a second request
        // on the same day stops at the test above.
        self.welfareDay = server().today();
        // The first gift grows with the guild's level: level 4 gives 100 * 4 = 400 of item 2. The
        // 20 of item 9 are the same for every guild.
        bag().give(player, {{.base_id = 2, .bind = 1, .num = 100 * int64_t{guild->lev}}, {.base_id = 9, .num = 20}});
        player.send(standingOf(server(), *guild, self));
    }

    void onHolyInfo(Session& player, const proto::P15423&) {
        Guild* guild = guildOf(server(), player.role().id);
        if (!guild) return player.send(proto::U15424{});
        player.send(holyOf(*guild, *guild->member(player.role().id)));
    }

    void onEnterMap(Session& player, const proto::P15443&) {
        if (!guildOf(server(), player.role().id)) return player.notify("你还没有加入宗门");
        const int here = server().feature<WorldFeature>().landOf(player).id();
        const auto* scene = config::MapData.scene.find(here);
        // One who is already in the guild's map passes whatever its type; from elsewhere only a
        // normal scene will do, and a scene that the table does not know is refused.
        if (here != kGuildMap && (!scene || scene->type != config::SceneType::NORMAL))
            return player.notify("当前场景无法前往宗门驻地");
        server().feature<BossFights>().enter(player, kGuildMap, config::MapData.scene.at(kGuildMap).revive);
    }

    // Helpers ---------------------------------------------------------------------------------------------------------

    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }

    // The failing half of the result that the handlers send with `res` 1 on success: the notice is
    // for the player, the `U15421` lets the client end its waiting for `cmd`.
    void refuse(Session& player, uint16_t cmd, std::string_view why) {
        player.notify(why);
        player.send(proto::U15421{.cmd = cmd, .res = 0});
    }

    // Yields the reason to show, or nothing for a good name. The form is tested before the search
    // for a guild of the same name; `onCreate` and `onRename` share these rules.
    std::optional<std::string_view> nameFault(const std::string& name) {
        const size_t length = lengthOf(name);
        if (!hasOnlyNameCharacters(name) || length < kShortestName || length > kLongestName)
            return "宗门名称须为2到5个字";
        if (server().store().guilds.findByName(name)) return "该宗门名称已被使用";
        return std::nullopt;
    }

    // The player's figures as they are now. The post and the joining time stay at their defaults,
    // and `madeUp` too, which marks a real player.
    GuildMemberEntry selfEntry(Session& player) {
        return {.rid = player.role().id,
                .name = player.role().name,
                .lev = static_cast<uint16_t>(std::min<int64_t>(roles().get(player, "role_lev"), 65535)),
                .sex = player.role().sex,
                .fc = roles().shownPower(player.role())};
    }

    GuildMemberEntry entryOfApplicant(const GuildApplicantEntry& applicant) {
        // One who is online joins with present figures; the application may be old and its level
        // and power outdated.
        if (Session* online = server().findPlayer(applicant.rid)) return selfEntry(*online);
        Role* role = server().store().roles.find(applicant.rid);
        // One who is away joins with the figures of the application. It holds no sex, which the
        // stored role or the made-up player must supply below.
        GuildMemberEntry entry{.rid = applicant.rid, .name = applicant.name, .lev = applicant.lev, .fc = applicant.fc};
        if (role) {
            entry.sex = role->sex;
        } else {
            // An applicant without a stored role is taken for a made-up one, and is marked so for
            // the tests that rely on it.
            entry.madeUp = 1;
            // The made-up players are listed by server id, which the application does not hold, so
            // the ids of those online are tried. Without a match the sex stays at its default.
            for (Session* player : server().players()) {
                const auto made = madeUpPlayers(server(), player->role().srvId);
                if (const MadeUpPlayer* bot = findMadeUpPlayer(made, applicant.rid)) entry.sex = bot->sex;
            }
        }
        return entry;
    }

    /// Joins at once where the guild admits such an applicant, else waits among its applicants; true once joined.
    /// The officers are not told: they ask for the applicants as they open the game's main screen or the members
    /// tab, and a list sent unasked rebuilds an officer's open members tab, taking its menu away under the finger.
    bool apply(Guild& guild, GuildMemberEntry entry) {
        // The entry is passed on without being moved from, because a joining that fails falls
        // through to the queue, which still needs its name and figures.
        if (guild.set_auto == 1 && entry.fc >= guild.set_fc && joinGuild(server(), guild, entry)) return true;
        // Applying again changes nothing: the first application keeps its place and its figures.
        if (!guild.applicant(entry.rid)) {
            // The list is in order of arrival, so the first is the oldest. At 30 it falls to 29
            // and the new one makes it 30 again.
            if (guild.applicants.size() >= kMostApplicants) guild.applicants.erase(guild.applicants.begin());
            guild.applicants.push_back({.rid = entry.rid, .name = entry.name, .lev = entry.lev, .fc = entry.fc});
        }
        return false;
    }

    // The common end of stepping aside and impeaching. The caller has already changed both posts
    // and `chief_id`; this only tells the members.
    void handedOver(const Guild& guild, const GuildMemberEntry& from, const GuildMemberEntry& to) {
        // The standings first, as for an appointment.
        pushInfo(server(), guild);
        pushMembers(server(), guild, {from.rid, to.rid});
        // Either may be away: an impeached chief has no session by the very condition of the
        // impeachment.
        for (const Int64 rid : {from.rid, to.rid}) {
            if (Session* player = server().findPlayer(rid)) syncGuildTitle(server(), *player);
        }
    }

    proto::U15424 holyOf(const Guild& guild, const GuildMemberEntry& member) {
        proto::U15424 holy;
        // The types and their limits depend on the guild's level; a level without rows gives an
        // empty list.
        const auto* rows = config::GuildData.DATA7.find(guild.lev);
        for (uint8_t type = 1; type <= kHolyTypes; ++type) {
            const config::GuildHolyRow* row = rows ? rows->find(type) : nullptr;
            if (!row) continue;
            // A member has an entry only for some types; a missing one is shown with value 0 and
            // nothing to confirm, but still with its limit.
            const auto held = std::ranges::find(member.holy, type, &HolyValue::type);
            const auto* attr = config::AttrData.mapping.find(row->label);
            holy.list.push_back({.type = type,
                                 .key = static_cast<uint8_t>(attr ? attr->number : 0),
                                 .value = held == member.holy.end() ? 0 : held->value,
                                 .max = static_cast<uint32_t>(row->max),
                                 .confirm = held == member.holy.end() ? 0 : held->confirm});
        }
        return holy;
    }

    /// The board fillers' guilds, once for the server.
    void foundMadeUpGuilds(uint32_t srvId) {
        Guilds& guilds = server().store().guilds;
        if (std::ranges::any_of(guilds.all(), [](const Guild* guild) { return guild->madeUp != 0; })) return;
        // Counts on across all the guilds, so no board filler is in two of them. With enough
        // fillers the first guild takes 0 to 13, the second 14 to 22 and the third 23 to 27.
        uint32_t filler = 0;
        for (const MadeUpGuild& made : kMadeUpGuilds) {
            // A player's guild may bear the name already. The made-up one is then left out, and
            // its fillers go to the next.
            if (guilds.findByName(made.name)) continue;
            Guild& guild =
                guilds.create(made.name, guildFeatureEntryOf(boardFiller(srvId, filler++)), made.lev, server().now());
            guild.madeUp = 1;
            guild.set_auto = made.admitsAll ? 1 : 0;
            guild.desc = "欢迎各位道友加入本宗门！";
            guild.exp += made.lev * 700;
            // Starts at 1 because the founder is the first member: a guild of 5 gains 4 here.
            for (uint32_t count = 1; count < made.members && filler < kBoardFillers; ++count) {
                GuildMemberEntry entry = guildFeatureEntryOf(boardFiller(srvId, filler++));
                // In a guild of 5 the counts 1 to 4 give a Deputy, two Elders and a Member.
                entry.job = count == 1 ? Deputy : count <= 3 ? Elder : Member;
                entry.joined = server().now();
                // Falls with the count, so higher posts show more: in the guild of 14 from 1300
                // for the Deputy down to 100 for the last.
                entry.total_fund = 100 * (made.members - count);
                // Put into the list directly and not through `joinGuild`, which is why the post
                // and the joining time are set by hand above.
                guild.members.push_back(std::move(entry));
            }
        }
    }

    double _sinceBotApplied = 0;
};

const GameFeature::Registration<GuildFeature> kGuildFeatureRegistration;

}  // namespace
}  // namespace devserver
