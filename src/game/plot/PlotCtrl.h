// The story's scenes.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

struct ObjVo;

class PlotCtrl final : public BaseCtrl<PlotCtrl> {
public:
    /// A monster has appeared, which may start one.
    void checkAddMon(const ObjVo& monster);
};

}  // namespace game
