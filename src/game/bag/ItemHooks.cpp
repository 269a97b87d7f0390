#include "game/bag/ItemHooks.h"

#include <map>

#include "data/cfg/ItemData.h"

namespace game {
namespace {

struct ItemConditionCheck {
    ItemConditionRegistration::Check met = nullptr;
    bool decides = false;
};

std::map<std::string_view, ItemConditionCheck, std::less<>>& itemConditionChecks() {
    static std::map<std::string_view, ItemConditionCheck, std::less<>> checks;
    return checks;
}

std::map<std::string_view, ItemOpener, std::less<>>& itemOpeners() {
    static std::map<std::string_view, ItemOpener, std::less<>> openers;
    return openers;
}

}  // namespace

ItemConditionRegistration::ItemConditionRegistration(std::string_view label, Check met, bool decides) : _label(label) {
    itemConditionChecks().insert_or_assign(label, ItemConditionCheck{met, decides});
}

ItemConditionRegistration::~ItemConditionRegistration() {
    itemConditionChecks().erase(_label);
}

ItemOpenerRegistration::ItemOpenerRegistration(std::string_view openview, ItemOpener opener) : _openview(openview) {
    itemOpeners().insert_or_assign(openview, opener);
}

ItemOpenerRegistration::~ItemOpenerRegistration() {
    itemOpeners().erase(_openview);
}

bool ItemHooks::meets(const config::Condition& condition) {
    const auto found = itemConditionChecks().find(condition.label);
    return found == itemConditionChecks().end() || found->second.met(condition);
}

bool ItemHooks::meetAll(const std::vector<config::Condition>& conditions) {
    for (const config::Condition& condition : conditions) {
        const auto found = itemConditionChecks().find(condition.label);
        if (found == itemConditionChecks().end()) continue;
        if (!found->second.met(condition)) return false;
        if (found->second.decides) return true;
    }
    return true;
}

const ItemOpener* ItemHooks::openerOf(const config::ItemRow& row) {
    if (!row.openview.isText()) return nullptr;
    const auto found = itemOpeners().find(row.openview.asText());
    return found == itemOpeners().end() ? nullptr : &found->second;
}

}  // namespace game
