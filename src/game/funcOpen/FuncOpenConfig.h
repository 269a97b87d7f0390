// What the rest of the client can do with a function, by its atom, without knowing the feature behind it. Each feature
// registers its functions from its own folder, next to its module registration: where the button stands on the main
// screen, and the operations that it supplies.
//
//     const FuncOpenRegistration kEntry("fun_open_shop", {
//         .button = FuncButton::MenuOrSwitch,
//         .openView = [](const Value& param) { ShopCtrl::instance->openView(param); },
//         .checkRedPoint = [] { ShopCtrl::instance->checkRedPoint(); }});
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/fields/Value.h"

namespace engine {
class Node;
}

namespace game {

/// Where a function's button stands on the main screen.
enum class FuncButton {
    None,
    Fixed,         ///< one of the layout's own buttons, or of the row left of the bag
    Preview,       ///< the next-unlock preview
    Rows,          ///< the icon rows
    Menu,          ///< the fold-out function menu
    MenuOrSwitch,  ///< As `Menu`, and the menu's own button can stand in for it.
};

struct FuncOperations {
    FuncButton button = FuncButton::None;
    /// The container tab that it opens, if that is always the same; without `openView` it opens that tab.
    std::string_view tab = {};
    /// Its red dot is that of its container's tabs.
    bool hasTabDots = false;
    /// `param` is whatever the function's window takes, such as a tab or a page; mostly it is absent.
    std::function<void(const Value& param)> openView;
    /// Has the feature report its red dot again; see `MainEvent`.
    std::function<void()> checkRedPoint;
    /// The combat power that the function gives. `param` is a container tab.
    std::function<int64_t(const Value& param)> getAllPower;
    /// Finds a button that `button` cannot place. For most buttons of the function menu, true gives the button that
    /// unfolds the menu while it is folded.
    std::function<engine::Node*(bool orMenuButton)> getButton;
};

/// Only `openView` is always set; `getButton` is set where the function has a button.
struct FuncOpenEntry : FuncOperations {
    std::string_view atom;
};

/// Announces a function; its entry lasts as long as the registration. A later registration of the same atom replaces
/// the operations that it gives, and counts as a second registration for as long as it lives.
struct FuncOpenRegistration {
    FuncOpenRegistration(std::string_view atom, FuncOperations operations);
    ~FuncOpenRegistration();
    FuncOpenRegistration(const FuncOpenRegistration&) = delete;
    FuncOpenRegistration& operator=(const FuncOpenRegistration&) = delete;

private:
    std::string_view _atom;
};

/// Which tabs of a container have a red dot.
using PopList = std::map<std::string, bool>;

namespace FuncOpenConfig {

/// By atom.
std::span<const FuncOpenEntry> entries();
/// Null for an atom without an entry.
const FuncOpenEntry* find(std::string_view atom);

// These two pass over an atom without an entry.
void open(std::string_view atom, const Value& param = {});
engine::Node* findButton(std::string_view atom, bool orMenuButton = false);

/// The atoms of the seven advancement lines share the button of "fun_open_grown"; any other is its own.
std::string_view buttonAtomOf(std::string_view atom);
/// The dotted tab that comes first in its container.
std::optional<std::string> firstRedTab(const PopList& popList);

/// An atom registered twice, or one that the function tables do not know: one line for each. Empty when all is well.
std::vector<std::string> faults();

}  // namespace FuncOpenConfig
}  // namespace game
