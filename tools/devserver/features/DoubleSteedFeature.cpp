// Riding two on one mount: invitations, seating both riders, and getting off. The wandering players of `--bots` accept
// every invitation at once, and now and then one that comes near a player riding alone on a field map invites it
// along, one invitation at a time.
#include <optional>
#include <set>

#include "data/cfg/AttrData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/MountData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

enum Seat : uint8_t { kAlone = 0, kDriver = 1, kPassenger = 2 };

/// How near the two must stand, in map pixels, for an invitation and for getting on.
constexpr float kReach = 600;
/// How near a wandering player must come to invite.
constexpr float kBotSight = 1000;
/// Seconds before the first invitation of the wandering players to a player, and from the end of one to the next.
constexpr double kBotFirstInvite = 30;
constexpr double kBotInvitePeriod = 120;
/// The look that a wandering player rides when it invites: one that carries two.
constexpr int kBotMount = 2020;

struct Invitations {
    std::set<uint64_t> from;  ///< The inviters' role ids.
    double botQuietFor = kBotFirstInvite;
    std::optional<uint64_t> fromBot;  ///< The wandering player's invitation that waits.

    /// Its answer ends it, and so does anything that makes it of no use (`endBotInvitation`).
    bool waitsForBot() const { return fromBot && from.contains(*fromBot); }
};

class DoubleSteedFeature final : public GameFeature {
    void init() override {
        handle(&DoubleSteedFeature::onInvite);
        handle(&DoubleSteedFeature::onGetOff);
        handle(&DoubleSteedFeature::onAnswer);
        world().changingScene.connect([this](Session& player, int mapId) { onChangingScene(player, mapId); });
        world().walked.connect([this](Session& player, const proto::P13010& walk) { carryPassenger(player, walk); });
    }

    /// The passenger's client moves its own figure only when told to, and it tells nobody where it is: it goes
    /// where the driver goes.
    void carryPassenger(Session& driver, const proto::P13010& walk) {
        if (seatOf(driver) != kDriver || walk.steps.empty()) return;
        Session* passenger = partnerOf(driver);
        if (!passenger || !world().isInScene(*passenger)) return;
        passenger->send(proto::U13052{.move_type = walk.move_type, .steps = walk.steps});
        const engine::Vec2 end = toPoint(walk.steps.back());
        if (world().landOf(*passenger).isWalkable(end)) world().place(*passenger, end);
    }

    /// A rider taken to another map than its partner's (a dungeon, a boss scene) rides alone from then on, both told
    /// before the new map loads: the partner does not come along, and a client still seated would stand frozen there.
    void onChangingScene(Session& player, int mapId) {
        endBotInvitation(invitationsOf(player));
        if (seatOf(player) == kAlone) return;
        const Session* partner = partnerOf(player);
        if (partner && roles().get(*partner, "map_base_id") == mapId) return;
        onGetOff(player, {});
    }

    void onInvite(Session& player, const proto::P12054& request) {
        if (seatOf(player) != kAlone) return player.notify("你正在与他人同骑");
        if (!carriesTwo(player)) return player.notify("当前坐骑不能同骑");
        // Only a player of the same server rides along; the wandering players' server is merged with every other.
        if (serverOf(request.rid) != player.role().srvId && !isWanderer(request.rid))
            return player.notify("不能邀请非本服玩家");
        Session* other = server().findPlayer(request.rid);
        if (!other || other == &player || !areNear(player, *other)) return player.notify("对方不在附近");
        if (seatOf(*other) != kAlone) return player.notify("对方正在与他人同骑");
        if (isWanderer(other->role().id)) return seat(player, *other);
        invitationsOf(*other).from.insert(player.role().id.number());
        other->send(inviteFrom(player));
    }

    void onAnswer(Session& player, const proto::P12057& answer) {
        // An invitation is answered once, whatever the answer.
        if (invitationsOf(player).from.erase(answer.rid.number()) == 0) return player.notify("同骑邀请已失效");
        if (answer.res != 1) return;
        Session* driver = server().findPlayer(answer.rid);
        if (!driver || !areNear(player, *driver)) return player.notify("对方不在附近");
        if (seatOf(*driver) != kAlone || seatOf(player) != kAlone) return player.notify("对方正在与他人同骑");
        if (!carriesTwo(*driver)) return player.notify("对方的坐骑不能同骑");
        seat(*driver, player);
    }

    void onGetOff(Session& player, const proto::P12055&) {
        if (seatOf(player) == kAlone) return;
        if (Session* partner = partnerOf(player)) setSeat(*partner, kAlone, {});
        setSeat(player, kAlone, {});
    }

