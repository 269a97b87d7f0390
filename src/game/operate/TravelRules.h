// What a walk across the world asks of the features that decide how the role may travel, each answered from the
// owner's own folder:
//
//     const TravelRuleRegistration kFlyShoes(TravelRule::FliesByDefault, [] { return
//     SysSetCtrl::instance->getAutoShoesStatus(); });
//
// A registration counts for as long as it lives.
#pragma once

namespace game {

enum class TravelRule {
    /// The player's setting: a walk to another map goes by fly shoes unless the request says otherwise.
    FliesByDefault,
};

struct TravelRuleRegistration {
    using Holds = bool (*)();

    TravelRuleRegistration(TravelRule rule, Holds holds);
    ~TravelRuleRegistration();
    TravelRuleRegistration(const TravelRuleRegistration&) = delete;
    TravelRuleRegistration& operator=(const TravelRuleRegistration&) = delete;

    /// False while no feature answers.
    static bool holds(TravelRule rule);

private:
    TravelRule _rule;
};

}  // namespace game
