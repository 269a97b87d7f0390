/*
 * Keeps a button or a request from going again too soon. The click times outlast a screen, and a
 * title's count is worked out from them on the server's clock, so a reopened view picks up a
 * running rest. Both ways of starting a count build the same pair of callbacks and hand them to
 * one countdown, which a new start replaces.
 */
#include "util/tools/Cooldown.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "sys/Scope.h"
#include "sys/Time.h"

namespace util {

int64_t ClickTimes::getBtnClickTime(std::string_view key) const {
    // The map's transparent comparison lets the key be looked up without building a string.
    const auto found = _times.find(key);
    return found == _times.end() ? 0 : found->second;
}

void ClickTimes::setClickTime(std::string_view key, int64_t time) {
    _times.insert_or_assign(std::string(key), time);
}

void ClickTimes::click(std::string_view key) {
    setClickTime(key, sys::Time::instance->getServerTime());
}

bool RequestRest::tryStart(double seconds, std::function<void()> onOver) {
    if (_timer) return false;
    _timer = _scope->addTimer(seconds * 1000, [this, onOver = std::move(onOver)] {
        // Cleared before the callback runs, so that the callback may start the next rest itself.
        _timer = 0;
        if (onOver) onOver();
    });
    return true;
}

std::string cooldownTitle(std::string_view title, int64_t left, CooldownForm form) {
    return form == CooldownForm::Brackets ? fmt::format("{}({})", title, left) : fmt::format("{}{}", title, left);
}

namespace {

struct Rest {
    Countdown::Draw draw;
    Countdown::Done done;
};

// Disables the button at once and returns the callbacks that count and finish. They hold a handle,
// because the button may go before the count ends; then nothing is drawn and `onReady` is skipped.
Rest restOf(engine::Button& button, const std::string& title, CooldownForm form, std::function<void()> onReady) {
    const engine::Handle<engine::Button> handle(button);
    button.setEnabled(false);
    return {[handle, title, form](int64_t left) {
                // The count also draws its last value, 0, just before it ends; that is passed
                // over, since the finish puts the plain title back.
                if (handle && left > 0) handle->setTitleText(cooldownTitle(title, left, form));
            },
            [handle, title, onReady = std::move(onReady)] {
                if (!handle) return;
                handle->setEnabled(true);
                handle->setTitleText(title);
                if (onReady) onReady();
            }};
}

}  // namespace

void CooldownTitle::show(engine::Button& button, std::string title, int64_t lastClick, int64_t seconds,
                         CooldownForm form, std::function<void()> onReady) {
    const int64_t endTime = lastClick + seconds;
    // A key never clicked rests not at all, even before the server has told the time.
    if (lastClick <= 0 || endTime <= sys::Time::instance->getServerTime()) {
        // An earlier count left running would write its seconds over the plain title at its next
        // tick.
        _countdown.stop();
        button.setEnabled(true);
        button.setTitleText(title);
        return;
    }
    Rest rest = restOf(button, title, form, std::move(onReady));
    // With a click at 100, a rest of 9 and a clock at 103, the end is 109 and the title starts at
    // 6.
    _countdown.toServerTime(endTime, std::move(rest.draw), std::move(rest.done));
}

void CooldownTitle::start(engine::Button& button, std::string title, int64_t seconds, CooldownForm form,
                          std::function<void()> onReady) {
    // A rest of no seconds leaves the button usable now, not after the count's first tick.
    if (seconds <= 0) return show(button, std::move(title), 0, 0, form);
    Rest rest = restOf(button, title, form, std::move(onReady));
    _countdown.fromSeconds(seconds, std::move(rest.draw), std::move(rest.done));
}

}  // namespace util
