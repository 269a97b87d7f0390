// The panel over the scene while an escort runs: the time left, the invitation to bless, which then rests for the
// road's `bless_cd` seconds under a mask, and the way on to the end NPC.
#pragma once

#include "engine/base/Object.h"
#include "game/base/BaseView.h"
#include "util/tools/Countdown.h"

namespace engine {
class RadialProgress;
}

namespace game {

class ConvoySceneView final : public BaseView {
public:
    /// Below the ordinary windows, which cover it.
    static constexpr int kOrder = 9;

    /// Whether the invitation rests.
    bool isCoolingDown() const { return _wineCd != 0; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void setData();
    void getWine();
    void tickWine();
    void endWine();

    util::Countdown _convoyTime{scope()};
    sys::TimerId _wineCd = 0;
    int _wineLeft = 0;
    engine::Handle<engine::RadialProgress> _wineMask;
};

}  // namespace game
