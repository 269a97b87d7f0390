/*
 * Looks targets up by code in the registry that features fill, and checks that registry for codes
 * that are not positive or are registered more than once.
 */
#include "game/guide/GuideTargetCtrl.h"

#include <fmt/format.h>

namespace game {
namespace {

const sys::ModuleRegistration<GuideTargetCtrl> kModule("guideTarget");

using Targets = sys::Registry<GuideTarget>;

}  // namespace

engine::Node* GuideTargetCtrl::getTar(int kind, const Value& param) const {
    const GuideTarget* found = Targets::find(kind);
    // The getter runs on each call, so the node is the one that exists now and should not be kept
    // without a handle.
    return found ? found->getter(param) : nullptr;
}

std::vector<std::string> GuideTargetCtrl::registrationFaults() {
    std::vector<std::string> found;
    for (const GuideTarget* entry : Targets::entries()) {
        if (entry->key <= 0) found.push_back(fmt::format("the guide target {} has no valid code", entry->key));
    }
    for (const int code : Targets::doubled()) {
        found.push_back(fmt::format("the guide target {} is registered {} times", code, Targets::count(code)));
    }
    return found;
}

}  // namespace game
