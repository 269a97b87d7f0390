// The tower of the player's own server, on map 1114 while activity 1 runs.
#include "data/cfg/ActivityConst.h"
#include "data/proto/proto_205.h"
#include "devserver/features/tower/TowerClimb.h"

namespace devserver {
namespace {

/// The type that the schedule gives the tower's activity.
constexpr int kTowerType = 1;

struct TowerWire {
    /// Of its run in the server's file.
    static constexpr std::string_view kKey = "tower";
    /// Of a role's climb in its file.
    static constexpr std::string_view kClimbKey = "towerClimb";
    using AskChampion = proto::P20500;
    using Enter = proto::P20502;
    using AskRank = proto::P20504;
    using Layer = proto::U20503;
    using Rank = proto::U20505;
    using Honours = proto::U20506;
};

class TowerFeature final : public TowerClimb<TowerWire> {
public:
    TowerFeature() : TowerClimb({.mapId = 1114, .activityType = kTowerType, .table = &config::TowerData}) {}

private:
    void sendChampion(Session& player, const Champion& champion) override {
        player.send(proto::U20501{champion.rid, champion.name, champion.lev, champion.fc, champion.looks});
    }
};

const GameFeature::Registration<TowerFeature> kTowerFeatureRegistration;

}  // namespace
}  // namespace devserver
