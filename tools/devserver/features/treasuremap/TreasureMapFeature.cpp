// Treasure-map digging: each role has a spot of its own, near where monsters gather on a field map. A dig there, within
// the digging table's `pos_err` of the spot and with a treasure map in the bag, takes the map and brings up one of the
// table's treasures that the window lists as possible, or now and then a monster of that place; then the map leads
// somewhere else.
#include <algorithm>
#include <cmath>

#include "data/cfg/DigData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_302.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

/// One dig in so many brings up a monster instead of a treasure.
constexpr int kMonsterOneIn = 4;
constexpr int64_t kVeteranMaps = 10;
/// How far from the spot the monster comes out.
constexpr float kMonsterOffset = 80;

/// A role's spot.
struct DigSpot {
    static constexpr std::string_view kKey = "digSpot";
    int mapId = 0;
    int x = 0;
    int y = 0;
    int monster = 0;  ///< What a dig there may disturb.
    FIELDS(mapId, x, y, monster)
};

class TreasureMapFeature final : public GameFeature {
    void init() override {
        handle(&TreasureMapFeature::onAsk);
        handle(&TreasureMapFeature::onDig);
        if (server().options().veteran && !loss().empty()) {
            bag().veteranStock.push_back({loss().front().base_id, 1, kVeteranMaps});
        }
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }
    static const config::Losses& loss() { return config::DigData.treasure.dig_loss.value; }

    /// The treasures (numbered from 1) whose items the window's list of possible rewards holds, so that a dig never
    /// brings up what the player was not shown; all of them when the list names none of them.
    static std::vector<int> shownTreasures() {
        const auto& goods = config::DigData.goodsList;
        const auto& shown = config::DigData.treasure.show_gain.value;
        const auto isShown = [&](const auto& gain) {
            return std::ranges::any_of(shown, [&](const auto& each) { return each.base_id == gain.base_id; });
        };
        std::vector<int> ids;
        for (size_t i = 0; i < goods.size(); ++i) {
            if (!goods[i].gain.empty() && std::ranges::all_of(goods[i].gain, isShown))
                ids.push_back(static_cast<int>(i) + 1);
        }
        if (ids.empty()) {
            for (size_t i = 0; i < goods.size(); ++i) ids.push_back(static_cast<int>(i) + 1);
        }
        return ids;
    }

    /// The places where monsters of the field maps gather.
    static std::vector<DigSpot> candidates() {
        std::vector<DigSpot> spots;
        for (const auto& [id, map] : config::MapData.smallMap) {
            const config::SceneRow* scene = config::MapData.scene.find(id);
            if (!scene || scene->type != config::SceneType::NORMAL) continue;
            for (const auto& point : map.monster_point) {
                spots.push_back({.mapId = id, .x = point.x, .y = point.y, .monster = point.id});
            }
        }
        return spots;
    }

    DigSpot& spotOf(Session& player) const {
        DigSpot& spot = player.state<DigSpot>();
        if (spot.mapId == 0) moveSpot(spot);
        return spot;
    }

    void moveSpot(DigSpot& spot) const {
        const std::vector<DigSpot> spots = candidates();
        if (spots.empty()) return;
        spot = spots[static_cast<size_t>(GameServer::roll(0, static_cast<int>(spots.size()) - 1))];
    }

    void onAsk(Session& player, const proto::P30201&) {
        const DigSpot& spot = spotOf(player);
        if (spot.mapId == 0) return player.notify("暂无藏宝地点");
        player.send(proto::U30202{.map_id = proto::fit(spot.mapId), .x = proto::fit(spot.x), .y = proto::fit(spot.y)});
    }

    void onDig(Session& player, const proto::P30203&) {
        DigSpot& spot = spotOf(player);
        const RoleFeature& roles = server().feature<RoleFeature>();
        const engine::Vec2 at = server().feature<WorldFeature>().positionOf(player);
        const int err = config::DigData.treasure.pos_err.value;
        const bool isThere = roles.get(player, "map_base_id") == spot.mapId &&
                             std::abs(at.x - static_cast<float>(spot.x)) <= err &&
                             std::abs(at.y - static_cast<float>(spot.y)) <= err;
        if (!isThere) return player.notify("不在藏宝地点");
        if (loss().empty() || !bag().take(player, loss())) return player.notify("没有藏宝图");

        const auto& goods = config::DigData.goodsList;
        const bool disturbs = goods.empty() || GameServer::roll(1, kMonsterOneIn) == 1;
        if (disturbs) {
            player.send(proto::U30204{.res = proto::U30204::kDug, .id = proto::U30204::kMonster});
            if (const config::MonsterRow* row = config::MonData.monster.find(spot.monster)) {
                const engine::Vec2 near{static_cast<float>(spot.x) + kMonsterOffset, static_cast<float>(spot.y)};
                server().feature<WorldFeature>().land(spot.mapId).spawn(*row, near, true);
            }
        } else {
            const std::vector<int> treasures = shownTreasures();
            const int id = treasures[static_cast<size_t>(GameServer::roll(0, static_cast<int>(treasures.size()) - 1))];
            bag().give(player, goods[static_cast<size_t>(id) - 1].gain);
            player.send(proto::U30204{.res = proto::U30204::kDug, .id = proto::fit(id)});
        }
        moveSpot(spot);
    }
};

const GameFeature::Registration<TreasureMapFeature> kTreasureMapFeatureRegistration;

}  // namespace
}  // namespace devserver
