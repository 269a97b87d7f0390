// The controller of the main screen's panels.
#pragma once

#include <span>

#include "game/base/BaseCtrl.h"

namespace engine {
class Node;
}

namespace game {

class GatherBar;
enum class ConcealType;

class MainCtrl final : public BaseCtrl<MainCtrl> {
public:
    /// Coins fly from one node past the other to the bound gold of the head panel.
    void flyBindGold(engine::Node& from, engine::Node& via);
    /// Null while the main screen is not open.
    GatherBar* getGatherBar() const;
    bool isMainViewOpen() const;
    /// The panel that swallows touches while the scene is locked.
    void setLockView(bool visible);
    /// Hides the panels in these slots until `showAllUI`.
    void hideUI(std::span<const int> slots);
    void showAllUI();
    /// Ticks or unticks an item of the conceal menu; with `fromCtrl` it only ever ticks.
    void setConcealItems(ConcealType type, bool selected, bool fromCtrl);
    /// Shows over the player whether automatic battle or way finding runs.
    void updateHangEff();
};

}  // namespace game
