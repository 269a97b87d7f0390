// What the client knows of the bosses, and which of them the player attends to.
#pragma once

namespace game {

class BossDataModel {
public:
    void removeRankBossCare(int bossId);
};

}  // namespace game
