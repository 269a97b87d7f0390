// The VIP levels' gifts: each level's gift is claimed once per role, and only once the role's VIP level reaches it.
// The game master's "vip" stands in for recharging up to a level.
#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/VipData.h"
#include "data/proto/proto_124.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

struct Claims {
    static constexpr std::string_view kKey = "vipGifts";
    std::vector<int> levels;
    FIELDS(levels)

    bool has(int level) const { return std::ranges::find(levels, level) != levels.end(); }
};

class VipFeature final : public GameFeature {
    void init() override {
        handle(&VipFeature::onLevels);
        handle(&VipFeature::onClaim);
        server().addGmCommand(
            "vip",
            [this](Session& player, const std::vector<std::string_view>& words) { return onRaise(player, words); },
            {"角色", "把VIP提升到某一级（以充值计）", "vip 5"});
    }

    RoleFeature& roles() const { return server().feature<RoleFeature>(); }

    void onLevels(Session& player, const proto::P12400&) { sendLevels(player); }

    void sendLevels(Session& player) {
        const Claims& claims = player.state<Claims>();
        proto::U12401 list;
        for (const auto& [level, row] : config::VipData.DATA1) {
            list.list.push_back(
                {.lev = proto::fit(level), .status = claims.has(level) ? proto::U12401::kClaimed : int8_t{0}});
        }
        player.send(list);
    }

    /// Empty when the role may claim the level's gift.
    std::string_view refusal(const Session& player, const config::VipRow* row) const {
        if (!row) return "没有这一级VIP";
        if (roles().get(player, "vip_lev") < row->lev) return "VIP等级不足";
        if (player.state<Claims>().has(row->lev)) return "该等级礼包已领取";
        if (!BagFeature::hasRoom(player, row->gain)) return BagFeature::kNoRoom;
        return {};
    }

    void onClaim(Session& player, const proto::P12402& request) {
        const config::VipRow* row = config::VipData.DATA1.find(request.lev);
        if (const std::string_view refused = refusal(player, row); !refused.empty()) {
            player.notify(refused);
            return player.send(proto::U12403{});
        }
        server().feature<BagFeature>().give(player, row->gain);
        player.state<Claims>().levels.push_back(row->lev);
        // The claimed level first, so that the window finds it claimed when the outcome arrives.
        sendLevels(player);
        player.send(proto::U12403{.res = proto::U12403::kDone});
    }

    /// Recharges as much as the level needs, and raises the level to it.
    std::string onRaise(Session& player, const std::vector<std::string_view>& words) {
        const auto level = GameServer::gmNumber(words, 1);
        const config::VipRow* row = level ? config::VipData.DATA1.find(static_cast<int>(*level)) : nullptr;
        if (!row) return "没有这一级VIP";
        const int64_t short_ = row->gold - roles().get(player, "charge") - roles().get(player, "vip_exp");
        if (short_ > 0) roles().add(player, "charge", short_);
        if (roles().get(player, "vip_lev") < row->lev) roles().set(player, "vip_lev", row->lev);
        return fmt::format("已到VIP{}", roles().get(player, "vip_lev"));
    }
};

const GameFeature::Registration<VipFeature> kVipFeatureRegistration;

}  // namespace
}  // namespace devserver
