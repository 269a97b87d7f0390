#include "game/operateActivity/OperateActivityModel.h"

#include "game/bag/BagCtrl.h"

namespace game {

const proto::U30853* OperateActivityModel::getTreasureCfg(uint32_t actId) const {
    const auto found = _treasureCfgData.find(actId);
    return found == _treasureCfgData.end() ? nullptr : &found->second;
}

int64_t heldOf(const proto::ActItem& price, bool anyCopy) {
    // The bag's flag means "bound copies only" for any value it is given, so an unbound price gives none.
    constexpr int kBound = 1;
    const bool boundOnly = !anyCopy && price.bind == kBound;
    return BagCtrl::instance->getItemNum(price.base_id, boundOnly ? std::optional<int>(kBound) : std::nullopt);
}

}  // namespace game
