// The result of an arena fight: the win or loss banner, the rank line, the fight's reward as item cells, and an OK
// button that the window presses itself about eleven seconds after it opens. The replay opens it with what leaving
// the arena's scene takes; a fight decided at once opens it with nothing.
#pragma once

#include <functional>

#include "game/base/BaseView.h"
#include "game/base/list/ListView.h"
#include "game/common/CloseCountdown.h"
#include "game/common/GameItem.h"

namespace game {

class ArenaFinishView final : public ViewWith<std::function<void()>> {
public:
    /// The seconds that the countdown starts from.
    static constexpr int kCloseSeconds = 10;

    void init() override;
    void onClickOk();
    void exitCountDown(int seconds);

private:
    void openViewCallBack() override;

    util::ListView<GameItem> _cells;
    CloseCountdown _countdown{scope()};
};

}  // namespace game
