// The turn of a painted page: its content is seen through a window that narrows to nothing from one side while a
// scroll roller crosses the page, and widens again once the page has changed behind it.
//
//     _wipe.attach(node("layoutNode"), node("mask").detach(), node("Image_7"), {&node("scroll1"), &node("scroll2")});
//     _wipe.play(PageWipe::Toward::Next, [this] { setData(chapter + 1); });
#pragma once

#include <array>
#include <functional>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace util {

class PageWipe {
public:
    /// The left roller crosses toward the previous page, the right one toward the next.
    enum class Toward { Prev = 1, Next = 2 };

    static constexpr double kHalfSeconds = 0.5;

    PageWipe() = default;
    PageWipe(const PageWipe&) = delete;
    PageWipe& operator=(const PageWipe&) = delete;
    ~PageWipe();

    /// Moves `content` into a clip of the same place in its parent, seen only through `mask` (which is never drawn)
    /// laid over `window` and stretched to its size. The rollers, left then right, stay above and are remembered
    /// where they stand now.
    void attach(engine::Node& content, engine::Owned<engine::Node> mask, const engine::Node& window,
                std::array<engine::Node*, 2> rollers);

    /// Turns the page: `midpoint` runs when the window has closed. A turn under way is cut short, and its midpoint
    /// never runs, so that two quick presses turn one page.
    void play(Toward toward, std::function<void()> midpoint);
    bool isPlaying() const { return _playing; }

    /// The window in the clip's coordinates, for its full width.
    engine::Rect window() const { return _window; }
    /// The shown share of the window's width, from 0 to 1.
    float openShare() const;

private:
    void stop();

    engine::Handle<engine::Node> _mask;
    std::array<engine::Handle<engine::Node>, 2> _rollers;
    std::array<engine::Vec2, 2> _rollerStarts{};
    engine::Rect _window;
    engine::Vec2 _fullScale{1, 1};
    bool _playing = false;
};

}  // namespace util
