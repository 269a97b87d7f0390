// Decides whether a list of conditions keeps a tutorial step, a tip or a story back. Every test reads the game's state
// at the moment of the call.
#pragma once

#include "data/cfg/GuideData.h"
#include "game/base/BaseCtrl.h"

namespace game {

class GuideLimitCtrl final : public BaseCtrl<GuideLimitCtrl> {
public:
    /// Whether the step's limits block it; a step without a row is blocked.
    bool isLimit(int stepId) const;
    /// The same for a guide tip.
    bool isLimitTips(int tipId) const;
    /// Whether any entry blocks; an empty list never does.
    static bool isLimitByList(const config::GuideLimits& list);
    /// A kind that is not known never blocks.
    static bool isLimitByData(const config::GuideLimit& entry);
};

}  // namespace game
