// The privilege card's state as the server last told it; unset until it has.
#pragma once

#include <optional>

#include "data/proto/proto_306.h"

namespace game {

class TequanModel {
public:
    void setData(const proto::U30601& info) {
        _state = info.state;
        _gift = info.gift;
    }
    /// 0 while unset.
    int getState() const { return _state.value_or(0); }
    int getGift() const { return _gift.value_or(0); }
    bool isActive() const { return getState() == proto::U30601::kActive; }
    /// Active, and today's gift not yet claimed.
    bool giftWaits() const { return isActive() && getGift() == 0; }
    void clean() {
        _state.reset();
        _gift.reset();
    }

private:
    std::optional<int> _state;
    std::optional<int> _gift;
};

}  // namespace game
