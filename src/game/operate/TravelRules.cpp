/*
 * Looks the rule up anew on each call, so the answer follows the registrations alive then.
 */
#include "game/operate/TravelRules.h"

namespace game {

bool TravelRuleRegistration::holds(TravelRule rule) {
    const TravelRuleEntry* entry = sys::Registry<TravelRuleEntry>::findLatest(rule);
    return entry && entry->holds();
}

}  // namespace game
