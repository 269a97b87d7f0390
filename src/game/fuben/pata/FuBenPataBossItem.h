// A floor's card in the tower's lobby: the floor's guardian standing in a boss's or an ordinary frame, the rewards of
// its first or of a later clear, the power recommended for it, and at the bottom the challenge of the next floor, the
// mark of a floor cleared in this climb, or the step that the floor asks for.
#pragma once

#include "game/base/UITemplate.h"
#include "game/effect/AnimBase.h"

namespace engine {
class Button;
}

namespace game {

class FuBenPataBossItem final : public UITemplate {
public:
    void init() override;

    /// Fills the card for floor `floor`, counted from 1; a floor that the tower lacks empties the card.
    void setCell(int floor);
    int getCell() const { return _cell; }
    /// Enters the tower: the server puts the role on its next floor, whichever card was tapped.
    void challengeBoss();
    engine::Button& getFirstBtn() const;

private:
    void closeViewCallBack() override;
    void showBossModel(int modelId);

    int _cell = 0;
    engine::Owned<AnimBase> _anim;
};

}  // namespace game
