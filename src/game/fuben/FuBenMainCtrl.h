// The dungeons and their lobbies.
#pragma once

#include "engine/base/Geometry.h"
#include "game/base/BaseCtrl.h"

namespace config {
struct DungeonRow;
}

namespace proto {
struct U13513;
}

namespace game {

class FuBenMainCtrl final : public BaseCtrl<FuBenMainCtrl> {
public:
    /// Without a tab, opens the first lobby that has something to do.
    void openView(std::string_view tab = {});
    /// Null for an id that no dungeon has.
    const config::DungeonRow* getBaseDataById(int id) const;
    void enterFuben(const config::DungeonRow& dungeon, bool showView = true);

    /// Asks where to wait for monsters; `FBEvent::FB_HANGPOS_UPDATE` follows.
    void fubenGetHungPos();
    engine::Vec2 getHangPos() const { return _hangPos; }
    /// Buys another entry.
    void fubenReset(int dungeonId);
    /// The panel of experience potions.
    void showJingYanItemView();
    /// The floor of the tower dungeon that the role has reached; 0 before the tower's data has come.
    int getTowerCell() const;

private:
    void init() override;
    void fubenHungPos(const proto::U13513& pos);

    engine::Vec2 _hangPos;
};

}  // namespace game
