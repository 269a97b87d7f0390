// The frame of the draws' result screens (the treasure hunt's, a draw event's, the turntable's ten turns, the capsule
// machine's), each of which derives from it in its own folder. One layout shows a single prize or a grid of up to ten,
// the points earned (not the turntable's), the price of drawing again beside a button that draws again at once, and a
// button that closes. They have no count.
#pragma once

#include <optional>
#include <string>

#include "game/base/BaseView.h"
#include "game/common/SettlementCtrl.h"

namespace game {

/// What the draw-again button offers: the price line and the button's title, and whether it can be tapped.
struct DrawAgain {
    std::string cost;
    std::string title;
    bool enabled = true;
};

class SettlementDrawView : public ViewWith<SettlementRecord> {
public:
    /// The cells of the ten panel.
    static constexpr int kTenCells = 10;

protected:
    /// A single result shows one cell; any other shows the ten panel.
    bool isSingle() const { return !alwaysTen() && getParam().list.size() == 1; }

    virtual bool alwaysTen() const { return false; }
    /// The points to show, none to hide the label.
    virtual std::optional<int64_t> points() const = 0;
    virtual DrawAgain drawAgain() const = 0;
    /// Draws again; the screen has closed or closes after.
    virtual void onDrawAgain() = 0;

private:
    void init() override;
    void openViewCallBack() override;
    void showPrizes();
};

}  // namespace game
