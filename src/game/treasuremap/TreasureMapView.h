// The treasure-map window: an excerpt of the map around the spot, the possible rewards, the spot as a link, and the
// ways there: by fly shoes, on foot, or, standing at the spot already, the dig itself.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class TreasureMapView final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;

    void setXunBaoBtnTxt();
    void setMapContainer();
    void onFlyClick();
    void onGoClick();
    void clickUrl();

    bool _digsHere = false;  ///< The main button digs, instead of going.
};

}  // namespace game
