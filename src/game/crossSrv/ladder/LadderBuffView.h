// The ladder's buff list over the lobby: for the first seven artefacts, the attribute that each raises in ladder
// fights, the bonus at the step the player has reached, and the artefact with that step. Filled once per opening.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class LadderBuffView final : public BaseView {
public:
    static constexpr int kRows = 7;

private:
    void init() override;
    void openViewCallBack() override;
    void setData();
};

}  // namespace game
