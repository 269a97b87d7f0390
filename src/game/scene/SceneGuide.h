// What the scene asks of the tutorial, which stands above it and answers from its own source file:
//
//     const SceneGuideRegistration kGuideCtrlSceneGuide({
//         .isCreateRole = [] { return GuideCtrl::instance->isCreateRole(); },
//         ...});
//
// The newest registration answers. While none lives, the role is not a new one, and the staged fight has no skills of
// its own.
#pragma once

#include <optional>

#include "sys/Registry.h"

namespace game {

struct SceneGuideCalls {
    /// The role was made in this session, and the tutorial's start has not yet let it go.
    bool (*isCreateRole)() = nullptr;
    /// The next skill of the tutorial's staged fight against show monsters, which it uses up.
    std::optional<int> (*takePreSkill)() = nullptr;
};

struct SceneGuideRegistration : sys::Registration<SceneGuideCalls> {
    explicit SceneGuideRegistration(const SceneGuideCalls& calls) : Registration(calls) {}
};

namespace SceneGuide {

bool isCreateRole();
/// None once the staged fight's skills are used up.
std::optional<int> takePreSkill();

}  // namespace SceneGuide
}  // namespace game
