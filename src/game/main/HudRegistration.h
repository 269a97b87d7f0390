// How a feature puts its parts on the main screen from its own folder: a panel into one of the layout's slots, and a
// button into the bottom row of requests that wait. The main screen mounts the panels in the order of the slots' tags,
// so adding a feature edits nothing of the main screen's own:
//
//     const HudPanelRegistration<SitPanel> kPanel(HudSlot::SitPanel, "SitPanelNode");
//
//     const NoticeButtonRegistration kInvite({
//         .button = "inviteBtn",
//         .handler = "inviteClick",
//         .onTap = [](NoticeButtons&) { TeamCtrl::instance->showInviteListView(); },
//         .watch = [](NoticeButtons& row) { row.countFrom(TeamEvent::SHOW_INVITE_BTN, "inviteBtn"); }});
//
// A registration counts for as long as it lives.
#pragma once

#include <concepts>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "data/fields/Int64.h"
#include "game/base/HudTypes.h"
#include "game/base/UITemplate.h"
#include "sys/Registry.h"

namespace sys {
class Scope;
}

namespace game {

class NoticeButtons;
struct StrongEntry;

struct HudPanelHooks {
    /// Listens, for as long as the main screen's controller lives, to what changes the panel.
    void (*follow)(sys::Scope& scope) = nullptr;
    /// Runs each time the main screen has opened, once its function buttons are made.
    void (*opened)() = nullptr;
};

struct HudPanelEntry {
    HudSlot slot{};
    /// The layout's node that holds it.
    std::string_view nodeName;
    UITemplate& (*mount)(engine::Node& holder) = nullptr;
    HudPanelHooks hooks;
};

template <std::derived_from<UITemplate> Panel>
struct HudPanelRegistration : sys::Registration<HudPanelEntry> {
    HudPanelRegistration(HudSlot slot, std::string_view nodeName, HudPanelHooks hooks = {})
        : Registration(slot, nodeName, &mount, hooks) {}

private:
    static UITemplate& mount(engine::Node& holder) { return addTemplate<Panel>(holder); }
};

/// A button of the bottom row. It shows while the count that it was last given is above 0.
struct NoticeButton {
    /// Its name in the main layout.
    std::string_view button;
    /// The name that the layout calls its tap by.
    std::string_view handler;
    void (*onTap)(NoticeButtons& row) = nullptr;
    /// Listens, in the row's scope, to what shows and hides it.
    void (*watch)(NoticeButtons& row) = nullptr;
};

using NoticeButtonRegistration = sys::Registration<NoticeButton>;

/// A button of one of the main screen's own panels whose tap is a feature's: the panel names the handler that its
/// layout calls, and the feature says what the tap does. In the function menu, the handler is the function's atom,
/// and the action stands in for opening the function.
///
///     const HudActionRegistration kOpenMap(HudSlot::MapPanel, "openMap", [] { WorldMapCtrl::instance->openView(); });
struct HudAction {
    HudSlot panel{};
    std::string_view handler;
    void (*onTap)() = nullptr;
};

using HudActionRegistration = sys::Registration<HudAction>;

/// How the become-stronger list opens an entry of a type that names no container tab.
///
///     const StrongTargetRegistration kTokens("XINWU", [](const StrongEntry& entry) { ... });
struct StrongTarget {
    std::string_view key;
    void (*open)(const StrongEntry& entry);
};

struct StrongTargetRegistration : sys::Registration<StrongTarget> {
    using Open = void (*)(const StrongEntry& entry);
    StrongTargetRegistration(std::string_view type, Open open,
                             std::source_location where = std::source_location::current())
        : Registration(where, type, open) {}
};

namespace HudRegistry {

/// The first panel registered for the slot; null for none, and for a slot that holds no panel.
const HudPanelEntry* panelOf(HudSlot slot);
/// The panel of each slot that has one, in the order of the tags.
std::vector<const HudPanelEntry*> panels();
std::vector<NoticeButton> noticeButtons();
/// The actions that features give the buttons of this panel.
std::vector<HudAction> actionsOf(HudSlot panel);
/// Null for a type that no feature registers.
StrongTargetRegistration::Open strongTargetOf(std::string_view type);
/// A panel under a slot that holds none, a slot or node taken twice, a button or handler named twice, a button that
/// does nothing: one line for each. Empty when every registration is sound.
std::vector<std::string> faults();

}  // namespace HudRegistry
}  // namespace game
