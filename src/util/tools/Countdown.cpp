#include "util/tools/Countdown.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "sys/Scope.h"
#include "sys/Time.h"
#include "sys/TimerManager.h"
#include "util/RichTextEx.h"

namespace util {
namespace {

constexpr double kSecondMs = 1000;
/// Frame times add up in single precision; a second that is short by this much has passed.
constexpr double kSlack = 1e-6;

}  // namespace

Countdown::~Countdown() {
    stop();
}

void Countdown::toServerTime(int64_t endTime, Draw draw, Done done, const Options& options) {
    start(Clock::Server, static_cast<double>(endTime), INT64_MAX, std::move(draw), std::move(done), options);
}

void Countdown::fromSeconds(int64_t seconds, Draw draw, Done done, const Options& options) {
    // Held, the count runs a second longer and shows no more than its start.
    const int64_t steps = options.holdsStart ? seconds + 1 : seconds;
    const int64_t cap = options.holdsStart ? seconds : INT64_MAX;
    if (options.stepFrames > 0 || options.timerSeconds) {
        return start(Clock::Steps, static_cast<double>(steps), cap, std::move(draw), std::move(done), options);
    }
    start(Clock::Frames, static_cast<double>(steps) + sys::Time::instance->getNowTime(), cap, std::move(draw),
          std::move(done), options);
}

void Countdown::start(Clock clock, double target, int64_t cap, Draw draw, Done done, const Options& options) {
    stop();
    _clock = clock;
    _target = target;
    _cap = cap;
    _options = options;
    _draw = std::move(draw);
    _done = std::move(done);
    _shown = left();
    if (!_options.waitsFirstTick) paint(_shown);
    arm();
}

void Countdown::stop() {
    if (_timer != 0 && sys::TimerManager::instance) sys::TimerManager::instance->removeTimerById(_timer);
    _timer = 0;
}

bool Countdown::isRunning() const {
    return _timer != 0 && sys::TimerManager::instance && sys::TimerManager::instance->isLive(_timer);
}

int64_t Countdown::left() const {
    return std::max(std::min(measure(), _cap), _options.last);
}

void Countdown::paint(int64_t left) const {
    // A copy, since drawing may start the count again.
    if (const Draw draw = _draw) draw(left);
}

int64_t Countdown::measure() const {
    switch (_clock) {
        case Clock::Server: return static_cast<int64_t>(_target) - sys::Time::instance->getServerTime();
        case Clock::Frames:
            return static_cast<int64_t>(std::ceil(_target - sys::Time::instance->getNowTime() - kSlack));
        case Clock::Steps: return static_cast<int64_t>(_target);
    }
    return 0;
}

void Countdown::arm() {
    const sys::Callback<> tick{[this] { this->tick(); }, sys::CallbackId(this)};
    switch (_clock) {
        case Clock::Server: _timer = _scope->addTimer(kSecondMs, tick, sys::kRepeat); return;
        case Clock::Steps:
            _timer = _options.stepFrames > 0 ? _scope->addFrame(_options.stepFrames, tick, sys::kRepeat)
                                             : _scope->addTimer(kSecondMs, tick, sys::kRepeat);
            return;
        case Clock::Frames: {
            // Armed for the moment the shown second changes, so that the count keeps to the clock however long the
            // frames are.
            const double remaining = _target - sys::Time::instance->getNowTime();
            const int64_t shown = measure();
            const double wait = shown <= _options.last ? 1 : remaining - static_cast<double>(shown - 1);
            _timer = _scope->addTimer(std::max(wait, kSlack) * kSecondMs, tick);
        }
    }
}

void Countdown::tick() {
    if (_clock == Clock::Steps) --_target;
    if (measure() <= _options.last) {
        stop();
        if (!_options.keepsLastDrawn) paint(_options.last);
        if (const Done done = _done) done();
        return;
    }
    // Timers run before the frame clock moves on, so a timer can fire a frame before its second has passed by that
    // clock; it then waits that frame.
    const int64_t value = left();
    const sys::TimerId firing = _timer;
    if (_clock != Clock::Frames || value != _shown) {
        _shown = value;
        paint(value);
    }
    // A draw that stopped the count or started another has left its timer as it wants it.
    if (_clock == Clock::Frames && _timer == firing) arm();
}

Countdown::Draw Countdown::clockInto(engine::Text& text, Tools::CountdownForm form) {
    return [text = engine::Handle<engine::Text>(text), form](int64_t left) {
        if (text) text->setString(Tools::formatTime2(left, form));
    };
}

Countdown::Draw Countdown::textInto(engine::Text& text, int textId) {
    return [text = engine::Handle<engine::Text>(text), textId](int64_t left) {
        if (text) text->setString(config::lang.format(textId, left));
    };
}

Countdown::Draw Countdown::timeLeftInto(engine::Text& text, int textId) {
    return [text = engine::Handle<engine::Text>(text), textId](int64_t left) {
        if (text) text->setString(config::lang.format(textId, Tools::formatTime(left, Tools::TimeForm::Compact)));
    };
}

Countdown::Draw Countdown::richTimeInto(RichTextEx* text) {
    return [text = engine::Handle<RichTextEx>(text)](int64_t left) {
        if (text) text->reset(Tools::formatTime(left, Tools::TimeForm::Compact));
    };
}

}  // namespace util
