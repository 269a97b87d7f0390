// Ties the widgets of a layout to their owner's handlers, and to each other in tab groups.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/layout/Roots.h"

namespace util::LayoutHelper {

// A widget with a click or touch handler is touchable, so it swallows touches even if the owner lacks the handler.
void setClickEvent(engine::Widget& widget, const Dispatcher& dispatcher, const std::string& handler);
void setTouchEvent(engine::Widget& widget, const Dispatcher& dispatcher, const std::string& handler);
void setEventListener(engine::Widget& widget, const Dispatcher& dispatcher, const std::string& handler);

using TabGroup = std::vector<engine::Handle<engine::Widget>>;

/// Adds a button to a group in which a click selects it, and then reaches the handler given to `setClickEvent`.
void setTabGroup(const std::shared_ptr<TabGroup>& group, engine::Widget& button);
/// Disables the button and shows its "tab_s"; enables the rest of its group and shows their "tab_n".
void selectTab(engine::Widget& button);

/// Sets what a text, a digit label, an input field or a button says; throws for any other node.
void setText(engine::Node& node, std::string_view text);

}  // namespace util::LayoutHelper
