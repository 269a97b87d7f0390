// A request for the message box.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace game {

struct PopMsgParam {
    enum class Buttons { One = 1, CancelAndConfirm = 2 };

    Buttons btn_type = Buttons::One;
    std::string contens;
    std::string title;  ///< Like each caption, empty for the default.
    /// The first is for the single, cancel and corner buttons, the second for confirm.
    std::array<std::string, 2> btn_text;
    std::array<std::function<void()>, 2> btn_callback;  ///< Run after the box has closed.
    std::string noAlert;                                ///< A key here offers "do not ask again".
    bool hideCloseBtn = false;
    std::function<void()> openCallback;
    std::function<void()> closeCallback;  ///< Runs however the box closes, before the button's callback.
};

}  // namespace game
