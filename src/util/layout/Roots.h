// A built layout's widgets by name, and what its widgets report.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/Strings.h"
#include "engine/ui/Widget.h"

namespace util {

struct Roots {
    engine::Handle<engine::Node> root;
    /// A name that is used twice stands for the widget built last.
    engine::StringMap<engine::Handle<engine::Node>> named;

    engine::Node* find(std::string_view name) const {
        const auto found = named.find(name);
        return found == named.end() ? nullptr : found->second.get();
    }
};

struct LayoutEvent {
    engine::Widget& sender;
    engine::TouchPhase phase = engine::TouchPhase::ENDED;  ///< For a "touch" handler.
    std::optional<engine::WidgetEvent> type;               ///< For an "event" handler.
};

/// Hands an event to whatever the layout's owner has under the handler's name, if anything.
using Dispatcher = std::function<void(std::string_view handler, const LayoutEvent&)>;

}  // namespace util
