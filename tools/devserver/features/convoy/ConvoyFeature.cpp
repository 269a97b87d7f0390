// The escort: a painting of colour 3 to 6 that a role takes up at the start NPC, may raise for escort tokens, and
// walks to the end NPC within the road's time. The server keeps the record, counts the day's escorts, takes the tokens,
// shows the painting over the role by its `escort_status`, pays the experience at the end NPC, and fails an escort
// whose time runs out. Other players, the made-up ones too, bless a running escort up to the road's limit: an
// invitation calls on the real ones in the world channel, with a link that blesses it.
#include <algorithm>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/EscortData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/RoleLevData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_169.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/OpenActivityFeature.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

constexpr int kFirstColor = 3;
constexpr int kTopColor = 6;
constexpr uint8_t kSucceeded = 1;
constexpr uint8_t kTimedOut = 2;
/// How near the start or the end NPC a role must stand, in pixels; a little more than the client's 200.
constexpr float kNpcReach = 300;
/// What a veteran holds for raising paintings.
constexpr int64_t kVeteranTokens = 20;
/// Each blessing adds a tenth of the escort's experience.
constexpr int64_t kBlessShareDivisor = 10;
/// The notice that calls for blessings, and its handler, whose link blesses the escort named after it.
constexpr uint16_t kBlessNotice = 55;
constexpr int kBlessLink = 1;

/// A role's escort.
struct EscortBook {
    static constexpr std::string_view kKey = "escort";
    int64_t day = -1;
    int color = kFirstColor;
    int playTimes = 0;
    int blessCnt = 0;
    uint32_t timeout = 0;
    uint32_t lastInvite = 0;
    FIELDS(day, color, playTimes, blessCnt, timeout, lastInvite)
};

class ConvoyFeature final : public GameFeature {
    void init() override {
        handle(&ConvoyFeature::onInfo);
        handle(&ConvoyFeature::onAccept);
        handle(&ConvoyFeature::onRaise);
        handle(&ConvoyFeature::onStart);
        handle(&ConvoyFeature::onInvite);
        handle(&ConvoyFeature::onBless);
        handle(&ConvoyFeature::onHandIn);
        if (server().options().veteran) bag().veteranStock.push_back({tokenId(), 1, kVeteranTokens});
    }

    void onEnterPlay(Session& player) override {
        // An escort outlives a new login, and so does its painting over the role; one that ran out meanwhile ends at
        // the next tick. A role that never escorted is left alone, whose attributes are not made yet.
        const EscortBook& book = bookOf(player);
        if (book.timeout != 0) roles().setQuietly(player, "escort_status", book.color);
    }

