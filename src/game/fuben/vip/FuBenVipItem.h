// A card of the VIP dungeons' carousel: as an advancement dungeon's card, with the VIP level that the dungeon needs in
// place of its name.
#pragma once

#include "game/fuben/jinjie/FuBenJinjieItem.h"

namespace game {

class FuBenVipItem final : public FuBenJinjieItem {
public:
    void init() override;

private:
    void showTitle(const config::DungeonRow& row) override;
};

}  // namespace game
