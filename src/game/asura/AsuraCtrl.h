// The tower across servers: the twin of the tower of the player's own server, held for several servers at once. Its
// last champion stands as a statue in the world, which this controller keeps current: it asks for the champion at
// every entry into a scene and whenever the last activity of its kind stops running.
#pragma once

#include <optional>

#include "data/cfg/TowerData.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_324.h"
#include "game/asura/AsuraEvent.h"
#include "game/tower/TowerCtrlOf.h"

namespace game {

using AsuraModel = TowerModel;

struct AsuraWire {
    using AskChampion = proto::P32400;
    using Enter = proto::P32402;
    using AskRank = proto::P32404;
    using Layer = proto::U32403;
    using Rank = proto::U32405;
    using Honours = proto::U32406;
    static const config::TowerTables& table() { return config::CrossTowerData; }
    static constexpr const sys::Event<>& kChampionUpdate = AsuraEvent::LAST_FIRST_ROLE_UPDATE;
    static constexpr const sys::Event<>& kLayerUpdate = AsuraEvent::TOWER_INFO_UPDATE;
    static constexpr const sys::Event<>& kHonoursUpdate = AsuraEvent::HONOR_INFO_UPDATE;
    static constexpr const sys::Event<>& kRankUpdate = AsuraEvent::SCORE_RANK_UPDATE;
};

class AsuraCtrl final : public TowerCtrlOf<AsuraCtrl, AsuraWire> {
public:
    /// Whether an activity of the cross-server tower's kind runs now.
    bool isRunning() const;
    /// Whether the last reply about the champion brought the full record.
    bool isNewProto() const { return _isNewProto; }
    /// That full record, which the statue takes as it is; null unless the last reply brought it.
    const proto::U17302* getLastFirstRole() const { return _isNewProto && _fullChampion ? &*_fullChampion : nullptr; }

private:
    void init() override;
    void onLastFirstRole(const proto::U32401& record);
    void on32407(const proto::U32407& record);
    void placeStatue();
    void enterScene();
    void activityUpdate(const std::optional<proto::ActivityStatus>& status);

    bool _isNewProto = false;
    std::optional<proto::U32407> _fullChampion;
};

}  // namespace game