    void tick(double) override {
        for (Session* player : server().players()) {
            const EscortBook& book = bookOf(*player);
            if (book.timeout != 0 && book.timeout <= server().now()) finish(*player, kTimedOut, 0);
        }
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    static const config::EscortRoad& road() { return config::escortRoad(); }

    static int tokenId() {
        const auto* rows = config::EscortData.DATA2.find(kFirstColor);
        return rows && !rows->empty() && !rows->front().loss.empty() ? rows->front().loss.front().base_id : 0;
    }

    /// The book of today: a new day gives the day's escorts back, and a painting of the lowest colour.
    EscortBook& bookOf(const Session& player) const {
        EscortBook& book = player.state<EscortBook>();
        if (book.day != server().today() && book.timeout == 0) {
            book = {.day = server().today()};
        }
        return book;
    }

    void tell(Session& player) const {
        const EscortBook& book = bookOf(player);
        player.send(proto::U16902{.escort_type = 1,
                                  .escort_color = proto::fit(book.color),
                                  .play_times = proto::fit(std::min(book.playTimes, 255)),
                                  .bless_cnt = proto::fit(std::min(book.blessCnt, 255)),
                                  .timeout = book.timeout});
    }

    bool isNear(const Session& player, int mapId, int npcId) const {
        if (roles().get(player, "map_base_id") != mapId) return false;
        const auto* placements = config::MapData.npc.find(mapId);
        if (!placements) return false;
        const engine::Vec2 at = world().positionOf(player);
        return std::ranges::any_of(*placements, [&](const config::NpcPlacement& npc) {
            return npc.npc_id == npcId &&
                   at.distance({static_cast<float>(npc.x), static_cast<float>(npc.y)}) <= kNpcReach;
        });
    }

    void onInfo(Session& player, const proto::P16901&) { tell(player); }

    void onAccept(Session& player, const proto::P16900&) {
        const EscortBook& book = bookOf(player);
        if (book.timeout != 0) return player.notify("护送途中无法进行该操作");
        if (book.playTimes >= road().times) return player.notify("今日护送次数已用完，明天再来吧");
        tell(player);
        // Back to the painting's keeper, where the window opens again.
        const engine::Vec2 start{static_cast<float>(road().start_x), static_cast<float>(road().start_y)};
        world().changeScene(player, road().start_scene, start);
    }

    void onRaise(Session& player, const proto::P16903& request) {
        EscortBook& book = bookOf(player);
        if (book.timeout != 0) return player.notify("护送途中无法进行该操作");
        if (book.color >= kTopColor) return player.notify("已是最高品质，无需刷新");
        const config::EscortUpgrade* row = nullptr;
        if (const auto* rows = config::EscortData.DATA2.find(book.color)) {
            const auto found = std::ranges::find(*rows, int{request.color}, &config::EscortUpgrade::to);
            if (found != rows->end()) row = &*found;
        }
        if (!row || row->loss.empty()) return player.notify("无法提升到该品质");
        if (!bag().take(player, {row->loss.front()})) return player.notify("护送令不足");
        book.color = row->to;
        tell(player);
    }

    void onStart(Session& player, const proto::P16904&) {
        EscortBook& book = bookOf(player);
        if (book.timeout != 0) return player.notify("护送途中无法进行该操作");
        if (book.playTimes >= road().times) return player.notify("今日护送次数已用完，明天再来吧");
        if (!isNear(player, road().start_scene, road().start_npc)) return player.notify("请到苑主青岚处开始护送");
        book.timeout = server().now() + static_cast<uint32_t>(road().time_out);
        book.playTimes += 1;
        book.blessCnt = 0;
        roles().set(player, "escort_status", book.color);
        tell(player);
    }

    void onInvite(Session& player, const proto::P16905&) {
        EscortBook& book = bookOf(player);
        if (book.timeout == 0) return player.notify("当前没有护送");
        if (book.lastInvite + static_cast<uint32_t>(road().bless_cd) > server().now()) return;
        book.lastInvite = server().now();
        if (book.blessCnt >= road().bless) return player.notify("本次护送的祝福已满");
        callForBlessings(player, book.color);
        // A made-up player passing by answers at once.
        const std::vector<MadeUpPlayer> made = madeUpPlayers(server(), player.role().srvId);
        if (made.empty()) return;
        const MadeUpPlayer& who =
            made[madeUpSpread(player.role().id, book.blessCnt + 1, static_cast<uint32_t>(made.size()))];
        book.blessCnt += 1;
        player.notify(fmt::format("{}祝福了你的护送", who.name));
        tell(player);
    }

    /// The other players of the server read the call in the world channel, with the link that blesses the escort.
    void callForBlessings(Session& player, int color) const {
        const Role& me = player.role();
        const config::EscortRow* row = config::EscortData.DATA1.find(color);
        const proto::U10005 call{
            .notice_id = kBlessNotice,
            .msg = fmt::format("{{role,{},{},{}}}{{str,{}}}{{handle,{}}}{{str,{}}}", me.id.number(), me.srvId, me.name,
                               row ? row->name : "画卷", kBlessLink, me.id.number())};
        const uint32_t srvId = me.srvId;
        server().broadcast(
            call, [&player, srvId](Session& other) { return &other != &player && other.role().srvId == srvId; });
    }

    void onBless(Session& player, const proto::P16906& request) {
        if (request.rid == player.role().id) return player.notify("不能祝福自己的护送");
        Session* target = server().findPlayer(request.rid);
        if (!target) {
            const std::vector<MadeUpPlayer> made = madeUpPlayers(server(), player.role().srvId);
            if (findMadeUpPlayer(made, request.rid)) return player.notify("祝福成功");
            return player.notify("对方不在线");
        }
        EscortBook& book = bookOf(*target);
        if (book.timeout == 0) return player.notify("对方已不在护送中");
        if (book.blessCnt >= road().bless) return player.notify("对方的护送祝福已满");
        book.blessCnt += 1;
        player.notify("祝福成功");
        target->notify(fmt::format("{}祝福了你的护送", player.role().name));
        tell(*target);
    }

    void onHandIn(Session& player, const proto::P16907&) {
        const EscortBook& book = bookOf(player);
        if (book.timeout == 0) return player.notify("当前没有护送");
        if (!isNear(player, road().end_scene, road().end_npc)) return player.notify("请将画卷送到画商沈砚处");
        const auto* level = config::RoleLevData.lev.find(static_cast<int>(player.role().level));
        const config::EscortRow* row = config::EscortData.DATA1.find(book.color);
        int64_t exp = level && row ? level->escort * row->exp_param / 1000 : 0;
        if (server().feature<ActivityFeature>().runningOfType(config::ACTIVITY::ACT_TYPE_CONVOY)) exp *= 2;
        finish(player, kSucceeded, exp);
    }

    void finish(Session& player, uint8_t result, int64_t exp) {
        EscortBook& book = bookOf(player);
        const int64_t extra = exp * book.blessCnt / kBlessShareDivisor;
        if (exp + extra > 0) roles().gainExp(player, exp + extra);
        const int color = book.color;
        book.timeout = 0;
        book.blessCnt = 0;
        book.color = kFirstColor;
        roles().set(player, "escort_status", 0);
        tell(player);
        player.send(proto::U16909{.escort_type = 1,
                                  .escort_color = proto::fit(color),
                                  .escort_result = result,
                                  .exp = exp,
                                  .exp_ex = extra,
                                  .left_times = proto::fit(std::max(0, road().times - book.playTimes))});
        if (result == kSucceeded) server().feature<OpenActivityFeature>().countPlay(player, PlayKind::kEscort);
    }
};

const GameFeature::Registration<ConvoyFeature> kConvoyFeatureRegistration;

}  // namespace
}  // namespace devserver
