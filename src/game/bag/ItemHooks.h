// What the features that own some items tell the bag, its tips and its prompts about them, by the names of the item
// table, from their own source files: whether a use condition of a label holds, and how an item whose `openview`
// names their window opens it.
//
//     const ItemConditionRegistration kGrownStep("grown_step", [](const config::Condition& condition) {
//         return ExteriorCtrl::instance->hasReached(condition); });
//     const ItemOpenerRegistration kTreasureOpener("TREASURE", {.open = [](const config::ItemRow&) {
//         TreasureMapCtrl::instance->openView(); }});
//
// A registration counts for as long as it lives.
#pragma once

#include <source_location>
#include <string_view>
#include <vector>

#include "sys/Registry.h"

namespace config {
struct Condition;
struct ItemRow;
}  // namespace config

namespace game {

struct ItemConditionCheck {
    std::string_view key;
    bool (*met)(const config::Condition& condition);
    bool decides;
};

struct ItemConditionRegistration : sys::Registration<ItemConditionCheck> {
    using Check = bool (*)(const config::Condition& condition);

    /// Once a condition that `decides` holds, the item's later conditions are not asked.
    ItemConditionRegistration(std::string_view label, Check met, bool decides = false,
                              std::source_location where = std::source_location::current())
        : Registration(where, label, met, decides) {}
};

struct ItemOpener {
    void (*open)(const config::ItemRow& row) = nullptr;
    /// Whether the window can be opened for the item now; always, without it.
    bool (*canOpen)(const config::ItemRow& row) = nullptr;
};

struct ItemOpenerEntry {
    std::string_view key;
    ItemOpener opener;
};

struct ItemOpenerRegistration : sys::Registration<ItemOpenerEntry> {
    ItemOpenerRegistration(std::string_view openview, ItemOpener opener,
                           std::source_location where = std::source_location::current())
        : Registration(where, openview, opener) {}
};

namespace ItemHooks {

/// True for a label that no feature checks.
bool meets(const config::Condition& condition);
/// Whether all the conditions hold, up to the first that holds and decides.
bool meetAll(const std::vector<config::Condition>& conditions);
/// Null for an item whose `openview` no feature opens.
const ItemOpener* openerOf(const config::ItemRow& row);

}  // namespace ItemHooks
}  // namespace game
