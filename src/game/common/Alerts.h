// The confirm dialog that the player can silence for the rest of the day.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

struct AlertParam {
    enum class Type { Plain, Recharge };

    std::string str;
    std::string title;  ///< Empty for the default.
    Type type = Type::Plain;
    std::string key;  ///< A key here offers "not again today".
    std::function<void()> callback;
    std::function<void()> cancelCallback;
    /// What the dialog's close button answers; nothing without it.
    std::function<void()> dismissCallback;
};

}  // namespace game

namespace util::Tools {

/// Asks; a question that this role silenced today is confirmed at once instead.
void showAlert(const game::AlertParam& alert);
/// Stores the state of the dialog's check box.
void setAlertSilenced(std::string_view key, bool silenced);

}  // namespace util::Tools
