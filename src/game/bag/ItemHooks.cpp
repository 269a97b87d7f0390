/*
 * Answers questions about item conditions and openers by looking up the newest registration for a
 * label or window name at each call.
 */
#include "game/bag/ItemHooks.h"

#include "data/cfg/ItemData.h"

namespace game {
namespace {

/// The newest registration's; null for a label that no feature checks.
const ItemConditionCheck* itemConditionCheckOf(std::string_view label) {
    return sys::Registry<ItemConditionCheck>::findLatest(label);
}

}  // namespace

bool ItemHooks::meets(const config::Condition& condition) {
    const ItemConditionCheck* check = itemConditionCheckOf(condition.label);
    return !check || check->met(condition);
}

bool ItemHooks::meetAll(const std::vector<config::Condition>& conditions) {
    for (const config::Condition& condition : conditions) {
        const ItemConditionCheck* check = itemConditionCheckOf(condition.label);
        if (!check) continue;
        if (!check->met(condition)) return false;
        // Order counts: if the first condition holds and decides, a failing second one is not
        // asked; if the failing one comes first, the result is false.
        if (check->decides) return true;
    }
    return true;
}

const ItemOpener* ItemHooks::openerOf(const config::ItemRow& row) {
    if (!row.openview.isText()) return nullptr;
    const ItemOpenerEntry* found = sys::Registry<ItemOpenerEntry>::findLatest(row.openview.asText());
    // The pointer leads into the registered entry, so it must not be kept beyond that
    // registration.
    return found ? &found->opener : nullptr;
}

}  // namespace game
