// The one road from tables, links and prompts to the features' screens: it tests the target's unlock condition, and
// opens the target or tells the player why not.
#pragma once

#include "data/cfg/Records.h"

namespace config {
struct Unlock;
}

namespace sys {

namespace JumpManager {

void jumpToView(const config::Jump& jump);

/// When the condition holds, the windows that make way for a jump close; when not, a notice says what is lacking.
/// Without a row it is false, and the player sees nothing.
bool checkCondition(const config::Unlock* row, int id);

}  // namespace JumpManager

/// Gives a function jump a target of its own in place of its atom's function entry, from the feature's source file:
///
///     const sys::JumpRegistration kJump(2241, [] { ConvoyCtrl::instance->openView(); });
struct JumpRegistration {
    using Opener = void (*)();

    JumpRegistration(int id, Opener open);
};

}  // namespace sys
