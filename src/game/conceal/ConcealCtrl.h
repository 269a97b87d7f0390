// Which kinds of figures and effects are hidden.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class ConcealCtrl final : public BaseCtrl<ConcealCtrl> {
public:
    bool isConcealSceneEff() const;
};

}  // namespace game
