/*
 * Drains SDL's event queue, sorts each event by type and forwards it to the engine's singletons.
 * Pointer positions go through the window's letterbox first, so touches arrive in design
 * coordinates. Once the queue is empty, the text cursor is compared with the one last seen, and
 * SDL's text input is started, moved or stopped to match.
 */
#include "engine/app/WindowEvents.h"

#include "engine/app/Engine.h"
#include "engine/base/Error.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sdl.h"

namespace engine {

namespace {

/// No finger has this id.
constexpr int kMouseTouch = -1;

std::optional<EditKey> toEditKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        case SDLK_ESCAPE: return EditKey::Escape;
        default: return std::nullopt;
    }
}

void onKey(const SDL_Keysym& key) {
    if ((key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT))) {
        if (const Sdl<char> text{SDL_GetClipboardText()}) TextInput::instance->type(text.get());
    } else if (const auto edit = toEditKey(key.sym)) {
        TextInput::instance->press(*edit);
    }
}

void onMouseButton(const SDL_MouseButtonEvent& event, const Letterbox& box) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = box.toDesign({event.x, event.y});
    // A release counts anywhere, even outside the design area, so that a press begun inside still
    // gets its end; only new presses must lie inside.
    if (event.state == SDL_RELEASED) {
        TouchDispatcher::instance->release(point, kMouseTouch);
    } else if (Rect{{}, kDesignSize}.contains(point)) {
        TouchDispatcher::instance->press(point, kMouseTouch);
    }
}

void onFinger(const SDL_TouchFingerEvent& event, const Window& window) {
    // SDL gives finger positions as fractions of the window, so 0.5 across a pointer size 1600
    // wide becomes 800 before the letterbox maps it.
    const Vec2 point = window.getPointerBox().toDesign(window.getPointerSize().at({event.x, event.y}));
    // Masking keeps the low 31 bits of SDL's 64-bit id, so the result is never negative and cannot
    // equal kMouseTouch.
    const int id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    if (event.type == SDL_FINGERMOTION) {
        TouchDispatcher::instance->move(point, id);
    } else if (event.type == SDL_FINGERUP) {
        TouchDispatcher::instance->release(point, id);
    } else if (Rect{{}, kDesignSize}.contains(point)) {
        TouchDispatcher::instance->press(point, id);
    }
}

void onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return Engine::instance->setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Engine::instance->setInBackground(false);
        // Losing focus does not put the engine in the background, but it cancels touches, as their
        // releases may go to another window.
        case SDL_WINDOWEVENT_FOCUS_LOST: return TouchDispatcher::instance->cancelAll();
        default: return;
    }
}

void dispatch(const SDL_Event& event, const Window& window) {
    const Letterbox box = window.getPointerBox();
    switch (event.type) {
        case SDL_QUIT: return Device::instance->requestQuit();
        case SDL_WINDOWEVENT: return onWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onMouseButton(event.button, box);
        case SDL_MOUSEMOTION:
            return TouchDispatcher::instance->move(box.toDesign({event.motion.x, event.motion.y}), kMouseTouch);
        case SDL_MOUSEWHEEL:
            return TouchDispatcher::instance->wheel(box.toDesign({event.wheel.mouseX, event.wheel.mouseY}),
                                                    {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return onFinger(event.tfinger, window);
        case SDL_KEYDOWN: return onKey(event.key.keysym);
        case SDL_TEXTINPUT: return TextInput::instance->type(event.text.text);
        case SDL_TEXTEDITING: return TextInput::instance->compose(event.edit.text);
        // SDL leaves the extended text for its receiver to free, unlike the buffers inside the two
        // events above; the temporary lives until compose returns.
        case SDL_TEXTEDITING_EXT: return TextInput::instance->compose(Sdl<char>(event.editExt.text).get());
        default: return;
    }
}

}  // namespace

WindowEvents::WindowEvents(const Window& window) : _window(window) {
    // SDL may start with text input switched on; stopping it matches the empty _textCursor, from
    // which followTextCursor works out changes.
    SDL_StopTextInput();
}

void WindowEvents::pump() {
    // Each event has its own guard, so an exception ends the handling of that one and the rest of
    // the queue is still worked off.
    for (SDL_Event event; SDL_PollEvent(&event);) guarded([&] { dispatch(event, _window); });
    guarded([this] { followTextCursor(); });
}

void WindowEvents::followTextCursor() {
    std::optional<Rect> cursor = TextInput::instance->getCursorRect();
    if (cursor) cursor = _window.getPointerBox().toPixels(*cursor);
    if (cursor == _textCursor) return;

    if (!cursor) {
        SDL_StopTextInput();
    } else {
        // Only the step from no cursor to a cursor starts text input; one that merely moved just
        // updates the rectangle.
        if (!_textCursor) SDL_StartTextInput();
        const SDL_Rect place = toSdl(*cursor);
        SDL_SetTextInputRect(&place);
    }
    _textCursor = cursor;
}

}  // namespace engine
