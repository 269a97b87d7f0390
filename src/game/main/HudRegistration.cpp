/*
 * Answers the main screen's questions about what features have registered, from four registries:
 * panels, notice buttons, panel actions and become-stronger targets. The lookups read the
 * registries afresh on each call and keep no state of their own. They pass over bad or repeated
 * registrations without a word, while faults walks the same registries and puts each problem into
 * a line of text.
 */
#include "game/main/HudRegistration.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

namespace game {
namespace {

/// The layout has no slot of this tag.
constexpr int kUnusedTag = 2;

/// Tag 0 names the layout's own buttons, and the joystick is the main screen's own.
bool holdsPanel(HudSlot slot) {
    const int tag = static_cast<int>(slot);
    return tag >= static_cast<int>(HudSlot::RolePanel) && tag <= static_cast<int>(HudSlot::GuideTaskPanel) &&
           tag != kUnusedTag && slot != HudSlot::Rocker;
}

// The map sorts by name, so the lines come out in name order whatever the order of registration. A
// name used three times gives one line with the count 3.
void addRepeats(const std::vector<std::string_view>& names, std::string_view what, std::vector<std::string>& found) {
    std::map<std::string_view, int> counts;
    for (const std::string_view name : names) ++counts[name];
    for (const auto& [name, count] : counts) {
        if (count > 1) found.push_back(fmt::format("{} {} is registered {} times", what, name, count));
    }
}

using HudPanels = sys::Registry<HudPanelEntry>;
using HudNoticeButtons = sys::Registry<NoticeButton>;
using HudActions = sys::Registry<HudAction>;
using HudStrongTargets = sys::Registry<StrongTarget>;

}  // namespace

const HudPanelEntry* HudRegistry::panelOf(HudSlot slot) {
    // Refusing the slot here also keeps a panel registered under it by mistake out of panels.
    if (!holdsPanel(slot)) return nullptr;
    const auto found = std::ranges::find(HudPanels::entries(), slot, &HudPanelEntry::slot);
    return found == HudPanels::entries().end() ? nullptr : *found;
}

std::vector<const HudPanelEntry*> HudRegistry::panels() {
    std::vector<const HudPanelEntry*> inOrder;
    // Walking the tags instead of the entries gives the order of the slots and at most one panel
    // for each. A second registration for a taken slot is left out, and a tag without a panel is
    // skipped.
    for (int tag = 0; tag <= static_cast<int>(HudSlot::GuideTaskPanel); ++tag) {
        if (const HudPanelEntry* panel = panelOf(HudSlot{tag})) inOrder.push_back(panel);
    }
    return inOrder;
}

std::vector<NoticeButton> HudRegistry::noticeButtons() {
    std::vector<NoticeButton> all;
    // The entries are copied, but their names are views, so the text behind them must outlive the
    // copies.
    for (const NoticeButton* button : HudNoticeButtons::entries()) all.push_back(*button);
    return all;
}

std::vector<HudAction> HudRegistry::actionsOf(HudSlot panel) {
    std::vector<HudAction> found;
    for (const HudAction* action : HudActions::entries()) {
        // Repeats of one handler are all returned, in the registry's order; only faults tells of
        // them.
        if (action->panel == panel) found.push_back(*action);
    }
    return found;
}

StrongTargetRegistration::Open HudRegistry::strongTargetOf(std::string_view type) {
    const StrongTarget* target = HudStrongTargets::find(type);
    return target ? target->open : nullptr;
}

std::vector<std::string> HudRegistry::faults() {
    std::vector<std::string> found;
    std::set<HudSlot> taken;
    std::vector<std::string_view> nodes;
    for (const HudPanelEntry* panel : HudPanels::entries()) {
        const int tag = static_cast<int>(panel->slot);
        if (!holdsPanel(panel->slot)) found.push_back(fmt::format("the slot {} holds no panel", tag));
        // The insert fails from the second use of a slot on, so three panels in one slot give this
        // line twice.
        if (!taken.insert(panel->slot).second) found.push_back(fmt::format("the slot {} is registered twice", tag));
        nodes.push_back(panel->nodeName);
    }
    addRepeats(nodes, "the slot node", found);

    std::vector<std::string_view> names;
    std::vector<std::string_view> handlers;
    for (const NoticeButton* button : HudNoticeButtons::entries()) {
        names.push_back(button->button);
        handlers.push_back(button->handler);
        if (!button->onTap) found.push_back(fmt::format("the notice button {} does nothing", button->button));
    }
    addRepeats(names, "the notice button", found);
    addRepeats(handlers, "the notice handler", found);

    std::vector<std::string> panelHandlers;
    for (const HudAction* action : HudActions::entries()) {
        // The slot is part of the name because two panels may use the same handler name; only a
        // repeat within one panel is a fault.
        panelHandlers.push_back(fmt::format("{} of the slot {}", action->handler, static_cast<int>(action->panel)));
        if (!action->onTap) found.push_back(fmt::format("the action {} does nothing", action->handler));
    }
    // The views are taken once the list of strings is complete. Taken while it grew, they could
    // dangle, since growth moves the strings.
    std::vector<std::string_view> panelHandlerNames(panelHandlers.begin(), panelHandlers.end());
    addRepeats(panelHandlerNames, "the panel action", found);

    std::vector<std::string_view> strongTypes;
    for (const StrongTarget* target : HudStrongTargets::entries()) strongTypes.push_back(target->key);
    addRepeats(strongTypes, "the become-stronger target", found);

    return found;
}

}  // namespace game
