/*
 * Builds a table from view type to screen out of the registrations, then opens or closes screens
 * as events ask. `init` has to run before the other calls can find anything, and the table is not
 * changed afterwards. A record travels from the event through `openView` to the screen's own
 * opener, and on the way gets the callbacks that announce each change of showing.
 */
#include "game/common/SettlementCtrl.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "game/base/BaseView.h"
#include "game/common/SettlementEvent.h"

namespace game {
namespace {

const sys::ModuleRegistration<SettlementCtrl> kModule("settlement");

using SettlementScreens = sys::Registry<SettlementScreen>;

}  // namespace

void SettlementCtrl::init() {
    std::vector<const SettlementScreen*> screens;
    for (const SettlementScreen* screen : SettlementScreens::entries()) {
        // Of several registrations for one type only the newest passes, so no replaced screen is
        // made.
        if (SettlementScreens::findLatest(screen->key) == screen) screens.push_back(screen);
    }
    // Screens are made in order of view type, whatever order the registrations came in.
    std::ranges::sort(screens, {}, &SettlementScreen::key);
    for (const SettlementScreen* screen : screens)
        _views.emplace(screen->key, Entry{&screen->make(*this), screen->open});
    listen(SettlementEvent::OPEN_SETTLEMENT_VIEW,
           [this](const SettlementRecord& record) { openView("OPEN_SETTLEMENT_VIEW", record); });
    listen(SettlementEvent::CLOSE_SETTLEMENT_VIEW, [this] { closeView("CLOSE_SETTLEMENT_VIEW"); });
}

void SettlementCtrl::openView(const std::string&, SettlementRecord record) {
    const auto found = _views.find(record.viewType);
    if (found == _views.end()) {
        engine::logWarning("{}的界面面板为空", record.viewType);
        return;
    }
    // An open screen goes on with the record that it shows and acts on.
    if (found->second.screen->isOpen()) return;
    // Both callbacks are overwritten here, so whatever the sender put in them is lost.
    record.openCallback = record.closeCallback = [] { sys::fire(SettlementEvent::SHOWING_CHANGE); };
    found->second.open(*this, std::move(record));
}

std::vector<int> SettlementCtrl::viewTypes() const {
    std::vector<int> types;
    types.reserve(_views.size());
    for (const auto& [type, entry] : _views) types.push_back(type);
    return types;
}

const BaseView* SettlementCtrl::screenOf(int viewType) const {
    const auto found = _views.find(viewType);
    return found == _views.end() ? nullptr : found->second.screen;
}

bool SettlementCtrl::isShowing() {
    // Without a controller nothing can show, so the answer is false.
    return instance &&
           std::ranges::any_of(instance->_views, [](const auto& entry) { return entry.second.screen->isOpen(); });
}

void SettlementCtrl::closeView(const std::string&) {
    // A screen still loading its sheets is dropped too, or it would show after its mode has ended.
    for (const auto& [type, entry] : _views) {
        if (!entry.screen->isClose()) entry.screen->close();
    }
}

}  // namespace game
