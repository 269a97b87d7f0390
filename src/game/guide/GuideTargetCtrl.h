// Finds the live control at which a tutorial step or a tip points. Each feature declares the kinds of its own controls
// and announces how they are found, from its own folder; a kind that nobody has announced, or whose window is not open,
// gives null.
//
//     inline constexpr GuideTarType INTERFACE_CLOSE{1};
//     const GuideTargetRegistration kClose(INTERFACE_CLOSE,
//                                          [](const Value&) { return CommonCtrl::instance->getCommonCloseBtn(); });
#pragma once

#include <string>
#include <vector>

#include "data/fields/Value.h"
#include "game/base/BaseCtrl.h"
#include "game/guide/GuideConst.h"
#include "sys/Registry.h"

namespace engine {
class Node;
}

namespace game {

class GuideTargetCtrl final : public BaseCtrl<GuideTargetCtrl> {
public:
    /// The node whether or not it shows; the caller tests that it is still in a tree.
    engine::Node* getTar(int kind, const Value& param = {}) const;

    /// A code registered twice, or one that is not a positive number: one line for each. Empty when all is well.
    static std::vector<std::string> registrationFaults();
};

struct GuideTarget {
    int key;
    /// Gets the step's or tip's parameter; gives null while the control does not exist.
    engine::Node* (*getter)(const Value& param);
};

/// The first registration of a code answers for it.
struct GuideTargetRegistration : sys::Registration<GuideTarget> {
    using Getter = engine::Node* (*)(const Value& param);

    GuideTargetRegistration(GuideTarType kind, Getter getter) : Registration(kind.code, getter) {}
};

}  // namespace game