    /// Its invitations are withdrawn too, so that a late acceptance is told the invitation has lapsed: the client
    /// keeps its invitations until the player answers, and may still walk to where the inviter stood.
    void onLeavePlay(Session& player) override {
        if (seatOf(player) != kAlone) onGetOff(player, {});
        const uint64_t leaver = player.role().id.number();
        _invitations.erase(leaver);
        for (auto& [invited, invitations] : _invitations) {
            invitations.from.erase(leaver);
            if (invitations.fromBot == leaver) invitations.fromBot.reset();
        }
    }

    void tick(double seconds) override {
        for (Session* player : server().players()) {
            if (isWanderer(player->role().id) || seatOf(*player) != kAlone || !world().isInScene(*player)) continue;
            Invitations& invitations = invitationsOf(*player);
            // One invitation of theirs at a time: the next is sent a while after the last has been answered or has
            // ended, never beside it, as the client lists every invitation that comes until the player looks.
            if (invitations.waitsForBot()) continue;
            if ((invitations.botQuietFor -= seconds) > 0) continue;
            invitations.botQuietFor = kBotInvitePeriod;
            if (!isFieldMap(*player)) continue;
            if (Session* bot = botNear(*player)) {
                roles().set(*bot, "skin_steed", kBotMount);
                roles().set(*bot, "status_steed", 1);
                invitations.fromBot = bot->role().id.number();
                invitations.from.insert(*invitations.fromBot);
                player->send(inviteFrom(*bot));
            }
        }
    }

    Session* botNear(const Session& player) const {
        for (Session* other : server().players()) {
            if (isWanderer(other->role().id) && seatOf(*other) == kAlone && areNear(player, *other, kBotSight))
                return other;
        }
        return nullptr;
    }

    void seat(Session& driver, Session& passenger) {
        setSeat(driver, kDriver, passenger.role().id);
        setSeat(passenger, kPassenger, driver.role().id);
        invitationsOf(passenger).from.clear();
        endBotInvitation(invitationsOf(driver));
    }

    /// A wandering player's invitation to a player who has left its map, or who rides with another, is of no more
    /// use: it lapses, and the quiet before the next begins.
    static void endBotInvitation(Invitations& invitations) {
        if (!invitations.waitsForBot()) return;
        invitations.from.erase(*std::exchange(invitations.fromBot, std::nullopt));
        invitations.botQuietFor = kBotInvitePeriod;
    }

    /// The wandering players roam the field maps; a fight's made-up players, on an activity's map, have no time for
    /// a ride.
    bool isFieldMap(const Session& player) const {
        const config::SceneRow* scene = config::MapData.scene.find(world().landOf(player).id());
        return scene && scene->type == config::SceneType::NORMAL;
    }

    /// The partner first, so that a client that sees the seat change finds whom it rides with.
    void setSeat(Session& player, Seat seat, Int64 partner) {
        roles().setQuietly(player, "ride_double_tid", static_cast<int64_t>(partner.number()));
        const proto::Attr64 tid{.key = attributeKey("ride_double_tid"), .val = partner};
        player.send(proto::U12003{{tid}});
        world().tellWatchers(player.role().id, proto::U13045{player.role().id, {tid}});
        roles().set(player, "ride_double_status", seat);
    }

    proto::U12056 inviteFrom(const Session& inviter) const {
        return {.rid = inviter.role().id,
                .name = inviter.role().name,
                .sex = inviter.role().sex,
                .icon = proto::fit(roles().get(inviter, "icon"))};
    }

    Session* partnerOf(const Session& player) const {
        return server().findPlayer(Int64::of(static_cast<uint64_t>(roles().get(player, "ride_double_tid"))));
    }

    bool carriesTwo(const Session& player) const {
        return roles().get(player, "status_steed") != 0 &&
               config::MountData.findSeats(static_cast<int>(roles().get(player, "skin_steed"))) != nullptr;
    }

    bool areNear(const Session& one, const Session& other, float reach = kReach) const {
        return world().isInScene(one) && world().isInScene(other) &&
               roles().get(one, "map_base_id") == roles().get(other, "map_base_id") &&
               world().positionOf(one).distance(world().positionOf(other)) <= reach;
    }

    static uint8_t attributeKey(std::string_view label) {
        return proto::fit(config::AttrData.mapping.at(label).number);
    }
    Seat seatOf(const Session& player) const { return static_cast<Seat>(roles().get(player, "ride_double_status")); }
    Invitations& invitationsOf(const Session& player) { return _invitations[player.role().id.number()]; }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }

    std::map<uint64_t, Invitations> _invitations;  ///< By the invited player's role id.
};

const GameFeature::Registration<DoubleSteedFeature> kDoubleSteedFeatureRegistration;

}  // namespace
}  // namespace devserver
