// What a walk across the world asks of the features that decide how the role may travel, each answered from the
// owner's own folder:
//
//     const TravelRuleRegistration kFlyShoes(TravelRule::FliesByDefault, [] { return
//     SysSetCtrl::instance->getAutoShoesStatus(); });
//
// A registration counts for as long as it lives.
#pragma once

#include <source_location>

#include "sys/Registry.h"

namespace game {

enum class TravelRule {
    /// The player's setting: a walk to another map goes by fly shoes unless the request says otherwise.
    FliesByDefault,
};

struct TravelRuleEntry {
    TravelRule key;
    bool (*holds)() = nullptr;
};

struct TravelRuleRegistration : sys::Registration<TravelRuleEntry> {
    using Holds = bool (*)();

    TravelRuleRegistration(TravelRule rule, Holds holds, std::source_location where = std::source_location::current())
        : Registration(TravelRuleEntry{rule, holds}, where) {}

    /// False while no feature answers; the newest registration of the rule answers.
    static bool holds(TravelRule rule);
};

}  // namespace game
