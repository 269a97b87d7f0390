// The world layer of the world map window: a picture of the world, panned by dragging, with an icon for each map that
// has a place on it and a marker bobbing over the current map's. A map above the role's level shows its name in grey
// and, outside review mode, cannot be chosen.
#pragma once

#include <functional>

#include "data/cfg/MapData.h"
#include "game/base/UITemplate.h"

namespace engine {
struct Touch;
}

namespace game {

class WorldMapIcon final : public TemplateWith<const config::SmallMapRow*> {
public:
    static constexpr float kHeight = 110;

    int getMapId() const { return _param->id; }
    void setNameGray();
    /// Hears the icon's taps.
    void setHandler(std::function<void(const config::SmallMapRow&)> handler) { _handler = std::move(handler); }

private:
    void init() override;
    void openViewCallBack() override;
    void enterToMap();

    std::function<void(const config::SmallMapRow&)> _handler;
};

class WorldMapIconPanel final : public TemplateWith<std::function<void(int mapId)>> {
public:
    static constexpr engine::Size kPanelSize{1007, 567};

    /// Moves the marker to the current map's icon.
    void changeMap();

private:
    void init() override;
    void openViewCallBack() override;
    void setData();
    void roleLevelChange();
    void enterToMap(const config::SmallMapRow& row);
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);

    std::vector<engine::Handle<WorldMapIcon>> _icons;
    engine::Size _pictureSize;
    engine::Vec2 _touchStart;
    engine::Vec2 _pictureAtStart;
    /// Whether the touch in progress pans the picture. The icon under the finger moves with it, and so would take a
    /// drag that starts on it for a tap.
    bool _isPanning = false;
};

}  // namespace game
