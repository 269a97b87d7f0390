// The keyboard, as text fields see it. The window feeds it, and so can a test; it passes everything on to the one
// client that has the keyboard.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

class TextInput : public Singleton<TextInput> {
public:
    class Client {
    public:
        virtual void onTextTyped(std::string_view text) = 0;
        /// The input method's unfinished text; empty when there is none.
        virtual void onComposition(std::string_view text) = 0;
        virtual void onEditKey(EditKey key) = 0;
        virtual void onKeyboardLost() = 0;
        /// On the design screen.
        virtual Rect getCursorRect() const = 0;

    protected:
        virtual ~Client() = default;
    };

    /// Gives `client` the keyboard, after telling whoever had it. It must `release` it before it is destroyed.
    void acquire(Client& client);
    /// Does nothing unless `client` has the keyboard. The client is not told.
    void release(const Client& client);
    bool isHeldBy(const Client& client) const { return _client == &client; }

    /// Where the input method should show its candidates; none while nobody has the keyboard.
    std::optional<Rect> getCursorRect() const;

    /// Typed, pasted, or finished in the input method.
    void type(std::string_view text);
    void compose(std::string_view text);
    /// Ignored during a composition, when keys belong to the input method.
    void press(EditKey key);

private:
    Client* _client = nullptr;
    bool _composing = false;
};

}  // namespace engine
