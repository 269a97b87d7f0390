#include "game/main/HudRegistration.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

namespace game {
namespace {

/// The layout has no slot of this tag.
constexpr int kUnusedTag = 2;

std::vector<HudPanelEntry>& registeredPanels() {
    static std::vector<HudPanelEntry> registered;
    return registered;
}

std::vector<std::pair<const void*, NoticeButton>>& buttons() {
    static std::vector<std::pair<const void*, NoticeButton>> registered;
    return registered;
}

/// Tag 0 names the layout's own buttons, and the joystick is the main screen's own.
bool holdsPanel(HudSlot slot) {
    const int tag = static_cast<int>(slot);
    return tag >= static_cast<int>(HudSlot::RolePanel) && tag <= static_cast<int>(HudSlot::GuideTaskPanel) &&
           tag != kUnusedTag && slot != HudSlot::Rocker;
}

void addRepeats(const std::vector<std::string_view>& names, std::string_view what, std::vector<std::string>& found) {
    std::map<std::string_view, int> counts;
    for (const std::string_view name : names) ++counts[name];
    for (const auto& [name, count] : counts) {
        if (count > 1) found.push_back(fmt::format("{} {} is registered {} times", what, name, count));
    }
}

template <class Entry>
using OwnedEntries = std::vector<std::pair<const void*, Entry>>;

OwnedEntries<HudAction>& actions() {
    static OwnedEntries<HudAction> registered;
    return registered;
}

OwnedEntries<PlateAction>& plateActionList() {
    static OwnedEntries<PlateAction> registered;
    return registered;
}

OwnedEntries<std::pair<RoleHold, RoleHoldHooks>>& holdList() {
    static OwnedEntries<std::pair<RoleHold, RoleHoldHooks>> registered;
    return registered;
}

OwnedEntries<std::pair<std::string_view, StrongTargetRegistration::Open>>& strongTargets() {
    static OwnedEntries<std::pair<std::string_view, StrongTargetRegistration::Open>> registered;
    return registered;
}

template <class Entry>
void dropOwnedBy(OwnedEntries<Entry>& list, const void* owner) {
    std::erase_if(list, [owner](const auto& entry) { return entry.first == owner; });
}

const RoleHoldHooks* hooksOf(RoleHold hold) {
    for (const auto& [owner, entry] : holdList()) {
        if (entry.first == hold) return &entry.second;
    }
    return nullptr;
}

}  // namespace

HudActionRegistration::HudActionRegistration(HudSlot panel, std::string_view handler, void (*onTap)()) {
    actions().emplace_back(this, HudAction{panel, handler, onTap});
}

HudActionRegistration::~HudActionRegistration() {
    dropOwnedBy(actions(), this);
}

PlateActionRegistration::PlateActionRegistration(const PlateAction& action) {
    plateActionList().emplace_back(this, action);
}

PlateActionRegistration::~PlateActionRegistration() {
    dropOwnedBy(plateActionList(), this);
}

RoleHoldRegistration::RoleHoldRegistration(RoleHold hold, RoleHoldHooks hooks) {
    holdList().emplace_back(this, std::pair{hold, hooks});
}

RoleHoldRegistration::~RoleHoldRegistration() {
    dropOwnedBy(holdList(), this);
}

StrongTargetRegistration::StrongTargetRegistration(std::string_view type, Open open) {
    strongTargets().emplace_back(this, std::pair{type, open});
}

StrongTargetRegistration::~StrongTargetRegistration() {
    dropOwnedBy(strongTargets(), this);
}

void registerHudPanel(const HudPanelEntry& entry) {
    registeredPanels().push_back(entry);
}

void unregisterHudPanel(const void* owner) {
    std::erase_if(registeredPanels(), [owner](const HudPanelEntry& entry) { return entry.owner == owner; });
}

NoticeButtonRegistration::NoticeButtonRegistration(const NoticeButton& button) {
    buttons().emplace_back(this, button);
}

NoticeButtonRegistration::~NoticeButtonRegistration() {
    std::erase_if(buttons(), [this](const auto& entry) { return entry.first == this; });
}

const HudPanelEntry* HudRegistry::panelOf(HudSlot slot) {
    if (!holdsPanel(slot)) return nullptr;
    const auto found = std::ranges::find(registeredPanels(), slot, &HudPanelEntry::slot);
    return found == registeredPanels().end() ? nullptr : &*found;
}

std::vector<const HudPanelEntry*> HudRegistry::panels() {
    std::vector<const HudPanelEntry*> inOrder;
    for (int tag = 0; tag <= static_cast<int>(HudSlot::GuideTaskPanel); ++tag) {
        if (const HudPanelEntry* panel = panelOf(HudSlot{tag})) inOrder.push_back(panel);
    }
    return inOrder;
}

std::vector<NoticeButton> HudRegistry::noticeButtons() {
    std::vector<NoticeButton> all;
    for (const auto& [owner, button] : buttons()) all.push_back(button);
    return all;
}

std::vector<HudAction> HudRegistry::actionsOf(HudSlot panel) {
    std::vector<HudAction> found;
    for (const auto& [owner, action] : actions()) {
        if (action.panel == panel) found.push_back(action);
    }
    return found;
}

std::vector<PlateAction> HudRegistry::plateActions() {
    std::vector<PlateAction> all;
    for (const auto& [owner, action] : plateActionList()) all.push_back(action);
    return all;
}

StrongTargetRegistration::Open HudRegistry::strongTargetOf(std::string_view type) {
    for (const auto& [owner, target] : strongTargets()) {
        if (target.first == type) return target.second;
    }
    return nullptr;
}

void HudRegistry::refuse(RoleHold hold) {
    const RoleHoldHooks* hooks = hooksOf(hold);
    if (hooks && hooks->refuse) hooks->refuse();
}

std::vector<std::string> HudRegistry::faults() {
    std::vector<std::string> found;
    std::set<HudSlot> taken;
    std::vector<std::string_view> nodes;
    for (const HudPanelEntry& panel : registeredPanels()) {
        const int tag = static_cast<int>(panel.slot);
        if (!holdsPanel(panel.slot)) found.push_back(fmt::format("the slot {} holds no panel", tag));
        if (!taken.insert(panel.slot).second) found.push_back(fmt::format("the slot {} is registered twice", tag));
        nodes.push_back(panel.nodeName);
    }
    addRepeats(nodes, "the slot node", found);

    std::vector<std::string_view> names;
    std::vector<std::string_view> handlers;
    for (const auto& [owner, button] : buttons()) {
        names.push_back(button.button);
        handlers.push_back(button.handler);
        if (!button.onTap) found.push_back(fmt::format("the notice button {} does nothing", button.button));
    }
    addRepeats(names, "the notice button", found);
    addRepeats(handlers, "the notice handler", found);

    std::vector<std::string> panelHandlers;
    for (const auto& [owner, action] : actions()) {
        panelHandlers.push_back(fmt::format("{} of the slot {}", action.handler, static_cast<int>(action.panel)));
        if (!action.onTap) found.push_back(fmt::format("the action {} does nothing", action.handler));
    }
    std::vector<std::string_view> panelHandlerNames(panelHandlers.begin(), panelHandlers.end());
    addRepeats(panelHandlerNames, "the panel action", found);

    std::vector<std::string_view> playerHandlers;
    for (const auto& [owner, action] : plateActionList()) {
        playerHandlers.push_back(action.handler);
        if (!action.act) found.push_back(fmt::format("the plate action {} does nothing", action.handler));
    }
    addRepeats(playerHandlers, "the player action", found);

    std::vector<std::string_view> strongTypes;
    for (const auto& [owner, target] : strongTargets()) strongTypes.push_back(target.first);
    addRepeats(strongTypes, "the become-stronger target", found);

    std::set<RoleHold> kept;
    for (const auto& [owner, entry] : holdList()) {
        if (!kept.insert(entry.first).second)
            found.push_back(fmt::format("the role's state {} is kept twice", static_cast<int>(entry.first)));
    }
    return found;
}

}  // namespace game
