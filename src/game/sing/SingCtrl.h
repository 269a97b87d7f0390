// The chant warnings: for each chanted skill that the server announces, the ground at its point shows the skill's
// warning effects until the chant's end. It keeps nothing: each effect is taken away by a timer of its own.
#pragma once

#include "game/base/BaseCtrl.h"

namespace proto {
struct U13051;
}

namespace game {

class SingCtrl final : public BaseCtrl<SingCtrl> {
private:
    void init() override;
    void onSingList(const proto::U13051& message);
};

}  // namespace game
