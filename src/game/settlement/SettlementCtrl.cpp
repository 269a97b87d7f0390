/*
 * Keeps a map from result type to the function that opens its view, and hands each record to the
 * entry of its type.
 */
#include "game/settlement/SettlementCtrl.h"

#include <map>

#include "engine/base/Log.h"
#include "game/settlement/SettlementEvent.h"

namespace game {
namespace {

const sys::ModuleRegistration<SettlementCtrl> kModule("settlement");

// Built on first use, so registrations made during static initialisation find it whatever the
// order of their files.
std::map<int, SettlementViewRegistration::Opener>& openers() {
    static std::map<int, SettlementViewRegistration::Opener> registered;
    return registered;
}

}  // namespace

SettlementViewRegistration::SettlementViewRegistration(int viewType, Opener open) {
    // `emplace` keeps the first opener when a type is registered twice.
    openers().emplace(viewType, std::move(open));
}

void SettlementCtrl::init() {
    listen(SettlementEvent::OPEN_SETTLEMENT_VIEW, [this](const SettlementRecord& record) { openView({}, record); });
}

void SettlementCtrl::openView(const std::string&, SettlementRecord record) {
    const auto found = openers().find(record.viewType);
    if (found == openers().end()) {
        engine::logWarning("No result view of type {}", record.viewType);
        return;
    }
    found->second(std::move(record));
}

}  // namespace game
