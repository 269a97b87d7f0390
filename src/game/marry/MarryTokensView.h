// The hall's tokens tab: the marriage token's step with its keepsake, power and attributes, the intimacy bonus of a
// married player (or the way to the wedding), and the three items that feed the step. It draws each token state that
// the server sends while it shows, and nothing until the first one.
#pragma once

#include "data/cfg/MarryData.h"
#include "game/effect/AnimBase.h"
#include "game/marry/MarryPage.h"

namespace game {

class MarryTokensView final : public MarryPage {
public:
    static constexpr int kSlots = 3;

    /// Asks the token state; the hall calls it each time the tab is chosen.
    void showPage() override;
    /// Draws the model's token state.
    void setData();
    /// Feeds the item of slot 1 to 3.
    void useItem(int slot);
    void openMarry();
    void openFlowerView();

    /// The figure's model id, 0 for none.
    int figureId() const { return _figure ? _figureId : 0; }

protected:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

private:
    void drawAttributes(const config::MarryTables::Token& step, const config::MarryTables::Token* next);
    void drawSlots(const config::MarryTables::Token& step);
    void showFigure(int modelId);
    void disposeModel();

    engine::Owned<AnimBase> _figure;
    int _figureId = 0;
};

}  // namespace game
