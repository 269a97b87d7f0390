// The player's climb of one of the two towers.
#pragma once

#include <optional>

#include "data/cfg/TowerData.h"

namespace game {

class TowerModel {
public:
    struct Info {
        int cell = 0;      ///< The present layer, from 1.
        int cell_max = 0;  ///< The highest so far.
    };

    explicit TowerModel(const config::TowerTables& tables) : _tables(tables) {}

    void setTowerInfo(const Info& info) { _info = info; }
    const std::optional<Info>& getTowerInfo() const { return _info; }
    /// Null for a layer that the tower lacks.
    const config::TowerLayer* getLayerCfg(int cell) const {
        return cell >= 1 && cell <= std::ssize(_tables.layer_cfg) ? &_tables.layer_cfg[static_cast<size_t>(cell - 1)]
                                                                  : nullptr;
    }
    /// Whether the player has reached the top.
    bool isInMaxLayer() const { return _info && _info->cell_max == kTopLayer; }

private:
    static constexpr int kTopLayer = 9;

    const config::TowerTables& _tables;
    std::optional<Info> _info;
};

}  // namespace game
