// The forge, which works on the ten pieces that the role wears.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {

struct ItemRecord;

class EquipCtrl final : public BaseCtrl<EquipCtrl> {
public:
    PopList popList;

    /// Puts the bag's rune `id` into the rune slot `type` of the piece worn at `pos`.
    void sendPutFuWen(int pos, int type, uint32_t id);
    /// What the tier of a piece is called; empty when the forge table has no name for it.
    static std::string getQualityName(int64_t baseId);

    /// Hears of each record that comes into the bag or changes its count, and offers a rune that is an improvement.
    void onItemUpdateCallback(const ItemRecord& item);
};

}  // namespace game
