// Passes what happens at the window on to the engine: mouse and fingers as touches, keys as text input, minimising as
// the background, closing as a request to quit.
#pragma once

#include <optional>

#include "engine/render/Window.h"

namespace engine {

class WindowEvents {
public:
    explicit WindowEvents(const Window& window);

    /// Handles every event that is waiting.
    void pump();

private:
    void followTextCursor();

    const Window& _window;
    std::optional<Rect> _textCursor;
};

}  // namespace engine
