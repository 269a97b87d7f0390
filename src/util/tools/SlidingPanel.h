// A side panel that slides out of the screen and back in, by its tab buttons or by what it shows: the HUD's task list,
// the chat window and strip, and the in-scene panels of dungeons, bosses, the guild battle and the tower. A slide that
// starts during another stops it and goes on from where the panel stands. At rest it runs nothing.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace util {

class SlidingPanel {
public:
    struct Options {
        double seconds = 0.1;
        engine::Vec2 shownAt;
        /// Where it rests when out; by default its own width left of `shownAt`, just off the screen's left edge.
        std::optional<engine::Vec2> hiddenAt;
        /// The tab that brings it in, shown while it is out, and the one that sends it out, shown while it is in.
        engine::Handle<engine::Node> showButton;
        engine::Handle<engine::Node> hideButton;
        /// The show button appears only once the panel has come to rest out, as on the guild battle's and the tower's
        /// panels; otherwise the buttons change as a slide starts.
        bool showButtonAtRest = false;
        /// Hidden once the panel has come to rest out, and shown again as it starts in, as the chat window is.
        bool hideAtRest = false;
        /// Hears where the panel came to rest: true for in.
        std::function<void(bool)> onRest;
    };

    SlidingPanel() = default;
    SlidingPanel(const SlidingPanel&) = delete;
    SlidingPanel& operator=(const SlidingPanel&) = delete;
    ~SlidingPanel();

    /// Starts with the panel in place and the buttons to match. Attaching again forgets the last panel.
    void attach(engine::Node& panel, Options options);

    void slideIn() { slide(true); }
    void slideOut() { slide(false); }
    void toggle() { slide(!_in); }
    void placeOut() { place(false); }

    /// Where it is or is going.
    bool isIn() const { return _in; }
    engine::Vec2 restingPlace(bool in) const;

private:
    void slide(bool in);
    void place(bool in);
    void showButtons(bool in, bool atRest);
    void arrive(bool in);

    engine::Handle<engine::Node> _panel;
    Options _options;
    bool _in = true;
};

}  // namespace util
