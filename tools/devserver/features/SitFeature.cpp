// Meditation and double cultivation. A seated role gains experience in steps, twice as much beside a partner. Two
// roles start together by walking up to each other, or, in the peach garden, by an invitation that the other accepts.
// The wandering players of `--bots` sit down with anyone who walks up to them and accept every invitation.
#include <map>
#include <set>

#include "data/cfg/AttrData.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

/// How near the two must stand, in map pixels, to sit down together.
constexpr float kReach = 300;
/// How far the nearby list looks.
constexpr float kSight = 1200;
constexpr double kStepSeconds = 10;
constexpr int64_t kExpPerLevel = 20;
constexpr int64_t kDoubleFactor = 2;

class SitFeature final : public GameFeature {
    void init() override {
        handle(&SitFeature::onToggle);
        handle(&SitFeature::onDouble);
        handle(&SitFeature::onNearby);
        handle(&SitFeature::onInvite);
        handle(&SitFeature::onAnswer);
        // Walking away gets the role up; a client walks a seated figure and seats it again on arrival while the
        // server still says it sits.
        world().walked.connect([this](Session& player, const proto::P13010&) {
            if (isSeated(player)) standUp(player);
        });
    }

    void onToggle(Session& player, const proto::P12027&) {
        if (isSeated(player)) return standUp(player);
        if (roles().get(player, "hp") == 0) return player.notify("死亡状态无法打坐");
        sitDown(player);
    }

    void onDouble(Session& player, const proto::P12028& request) {
        Session* other = server().findPlayer(request.id);
        if (!other || other == &player || !areNear(player, *other, kReach)) return player.notify("对方不在附近");
        if (hasPartner(player)) return player.notify("你正在双修中");
        if (hasPartner(*other)) return player.notify("对方正在与他人双修");
        // A real player agrees by sitting down first; a wandering one sits down for anybody.
        if (!isSeated(*other) && !isWanderer(other->role().id)) return player.notify("对方未在打坐");
        pair(player, *other);
    }

    void onNearby(Session& player, const proto::P12029&) {
        proto::U12030 list;
        for (Session* other : server().players()) {
            if (other == &player || hasPartner(*other) || !areNear(player, *other, kSight)) continue;
            list.list.push_back(describe(*other));
        }
        player.send(list);
    }

    void onInvite(Session& player, const proto::P12036& request) {
        if (!isInPeachGarden(player)) return player.notify("只有在蟠桃园中才能邀请双修");
        Session* other = server().findPlayer(request.rid);
        if (!other || other == &player || !areNear(player, *other, kSight)) return player.notify("对方不在附近");
        if (hasPartner(player) || hasPartner(*other)) return player.notify("对方正在与他人双修");
        if (isWanderer(other->role().id)) return player.send(proto::U12039{.rid = other->role().id});
        _invitations[other->role().id.number()].insert(player.role().id.number());
        proto::U12037 invitation{.rid = player.role().id};
        const proto::SitPartner me = describe(player);
        invitation.name = me.name;
        invitation.lev = me.lev;
        invitation.sex = me.sex;
        invitation.vip = me.vip;
        invitation.icon_id = me.icon_id;
        other->send(invitation);
    }

    void onAnswer(Session& player, const proto::P12038& answer) {
        if (_invitations[player.role().id.number()].erase(answer.rid.number()) == 0)
            return player.notify("双修邀请已失效");
        if (answer.res != 1) return;
        Session* inviter = server().findPlayer(answer.rid);
        if (!inviter || !areNear(player, *inviter, kSight)) return player.notify("对方不在附近");
        // The inviter walks over, and sits down beside the one who accepted.
        inviter->send(proto::U12039{.rid = player.role().id});
    }

    void onLeavePlay(Session& player) override {
        if (isSeated(player)) standUp(player);
        _invitations.erase(player.role().id.number());
    }

    void tick(double seconds) override {
        if ((_untilStep -= seconds) > 0) return;
        _untilStep = kStepSeconds;
        for (Session* player : server().players()) {
            if (!isSeated(*player) || isWanderer(player->role().id)) continue;
            const int64_t exp =
                roles().get(*player, "role_lev") * kExpPerLevel * (hasPartner(*player) ? kDoubleFactor : 1);
            roles().gainExp(*player, exp);
            player->send(proto::U12031{.exp = exp});
        }
    }

    void sitDown(Session& player) {
        roles().set(player, "sit", 1);
        player.send(proto::U12033{.ts = server().now()});
    }

    /// Getting up ends the pair, and the partner gets up too: a client stands its figure up when the partner's id
    /// goes, so a partner kept seated here would stand there while still being paid for sitting.
    void standUp(Session& player) {
        if (Session* partner = partnerOf(player)) {
            setPartner(*partner, {});
            roles().set(*partner, "sit", 0);
        }
        setPartner(player, {});
        roles().set(player, "sit", 0);
    }

    void pair(Session& one, Session& other) {
        for (Session* each : {&one, &other}) {
            if (!isSeated(*each)) sitDown(*each);
        }
        setPartner(one, other.role().id);
        setPartner(other, one.role().id);
    }

    void setPartner(Session& player, Int64 partner) {
        roles().setQuietly(player, "sit_id", static_cast<int64_t>(partner.number()));
        const proto::Attr64 id{.key = proto::fit(config::AttrData.mapping.at("sit_id").number), .val = partner};
        player.send(proto::U12003{{id}});
        world().tellWatchers(player.role().id, proto::U13045{player.role().id, {id}});
    }

    proto::SitPartner describe(const Session& player) const {
        return {.rid = player.role().id,
                .name = player.role().name,
                .lev = proto::fit(roles().get(player, "role_lev")),
                .sex = player.role().sex,
                .vip = proto::fit(roles().get(player, "vip_lev")),
                .icon_id = proto::fit(roles().get(player, "icon"))};
    }

    bool isInPeachGarden(const Session& player) const {
        const auto* map = config::MapData.scene.find(static_cast<int>(roles().get(player, "map_base_id")));
        return map && map->type == config::SceneType::PANTAO;
    }

    Session* partnerOf(const Session& player) const {
        const uint64_t id = static_cast<uint64_t>(roles().get(player, "sit_id"));
        return id == 0 ? nullptr : server().findPlayer(Int64::of(id));
    }

    bool areNear(const Session& one, const Session& other, float reach) const {
        return world().isInScene(one) && world().isInScene(other) &&
               roles().get(one, "map_base_id") == roles().get(other, "map_base_id") &&
               world().positionOf(one).distance(world().positionOf(other)) <= reach;
    }

    bool isSeated(const Session& player) const { return roles().get(player, "sit") != 0; }
    bool hasPartner(const Session& player) const { return roles().get(player, "sit_id") != 0; }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }

    std::map<uint64_t, std::set<uint64_t>> _invitations;  ///< By the invited player's role id: the inviters'.
    double _untilStep = kStepSeconds;
};

const GameFeature::Registration<SitFeature> kRegistration;

}  // namespace
}  // namespace devserver
