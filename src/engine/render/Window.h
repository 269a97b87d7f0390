// The game's window and the graphics device behind it. However it is sized, it shows the whole design screen, as large
// as fits, between black bars.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Renderer;

namespace engine {

/// Where the design screen lies on a surface.
struct Letterbox {
    Rect area;  ///< In whole pixels, y downwards.
    float pixelsPerUnit = 1;

    static Letterbox fit(Size surface);

    Vec2 toDesign(Vec2 pixel) const;
    Rect toPixels(const Rect& designRect) const;
};

/// The display, open for as long as this lives. Opened ahead of the window, it tells what a window on it could show
/// before one opens, so that the sheets that load meanwhile are decoded once, at the density that the window needs.
class Display {
public:
    /// Throws when there is no display to reach.
    explicit Display(bool offscreen = false);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// As `Window::getMostPixelsPerUnit`, for the main display, and counting a point as one pixel: a window on a HiDPI
    /// display may reach more.
    float getMostPixelsPerUnit() const;
};

class Window {
public:
    struct Options {
        std::string title;
        Size size = kDesignSize;
        bool offscreen = false;  ///< Draws without a display.
    };

    /// Throws when there is nothing to draw on.
    explicit Window(const Options& options);
    ~Window();

    /// In the pixels that are drawn.
    Letterbox getOutputBox() const;
    /// In the coordinates that the mouse reports, which are coarser on a HiDPI display.
    Letterbox getPointerBox() const;
    Size getPointerSize() const;
    /// The most pixels per design unit that the window can reach on its display, were it to fill it; a window without
    /// a display has no such limit.
    float getMostPixelsPerUnit() const;

    SDL_Renderer* getDevice() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
