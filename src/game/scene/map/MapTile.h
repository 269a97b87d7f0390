// The sprite of one ground or backdrop tile. It asks for its sheet, and a ground tile shows its piece of the small map
// until that arrives.
#pragma once

#include "engine/scene/Sprite.h"
#include "game/scene/map/MapVo.h"
#include "sys/CSpriteManager.h"

namespace game {

class MapTile final : public engine::Sprite {
public:
    enum class Kind { Ground, Bottom };
    enum class Status { Idle, Loading, Shown };

    MapTile();

    /// Sets up an idle tile and puts it in its place. For a backdrop tile `mapId` is the map's bottom id. The tile
    /// stays idle when that map has no row.
    void setData(Kind kind, int mapId, TilePos place);
    /// Back to idle: gives up its sheets, and whatever is still on its way is ignored.
    void reset();

    /// A void tile counts as shown.
    Status getStatus() const { return _status; }
    /// The sheet that it has asked for; empty for an idle or a void tile.
    const std::string& getUrl() const { return _url; }

private:
    void addDefault(int resid, TilePos place);
    void showDefault(int resid, TilePos place);
    void loadCom(const engine::Sheet* sheet);
    void onRetire() override;

    Status _status = Status::Idle;
    std::string _url;
    sys::SheetRequest _sheet;
    sys::SheetRequest _smallMap;
};

}  // namespace game
