// Finds the live control at which a tutorial step or a tip points. Each feature announces how its own controls are
// found, from its own source file; a kind that nobody has announced, or whose window is not open, gives null.
//
//     const GuideTargetRegistration kTarget(GuideTarType::STRENGTH_BTN,
//                                           [](const Value&) { return
//                                           EquipCtrl::instance->getStrengthNode("btnStrength"); });
#pragma once

#include "data/fields/Value.h"
#include "game/base/BaseCtrl.h"
#include "game/guide/GuideConst.h"

namespace engine {
class Node;
}

namespace game {

class GuideTargetCtrl final : public BaseCtrl<GuideTargetCtrl> {
public:
    /// The node whether or not it shows; the caller tests that it is still in a tree.
    engine::Node* getTar(int kind, const Value& param = {}) const;
};

struct GuideTargetRegistration {
    /// Gets the step's or tip's parameter; gives null while the control does not exist.
    using Getter = engine::Node* (*)(const Value& param);

    GuideTargetRegistration(GuideTarType kind, Getter getter);
};

}  // namespace game
