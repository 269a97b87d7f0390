// The small bar over the guild's map while no box is played: its title and the way out of the map.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class GuildSeatSceneView final : public BaseView {
private:
    void init() override;
    void exitScene();
};

}  // namespace game
