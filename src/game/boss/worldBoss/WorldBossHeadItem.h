// A row of the world-boss lobby's head list: the boss's portrait, its step badge and its name. It keeps the list entry
// that it was last given, which the lobby shows when the row is selected.
#pragma once

#include "data/proto/proto_206.h"
#include "game/base/ItemTemplate.h"

namespace game {

class WorldBossHeadItem final : public ItemOf<proto::WorldBossState> {
public:
    void init() override;

    int getBossId() const { return getData() ? static_cast<int>(getData()->boss_id) : 0; }
    /// The step of its boss's row; 0 for a boss without one.
    int getBossStep() const;

private:
    void onFlush() override;
    void selectChange(bool isSelected) override;
};

}  // namespace game
