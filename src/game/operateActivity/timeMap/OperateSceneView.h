// The overlay of a limited-time map, where the server sends monsters in waves: the map's title and the way out at the
// top, the announcement of each new wave, and the information panel. It keeps the role on automatic battle, which on
// this map seeks the monsters at the places of the present wave.
#pragma once

#include <optional>

#include "game/base/BaseView.h"

namespace game {

class ShenShouValleyInfoView;

class OperateSceneView final : public BaseView {
public:
    /// The wave watch's step.
    static constexpr double kWatchMs = 500;
    /// How long the announcement of a wave shows.
    static constexpr double kBannerMs = 1000;

    void init() override;
    /// Sends the leave message and closes, whether or not the server then lets the player go.
    void exitView();
    void removeFlushTimerId();

    ShenShouValleyInfoView& infoPanel() const;

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void syncMapViewInfo();
    /// Shows the announcement for a second; a new showing starts the second again.
    void showBanner();
    void watchWave(uint32_t waveTime);

    std::optional<sys::TimerId> _monFlushTimeId;
    std::optional<sys::TimerId> _bannerTimeId;
};

}  // namespace game
