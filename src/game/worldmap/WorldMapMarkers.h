// The markers of the small map: a monster area, an NPC or a transfer point, each with a fly-shoes button that shows
// once the marker is tapped and hides again when the controller turns to another target.
#pragma once

#include "engine/base/Geometry.h"
#include "game/base/UITemplate.h"
#include "game/worldmap/WorldMapCtrl.h"

namespace game {

struct MarkerEntry {
    int id = 0;        ///< The monster's, the NPC's, or the destination map's.
    engine::Vec2 pos;  ///< In map pixels.
};

class WorldMapPoint : public TemplateWith<MarkerEntry> {
protected:
    WorldMapPoint(WorldMapCtrl::Target kind, std::string_view layout) : _kind(kind) { _uiPath = layout; }
    void openViewCallBack() override;
    /// Writes the marker's caption, where it has one.
    virtual void showName() {}

private:
    void init() override;
    void startFindWay();

    WorldMapCtrl::Target _kind;
};

class WorldMapMonsterPoint final : public WorldMapPoint {
public:
    WorldMapMonsterPoint()
        : WorldMapPoint(WorldMapCtrl::Target::Monster, "src/data/ui/worldmap/SmallMapMonsterPoint") {}
};

class WorldMapNpcPoint final : public WorldMapPoint {
public:
    WorldMapNpcPoint() : WorldMapPoint(WorldMapCtrl::Target::Npc, "src/data/ui/worldmap/SmallMapNpcPoint") {}

private:
    void showName() override;
};

class WorldMapTransferPoint final : public WorldMapPoint {
public:
    WorldMapTransferPoint()
        : WorldMapPoint(WorldMapCtrl::Target::Transfer, "src/data/ui/worldmap/SmallMapTransferPoint") {}

private:
    void showName() override;
};

}  // namespace game
