/*
 * Looks the registries up on each call, so a find follows registrations that come and go, and its
 * null result must be tested. followAll is a single pass: it does not reach followers registered
 * after it.
 */
#include "game/guide/GuideRegistration.h"

namespace game {

void GuideTriggerRegistration::followAll(sys::Scope& scope) {
    for (const GuideTriggerFollower* follower : sys::Registry<GuideTriggerFollower>::entries()) follower->follow(scope);
}

GuideOperationRegistration::Run GuideOperationRegistration::find(GuideOperateType type) {
    const GuideOperationRunner* found = sys::Registry<GuideOperationRunner>::findLatest(type);
    return found ? found->run : nullptr;
}

GuideLimitRegistration::Blocks GuideLimitRegistration::find(GuideLimitKind kind) {
    const GuideLimitDecider* found = sys::Registry<GuideLimitDecider>::findLatest(kind);
    return found ? found->blocks : nullptr;
}

}  // namespace game
