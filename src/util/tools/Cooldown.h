// A request that goes at most once in a rest (`RequestRest`), and a button that rests for some seconds after each
// click: while it rests it is disabled, and its title shows the seconds left after its text. The time of the last click
// of each key is kept by the controller, so that the rest outlasts the screen:
//
//     util::ClickTimes _clickTimes;                    // a member of the controller's model
//     util::CooldownTitle _applyCooldown{scope()};     // a member of the row
//     _applyCooldown.show(button("applyBtn"), lang[1030], model.getBtnClickTime(key), kApplyRest);
#pragma once

#include <functional>
#include <map>
#include <string>

#include "util/tools/Countdown.h"

namespace engine {
class Button;
}

namespace util {

/// Server times of the last click of each key.
class ClickTimes {
public:
    /// 0 for a key never clicked.
    int64_t getBtnClickTime(std::string_view key) const;
    void setClickTime(std::string_view key, int64_t time);
    /// Now, by the server's clock.
    void click(std::string_view key);
    void clear() { _times.clear(); }

private:
    std::map<std::string, int64_t, std::less<>> _times;
};

/// A request limited by the client itself, a member of its controller: `if (!_rest.tryStart(5, onOver)) return
/// showNotice(kStillResting);` before the send. The rest starts with the request, not with its answer; `onOver` runs
/// once it is over. Its scope's end stops it.
class RequestRest {
public:
    explicit RequestRest(sys::Scope& scope) : _scope(&scope) {}
    RequestRest(const RequestRest&) = delete;
    RequestRest& operator=(const RequestRest&) = delete;

    /// True, and the rest starts, when none runs; false, and nothing changes, while one does.
    bool tryStart(double seconds, std::function<void()> onOver = {});
    bool isResting() const { return _timer != 0; }
    /// The rest's timer while it runs, else 0.
    sys::TimerId timer() const { return _timer; }

private:
    sys::Scope* _scope;
    sys::TimerId _timer = 0;
};

enum class CooldownForm {
    Brackets,  ///< "申请(9)"
    Appended,  ///< "刷新9"
};

std::string cooldownTitle(std::string_view title, int64_t left, CooldownForm form);

class CooldownTitle {
public:
    explicit CooldownTitle(sys::Scope& scope) : _countdown(scope) {}

    /// Draws the button for a key last clicked at `lastClick`, in server seconds (0 for never). While it rests the
    /// title counts down once a second; then the button is enabled with its plain title and `onReady` runs.
    void show(engine::Button& button, std::string title, int64_t lastClick, int64_t seconds,
              CooldownForm form = CooldownForm::Brackets, std::function<void()> onReady = {});
    /// The same for a rest that starts now and that nobody keeps.
    void start(engine::Button& button, std::string title, int64_t seconds, CooldownForm form = CooldownForm::Brackets,
               std::function<void()> onReady = {});
    bool isResting() const { return _countdown.isRunning(); }

private:
    Countdown _countdown;
};

}  // namespace util
