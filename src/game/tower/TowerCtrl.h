// The tower of the player's own server: a timed activity whose nine layers the player climbs by kills, falling a
// layer on some of them at a death, for score, first-arrival rewards and two honours.
#pragma once

#include "data/cfg/TowerData.h"
#include "data/proto/proto_205.h"
#include "game/tower/TowerCtrlOf.h"
#include "game/tower/TowerEvent.h"

namespace game {

struct TowerWire {
    using AskChampion = proto::P20500;
    using Enter = proto::P20502;
    using AskRank = proto::P20504;
    using Layer = proto::U20503;
    using Rank = proto::U20505;
    using Honours = proto::U20506;
    static const config::TowerTables& table() { return config::TowerData; }
    static constexpr const sys::Event<>& kChampionUpdate = TowerEvent::LAST_FIRST_ROLE_UPDATE;
    static constexpr const sys::Event<>& kLayerUpdate = TowerEvent::TOWER_INFO_UPDATE;
    static constexpr const sys::Event<>& kHonoursUpdate = TowerEvent::HONOR_INFO_UPDATE;
    static constexpr const sys::Event<>& kRankUpdate = TowerEvent::SCORE_RANK_UPDATE;
};

class TowerCtrl final : public TowerCtrlOf<TowerCtrl, TowerWire> {
public:
    /// Whether the tower's activity runs now.
    bool isRunning() const;

private:
    void init() override;
    void onLastFirstRole(const proto::U20501& record);
};

}  // namespace game
