// The one road from tables, links and prompts to the features' screens: it tests the target's unlock condition, and
// opens the target or tells the player why not.
#pragma once

#include <string_view>

#include "data/cfg/Records.h"
#include "data/fields/Value.h"
#include "sys/Registry.h"

namespace config {
struct Unlock;
enum class UnlockType;
}  // namespace config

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
struct JumpTarget {
    int key;
    void (*open)();
};

struct JumpRegistration : Registration<JumpTarget> {
    using Opener = void (*)();

    JumpRegistration(int id, Opener open) : Registration(id, open) {}
};

/// Opens a function's window by its atom, for a function jump without a target of its own: the function table
/// registers it from its own source. While none is registered, such a jump opens nothing.
struct FunctionOpener {
    void (*open)(std::string_view atom, const Value& param) = nullptr;
};

struct FunctionOpenerRegistration : Registration<FunctionOpener> {
    using Opener = void (*)(std::string_view atom, const Value& param);

    explicit FunctionOpenerRegistration(Opener open) : Registration(FunctionOpener{open}) {}
};

/// Gives a jump of the kind that runs something its runner, from the feature's source file; the jump's argument is
/// the runner's, and a jump without one runs nothing:
///
///     const sys::JumpRunRegistration kEnterDungeon(53, [](int dungeon) { ... });
struct JumpRunner {
    int key;
    void (*run)(int arg);
};

struct JumpRunRegistration : Registration<JumpRunner> {
    using Runner = void (*)(int arg);

    JumpRunRegistration(int id, Runner run) : Registration(id, run) {}
};

/// Decides the unlock conditions of a type that a feature's state holds, such as an open activity; the role's level
/// and tasks are the jump's own to test. While no feature decides a type, its conditions do not hold.
struct UnlockCondition {
    config::UnlockType key;
    bool (*holds)(int value);
};

struct UnlockConditionRegistration : Registration<UnlockCondition> {
    using Holds = bool (*)(int value);

    UnlockConditionRegistration(config::UnlockType type, Holds holds) : Registration(type, holds) {}
};

}  // namespace sys
