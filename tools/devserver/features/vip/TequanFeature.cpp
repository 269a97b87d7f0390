// The privilege card: bought once for unbound gold, after which its gift may be claimed once a server day. Whether a
// role holds it is its `tequan` attribute, which veterans start with. At the server's midnight every holder online is
// told that a new gift waits.
#include "data/cfg/TequanData.h"
#include "data/proto/proto_306.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr std::string_view kCard = "tequan";
constexpr std::string_view kTequanFeatureGold = "assets_gold";

struct CardGift {
    static constexpr std::string_view kKey = "tequanGift";
    int64_t claimedDay = -1;  ///< The server day of the last claim.
    FIELDS(claimedDay)
};

class TequanFeature final : public GameFeature {
    void init() override {
        handle(&TequanFeature::onState);
        handle(&TequanFeature::onActivate);
        handle(&TequanFeature::onClaim);
        _day = server().today();
    }

    void tick(double) override {
        const int64_t today = server().today();
        if (today == _day) return;
        _day = today;
        for (Session* player : server().players()) {
            if (isActive(*player)) sendState(*player);
        }
    }

    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    bool isActive(const Session& player) const { return roles().get(player, kCard) == proto::U30601::kActive; }
    bool claimedToday(const Session& player) const { return player.state<CardGift>().claimedDay == server().today(); }

    void sendState(Session& player) {
        player.send(proto::U30601{.state = isActive(player) ? proto::U30601::kActive : uint8_t{0},
                                  .gift = claimedToday(player) ? uint8_t{1} : uint8_t{0}});
    }

    void onState(Session& player, const proto::P30600&) { sendState(player); }

    void onActivate(Session& player, const proto::P30602&) {
        const config::Losses& price = config::TequanData.tequan.loss.value;
        const int64_t cost = price.empty() ? 0 : price.front().num;
        if (isActive(player)) return player.notify("特权卡已激活");
        if (roles().get(player, kTequanFeatureGold) < cost) return player.notify("元宝不足");
        roles().add(player, kTequanFeatureGold, -cost);
        roles().set(player, kCard, proto::U30601::kActive);
        sendState(player);
    }

    void onClaim(Session& player, const proto::P30603&) {
        const config::Gains& gift = config::TequanData.tequan.gift.value;
        if (!isActive(player)) return player.notify("特权卡未激活");
        if (claimedToday(player)) return player.notify("今日礼包已领取");
        if (!BagFeature::hasRoom(player, gift)) return player.notify(BagFeature::kNoRoom);
        server().feature<BagFeature>().give(player, gift);
        player.state<CardGift>().claimedDay = server().today();
        sendState(player);
    }

    int64_t _day = 0;
};

const GameFeature::Registration<TequanFeature> kTequanFeatureRegistration;

}  // namespace
}  // namespace devserver
