// The chanted skills of the scene events: while an event runs, something in its scene chants a skill every
// `kEverySeconds` at a point near each player there, and the player's client marks the point on the ground until the
// chant ends (U13051). The warning is all: the chant lands on nobody.
#include <array>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/MapData.h"
#include "data/cfg/PickBoxData.h"
#include "data/cfg/SingData.h"
#include "data/proto/proto_130.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

constexpr double kEverySeconds = 8;
constexpr uint32_t kChantMs = 2500;
constexpr float kOffset = 160;

class SingFeature final : public GameFeature {
    void tick(double seconds) override {
        _since += seconds;
        if (_since < kEverySeconds) return;
        _since = 0;
        if (config::SingData.sing.empty()) return;
        for (Session* player : server().players()) {
            if (world().isInScene(*player) && isInRunningEvent(*player)) chantNear(*player);
        }
    }

    /// A point beside the player, each time on another side, with the next skill of the table.
    void chantNear(Session& player) {
        constexpr std::array<engine::Vec2, 4> kSides{{{kOffset, 0}, {0, kOffset}, {-kOffset, 0}, {0, -kOffset}}};
        const proto::Step at = toStep(world().positionOf(player) + kSides[_turn % kSides.size()]);
        auto skill = config::SingData.sing.begin();
        std::advance(skill, static_cast<long>(_turn % config::SingData.sing.size()));
        ++_turn;
        const uint64_t nowMs = uint64_t{server().now()} * 1000;
        player.send(proto::U13051{.list = {{.skill_id = static_cast<uint32_t>(skill->first),
                                            .x = at.x,
                                            .y = at.y,
                                            .end_ms = static_cast<int64_t>(nowMs + kChantMs)}}});
    }

    bool isInRunningEvent(const Session& player) const {
        const int mapId = world().landOf(player).id();
        const ActivityFeature& activities = server().feature<ActivityFeature>();
        if (mapId == config::PickBoxData.DATA1.map_id.value)
            return activities.runningOfType(config::ACTIVITY::ACT_TYPE_PICK_BOX) != nullptr;
        const config::SceneRow* scene = config::MapData.scene.find(mapId);
        if (!scene) return false;
        switch (scene->type) {
            case config::SceneType::PANTAO: return activities.runningOfType(config::ACTIVITY::ACT_TYPE_PANTAO);
            case config::SceneType::MAMMON: return activities.runningOfType(config::ACTIVITY::ACT_TYPE_MAMMON);
            case config::SceneType::CROSS_FEAST:
                return activities.runningOfType(config::ACTIVITY::ACT_TYPE_CROSS_FEAST);
            default: return false;
        }
    }

    WorldFeature& world() const { return server().feature<WorldFeature>(); }

    double _since = 0;
    size_t _turn = 0;
};

const GameFeature::Registration<SingFeature> kSingFeatureRegistration;

}  // namespace
}  // namespace devserver
