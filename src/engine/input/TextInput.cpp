/*
 * Hands text, compositions and edit keys to the client that has the keyboard, changing its own
 * state before each callback.
 */
#include "engine/input/TextInput.h"

#include <utility>

#include "engine/base/Error.h"

namespace engine {

void TextInput::acquire(Client& client) {
    if (isHeldBy(client)) return;
    _composing = false;
    // The new client is already in place, so a `release` from within `onKeyboardLost` does
    // nothing.
    if (Client* previous = std::exchange(_client, &client)) guarded([&] { previous->onKeyboardLost(); });
}

void TextInput::release(const Client& client) {
    if (!isHeldBy(client)) return;
    _client = nullptr;
    _composing = false;
}

std::optional<Rect> TextInput::getCursorRect() const {
    return _client ? std::optional(_client->getCursorRect()) : std::nullopt;
}

void TextInput::type(std::string_view text) {
    // Clears the unfinished text first; that callback may release the keyboard, hence the check
    // after it.
    if (_composing) compose({});
    if (_client) guarded([&] { _client->onTextTyped(text); });
}

void TextInput::compose(std::string_view text) {
    if (!_client) return;
    _composing = !text.empty();
    guarded([&] { _client->onComposition(text); });
}

void TextInput::press(EditKey key) {
    if (_client && !_composing) guarded([&] { _client->onEditKey(key); });
}

}  // namespace engine
