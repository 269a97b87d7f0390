// The picture shown instead of the marriage hall while the feature is still closed to the player. It closes itself
// after ten seconds; opened for a tab, it holds the tutorial while it shows.
#pragma once

#include <optional>

#include "game/base/BaseView.h"
#include "util/tools/Countdown.h"

namespace game {

class MarryGuideView final : public ViewWith<std::optional<int>> {
public:
    void init() override;

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    util::Countdown _countdown{scope()};
    bool _holdsTutorial = false;
};

}  // namespace game
