// The top right corner of the main screen: the map's name, the role's cell, the clock, the battery and the delay.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class MapPanel final : public UITemplate {
public:
    void updateMapInfo(int mapId);

private:
    void init() override;
    void openViewCallBack() override;
    void updatePoint();
    void updatePing();
    void updateTime();
    void updateBattery();
};

}  // namespace game
