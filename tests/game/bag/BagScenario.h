// The fixture for the bag's own scenarios.
#pragma once

#include "data/cfg/AttrData.h"
#include "game/bag/BagCtrl.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Time.h"

namespace support {

class BagScenario : public InGame {
protected:
    static game::BagCtrl& bag() { return *game::BagCtrl::instance; }
    static const game::BagModel& model() { return bag().model(); }

    static proto::ItemAttr expiresIn(int seconds) {
        return {.type = config::EXATTR_LIFT_TIME, .value = proto::fit(sys::Time::instance->getServerTime() + seconds)};
    }
    static proto::ItemAttr attack(uint32_t value, uint16_t type = config::EXATTR_EQUIP_ATTR) {
        return {type, proto::fit(config::AttrData.mapping.at("dmg").number), value};
    }

    /// A weapon whose first rune, and a mount whose saddle, give 50 attack.
    void wearRuneAndSaddle() {
        const proto::ItemAttr runeId{.type = config::EXATTR_FW_ID_1, .value = kRuneItem};
        receive(proto::U16001{1, 10, {itemEntry(1, kSwordItem, 1, {attack(50, config::EXATTR_FW_POS_1), runeId})}});
        receive(proto::U16019{1, {itemEntry(1, kSaddleItem, 1, {attack(50)})}});
    }

    /// The id and the quantity of each use request.
    std::vector<std::pair<int64_t, int64_t>> uses() const {
        std::vector<std::pair<int64_t, int64_t>> pairs;
        for (const proto::P16011& use : peer().allSent<proto::P16011>()) pairs.emplace_back(use.id, use.quantity);
        return pairs;
    }
};

}  // namespace support
