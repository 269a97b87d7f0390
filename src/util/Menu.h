// A small pop-up list of commands. Its owner adds it to a layout once and opens it as often as needed; a click on a
// command reports that command's key, and any click closes the menu.
#pragma once

#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace util {

class Menu : public engine::Panel {
public:
    /// Texts by key; they are listed in the order of the keys.
    using Commands = std::map<int, std::string>;

    static constexpr float Width = 160;

    /// Closed.
    Menu();

    void setClickCallback(std::function<void(int key)> callback) { _callback = std::move(callback); }
    /// What is not given stays as it was at the last opening. Does nothing while there have been no commands.
    void open(std::optional<Commands> textList = {}, std::optional<engine::Vec2> position = {});
    void close() { setVisible(false); }

private:
    engine::Button& buttonAt(size_t row);
    void choose(int key);

    std::optional<Commands> _textList;
    std::vector<engine::Handle<engine::Button>> _btnList;
    std::function<void(int)> _callback;
};

}  // namespace util
