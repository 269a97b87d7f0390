// What the rest of the client can do with a function, by its atom, without knowing the feature behind it. The table of
// atoms and of their buttons' places is fixed; each feature supplies the operations from its own source file:
//
//     const FuncOpenRegistration kEntry("fun_open_shop", {
//         .openView = [](const Value& param) { ShopCtrl::instance->openView(param); },
//         .checkRedPoint = [] { ShopCtrl::instance->checkRedPoint(); }});
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/fields/Value.h"

namespace engine {
class Node;
}

namespace game {

struct FuncOperations {
    /// `param` is whatever the function's window takes, such as a tab or a page; mostly it is absent.
    std::function<void(const Value& param)> openView;
    /// Has the feature report its red dot again; see `MainEvent`.
    std::function<void()> checkRedPoint;
    /// The combat power that the function gives. `param` is a container tab.
    std::function<int64_t(const Value& param)> getAllPower;
};

/// Only `openView` is always set.
struct FuncOpenEntry : FuncOperations {
    std::string_view atom;
    /// Null while the main screen has no such button. For most buttons of the function menu, true gives the button
    /// that unfolds the menu while it is folded.
    std::function<engine::Node*(bool orMenuButton)> getButton;
};

/// Sets those operations of the atom's entry that are given.
struct FuncOpenRegistration {
    FuncOpenRegistration(std::string_view atom, FuncOperations operations);
};

/// Which tabs of a container have a red dot.
using PopList = std::map<std::string, bool>;

namespace FuncOpenConfig {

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

}  // namespace FuncOpenConfig
}  // namespace game
