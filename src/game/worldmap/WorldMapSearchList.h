// The search list beside the small map: the NPCs and the monster areas of the map shown, each under a header that
// unfolds it. A row walks to its target when tapped and carries a fly-shoes button that flies there.
#pragma once

#include <functional>

#include "data/cfg/MapData.h"
#include "game/base/UITemplate.h"
#include "game/worldmap/WorldMapView.h"

namespace engine {
class ListView;
}

namespace game {

struct SearchHeader {
    WorldMapView::List kind = WorldMapView::Npcs;
    std::function<void(WorldMapView::List)> callback;
};

class WorldMapFristBtnItem final : public TemplateWith<SearchHeader> {
public:
    void setBtnStatus(bool selected);

private:
    void init() override;
    void openViewCallBack() override;
    void showList();
};

struct SearchRow {
    WorldMapView::List kind = WorldMapView::Npcs;
    int id = 0;
    engine::Vec2 pos;  ///< In map pixels of the map shown.
};

class WorldMapSecondBtnItem final : public TemplateWith<SearchRow> {
private:
    void init() override;
    void openViewCallBack() override;
    void selectItem();
};

/// Empties the list and fills it with both headers and the rows of the one expanded.
void fillSearchList(engine::ListView& list, const config::SmallMapRow& row, WorldMapView::List expanded,
                    const std::function<void(WorldMapView::List)>& onHeader);

}  // namespace game
