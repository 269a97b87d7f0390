#include "game/operate/TravelRules.h"

#include <map>

namespace game {
namespace {

std::map<TravelRule, TravelRuleRegistration::Holds>& travelRules() {
    static std::map<TravelRule, TravelRuleRegistration::Holds> byRule;
    return byRule;
}

}  // namespace

TravelRuleRegistration::TravelRuleRegistration(TravelRule rule, Holds holds) : _rule(rule) {
    travelRules().insert_or_assign(rule, holds);
}

TravelRuleRegistration::~TravelRuleRegistration() {
    travelRules().erase(_rule);
}

bool TravelRuleRegistration::holds(TravelRule rule) {
    const auto found = travelRules().find(rule);
    return found != travelRules().end() && found->second();
}

}  // namespace game
