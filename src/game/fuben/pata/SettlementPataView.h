// The end of a won tower floor: its rewards, and either the way on to the next floor beside the way out, or, at the
// climb's second floor and outside the dungeon, only the way out. It counts down to its own closing; at the second
// floor the player leaves the dungeon whichever way it closes. The tutorial points at its buttons.
#pragma once

#include <string_view>

#include "game/base/BaseView.h"
#include "game/common/CloseCountdown.h"
#include "game/common/SettlementCtrl.h"

namespace engine {
class Node;
}

namespace game {

namespace SettlementType {
inline constexpr int pata = 3;
}  // namespace SettlementType

class SettlementPataView final : public ViewWith<SettlementRecord> {
public:
    /// The count closes on the tick that shows this.
    static constexpr int64_t kClosingValue = 1;
    /// The floor of the climb from which the player only leaves.
    static constexpr int kLeavingCell = 2;

    /// A control of the layout, also while hidden; null before the screen is built.
    engine::Node* getBtn(std::string_view name) const { return getNodeByName(name); }
    /// A control of the screen while it is open, for the tutorial; null otherwise.
    static engine::Node* getPataBtn(std::string_view name);

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void countDown();
    void continueFight();
    void leave();

    int _dungeonId = 0;
    /// The button has sent the leave already, which the closing must not send again.
    bool _left = false;
    CloseCountdown _countdown{scope()};
};

}  // namespace game
