// The tower across servers, on map 1115 while an activity of its kind runs. This server holds one server only, so its
// players climb among themselves. The champion goes out in the short record, and the client looks the player up for
// the statue.
#include "data/cfg/ActivityConst.h"
#include "data/proto/proto_324.h"
#include "devserver/features/tower/TowerClimb.h"

namespace devserver {
namespace {

struct CrossTowerWire {
    /// Of its run in the server's file.
    static constexpr std::string_view kKey = "crossTower";
    /// Of a role's climb in its file.
    static constexpr std::string_view kClimbKey = "crossTowerClimb";
    using AskChampion = proto::P32400;
    using Enter = proto::P32402;
    using AskRank = proto::P32404;
    using Layer = proto::U32403;
    using Rank = proto::U32405;
    using Honours = proto::U32406;
};

class CrossTowerFeature final : public TowerClimb<CrossTowerWire> {
public:
    CrossTowerFeature()
        : TowerClimb({.mapId = 1115,
                      .activityType = config::ACTIVITY::ACT_TYPE_CROSS_TOWER,
                      .table = &config::CrossTowerData}) {}

private:
    void sendChampion(Session& player, const Champion& champion) override {
        player.send(proto::U32401{champion.rid, champion.name, champion.looks});
    }
};

const GameFeature::Registration<CrossTowerFeature> kCrossTowerFeatureRegistration;

}  // namespace
}  // namespace devserver
