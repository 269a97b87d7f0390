// The dungeons and their lobbies.
#pragma once

#include "game/base/BaseCtrl.h"

namespace config {
struct DungeonRow;
}

namespace game {

class FuBenMainCtrl final : public BaseCtrl<FuBenMainCtrl> {
public:
    /// Null for an id that no dungeon has.
    const config::DungeonRow* getBaseDataById(int id) const;
    void enterFuben(const config::DungeonRow& dungeon, bool showView = true);
};

}  // namespace game
