// The wedding's announcement, opened when the server reports the marriage: the new couple and a line of good wishes
// under fireworks, four rising lights and a burst of five to ten rockets every 45 frames, until the player closes it.
#pragma once

#include "game/base/BaseView.h"

namespace engine {
class Node;
}

namespace game {

class MarrySuccessView final : public BaseView {
public:
    /// The token of the bursts' frame timer.
    static constexpr std::string_view kBurstToken = "marry_fireworks_frame";
    static constexpr int kBurstFrames = 45;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void startLights(engine::Node& sky);
    void burst();

    engine::Handle<engine::Node> _sky;
};

}  // namespace game
