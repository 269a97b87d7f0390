// The rewards for rating the game, following its fan page and sharing it: each is paid once per role, from the
// misc table, whatever the player did outside the game, which no server can see. The states go out at entry and
// again after each claim.
#include "data/cfg/MiscData.h"
#include "data/proto/proto_120.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/game/GameFeature.h"

namespace devserver {
namespace {

constexpr uint8_t kClaimed = 1;
constexpr uint8_t kRating = 1;
constexpr uint8_t kFanPage = 2;

struct RatingClaims {
    static constexpr std::string_view kKey = "rating";
    bool rating = false;
    bool fanPage = false;
    bool share = false;
    FIELDS(rating, fanPage, share)
};

class RatingFeature final : public GameFeature {
    void init() override {
        handle(&RatingFeature::onClaim);
        handle(&RatingFeature::onShareClaim);
        handle(&RatingFeature::onShared);
    }

    void onEnterPlay(Session& player) override {
        sendStates(player);
        sendShareState(player);
    }

    void onClaim(Session& player, const proto::P12051& request) {
        RatingClaims& claims = player.state<RatingClaims>();
        if (request.id != kRating && request.id != kFanPage) return player.notify("奖励不存在");
        bool& claimed = request.id == kRating ? claims.rating : claims.fanPage;
        const auto& gains = request.id == kRating ? config::MiscData.DATA1.praise_gain : config::MiscData.DATA1.fb_gain;
        if (claimed) return player.notify("奖励已领取");
        if (!pay(player, gains.value)) return;
        claimed = true;
        sendStates(player);
    }

    void onShareClaim(Session& player, const proto::P12053&) {
        RatingClaims& claims = player.state<RatingClaims>();
        if (claims.share) return player.notify("奖励已领取");
        if (!pay(player, config::MiscData.DATA1.fb_share.value)) return;
        claims.share = true;
        sendShareState(player);
    }

    /// A reported share changes nothing: the claim is paid without one, as a package too old for the share sheet
    /// enables it all the same.
    void onShared(Session&, const proto::P12058&) {}

    bool pay(Session& player, const config::Gains& gains) {
        if (!BagFeature::hasRoom(player, gains)) return player.notify(BagFeature::kNoRoom), false;
        server().feature<BagFeature>().give(player, gains);
        return true;
    }

    static void sendStates(Session& player) {
        const RatingClaims& claims = player.state<RatingClaims>();
        player.send(proto::U12050{.state1 = claims.rating ? kClaimed : uint8_t{0},
                                  .state2 = claims.fanPage ? kClaimed : uint8_t{0}});
    }
    static void sendShareState(Session& player) {
        player.send(proto::U12052{.state = player.state<RatingClaims>().share ? kClaimed : uint8_t{0}});
    }
};

const GameFeature::Registration<RatingFeature> kRatingFeatureRegistration;

}  // namespace
}  // namespace devserver
