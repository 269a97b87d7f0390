// The kinds of widget that a layout can have, and the settings that each of them takes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Json;
}

namespace util {

/// One setting, read from its description and ready to be applied to a new widget.
using Setter = std::function<void(engine::Node&)>;

/// Turns the short frame names of a layout into sheet and frame, and notes the sheets that they come from.
struct FrameSource {
    struct Frame {
        std::string sheet;
        std::string name;
    };

    std::string defaultSheet;
    std::vector<std::string>& textures;

    /// "x.png" of the default sheet, "mail/x.png", "res/effect/a.csprite/1.png", or a one-picture file under "res/".
    Frame frame(const engine::Json& value) const;
    /// Takes "mail" for "res/newui/mail.csprite", or a whole path.
    std::string useSheet(std::string_view name) const;
};

struct WidgetSetting {
    std::string_view key;
    std::function<Setter(const engine::Json&, const FrameSource&)> read;
};

struct WidgetKind {
    engine::Owned<engine::Node> (*create)();
    std::vector<WidgetSetting> settings;  ///< In the order they are applied.
};

/// Throws when there is no such kind.
const WidgetKind& widgetKind(std::string_view name);

}  // namespace util
