/*
 * Opens the display, the window and its device, and works out where the design screen lies on a
 * surface. Output pixels and pointer coordinates each go through `Letterbox::fit`, so both give
 * the same picture at their own scale. Failures to open any of the three end in `fail`, while a
 * failed query of the desktop only lifts the limit that it would have set.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <limits>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/render/Sdl.h"

namespace engine {

namespace {

constexpr Size kLeastSize = kDesignSize * 0.25f;
/// The part of a small desktop that the window may take, leaving room for its frame.
constexpr float kDesktopShare = 0.92f;

bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// Infinity stands for no limit, so callers can take a minimum without a special case.
float mostPixelsPerUnitOn(int displayIndex, float pixelsPerPoint) {
    SDL_DisplayMode display;
    if (!hasDisplay() || displayIndex < 0 || SDL_GetDesktopDisplayMode(displayIndex, &display) != 0) {
        return std::numeric_limits<float>::infinity();
    }
    return Letterbox::fit(Size(display.w, display.h) * std::max(pixelsPerPoint, 1.f)).pixelsPerUnit;
}

// A size that fits is returned unchanged. Otherwise the result has the design screen's
// proportions, not those of `wanted`.
Size fitOnDesktop(Size wanted) {
    SDL_Rect desktop;
    if (!hasDisplay() || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    const Size room(desktop.w, desktop.h);
    if (wanted.width <= room.width && wanted.height <= room.height) return wanted;
    return Letterbox::fit(room * kDesktopShare).area.size;
}

}  // namespace

Display::Display(bool offscreen) {
    // Has to come before the video subsystem starts, which is when SDL picks its driver; the
    // priority puts it above the environment's choice.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot reach the display: {}", SDL_GetError());
}

Display::~Display() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

float Display::getMostPixelsPerUnit() const {
    return mostPixelsPerUnitOn(0, 1);
}

Letterbox Letterbox::fit(Size surface) {
    // The tighter side decides: a surface twice as wide as the design screen but just as high
    // gives a scale of 1, with bars left and right. Counting at least one pixel each way keeps the
    // scale above zero, as `toDesign` divides by it.
    const float scale =
        std::min(std::max(surface.width, 1.f) / kDesignSize.width, std::max(surface.height, 1.f) / kDesignSize.height);
    const Size size{std::round(kDesignSize.width * scale), std::round(kDesignSize.height * scale)};
    return {{{std::floor((surface.width - size.width) / 2), std::floor((surface.height - size.height) / 2)}, size},
            scale};
}

Vec2 Letterbox::toDesign(Vec2 pixel) const {
    const Vec2 fromTop = (pixel - area.origin) / pixelsPerUnit;
    return {fromTop.x, kDesignSize.height - fromTop.y};
}

// The upper edge of the rectangle, its `maxY` in design units, becomes the origin, as pixels count
// downwards.
Rect Letterbox::toPixels(const Rect& designRect) const {
    const Vec2 fromTop{designRect.minX(), kDesignSize.height - designRect.maxY()};
    return {area.origin + fromTop * pixelsPerUnit, designRect.size * pixelsPerUnit};
}

struct Window::State {
    explicit State(bool offscreen) : display(offscreen) {}

    // Members are destroyed from the last to the first, so the device goes before its window and
    // the window before the display. Keep this order.
    Display display;
    Sdl<SDL_Window> window;
    Sdl<SDL_Renderer> device;
};

Window::Window(const Options& options) : _state(std::make_unique<State>(options.offscreen)) {
    if (!options.offscreen && !hasDisplay()) logWarning("there is no display: the game runs unseen");
    const Size size = fitOnDesktop(options.size);
    _state->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_state->window) fail("cannot open a window: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(_state->window.get(), static_cast<int>(kLeastSize.width),
                             static_cast<int>(kLeastSize.height));

    // No vertical sync: the clock paces the game, not the display.
    _state->device.reset(SDL_CreateRenderer(_state->window.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (!_state->device) fail("cannot draw in the window: {}", SDL_GetError());
}

Window::~Window() = default;

Letterbox Window::getOutputBox() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(getDevice(), &width, &height);
    return Letterbox::fit({width, height});
}

Letterbox Window::getPointerBox() const {
    return Letterbox::fit(getPointerSize());
}

Size Window::getPointerSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_state->window.get(), &width, &height);
    return {width, height};
}

float Window::getMostPixelsPerUnit() const {
    // On a HiDPI display the window has more pixels to draw than the display has points.
    const float pixelsPerPoint = getOutputBox().area.size.width / std::max(getPointerBox().area.size.width, 1.f);
    return mostPixelsPerUnitOn(SDL_GetWindowDisplayIndex(_state->window.get()), pixelsPerPoint);
}

SDL_Renderer* Window::getDevice() const {
    return _state->device.get();
}

}  // namespace engine
