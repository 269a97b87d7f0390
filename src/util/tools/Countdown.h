// The seconds left of something, redrawn once a second: to a time of the server's clock, or down from a number. It
// belongs to its holder's scope, so closing the view stops it; starting it again replaces the count; it ends once, at
// its last value, with a callback.
//
//     util::Countdown _countdown{scope()};  // a member of the view
//     _countdown.toServerTime(row.end_time, util::Countdown::clockInto(text("timeText")), [this] { close(); });
//     _countdown.fromSeconds(30, util::Countdown::textInto(text("timeText"), kCloseText), guard(&MyView::close));
//     _countdown.toServerTime(endTime, util::Countdown::timeLeftInto(text("actTimeText"), kTimeLeft));
//
// How it ends: by default it draws its last value once (0); `keepsLastDrawn` stops it on the last second drawn and
// keeps that text; the done callback removes or hides what it counted.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Object.h"
#include "sys/TimerOptions.h"
#include "util/tools/TimeText.h"

namespace engine {
class Text;
}

namespace sys {
class Scope;
}

namespace util {

class RichTextEx;

struct CountdownOptions {
    int64_t last = 0;  ///< The value that ends the count, drawn before its callback.
    /// A count from a number shows its start for the first two seconds, as the result screens count.
    bool holdsStart = false;
    int stepFrames = 0;  ///< A count from a number steps every so many frames instead of every second.
    /// A count from a number steps at each firing of a repeating one-second timer, in step with a scene that its
    /// timers script, rather than by the frame clock; it drifts with the frames as such a timer does.
    bool timerSeconds = false;
    /// The end leaves the label with the last second drawn ("00:01") instead of drawing the last value, as the guild
    /// activities' clocks stop.
    bool keepsLastDrawn = false;
    /// Nothing is drawn at the start: the label keeps what it shows until the first tick, a second later, as the
    /// team dungeon's grade line counts. With `keepsLastDrawn` an end that has passed leaves the label untouched.
    bool waitsFirstTick = false;
};

class Countdown {
public:
    /// Gets the seconds left, never below the last value.
    using Draw = std::function<void(int64_t left)>;
    using Done = std::function<void()>;

    using Options = CountdownOptions;

    explicit Countdown(sys::Scope& scope) : _scope(&scope) {}
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;
    ~Countdown();

    /// Draws at once and then at each second until the server's clock reaches `endTime`. An end that has passed
    /// draws the last value and ends at the first tick.
    void toServerTime(int64_t endTime, Draw draw, Done done = {}, const Options& options = {});
    /// Draws `seconds` at once and one less each second.
    void fromSeconds(int64_t seconds, Draw draw, Done done = {}, const Options& options = {});
    /// Ends it without the callback.
    void stop();

    bool isRunning() const;
    int64_t left() const;

    /// The text of `util::Tools::formatTime2`.
    static Draw clockInto(engine::Text& text, Tools::CountdownForm form = {});
    /// A text of the table with the seconds in its one placeholder.
    static Draw textInto(engine::Text& text, int textId);
    /// A text of the table with the time left in its one placeholder, from its first unit that is not 0 down to the
    /// seconds: "活动剩余时间：2天0时0分5秒", and "0秒" once nothing is left.
    static Draw timeLeftInto(engine::Text& text, int textId);
    /// The time left alone in the compact form ("2天0时0分5秒") as the markup of a rich text; none draws nothing.
    static Draw richTimeInto(RichTextEx* text);

private:
    enum class Clock { Server, Frames, Steps };

    void start(Clock clock, double target, int64_t cap, Draw draw, Done done, const Options& options);
    void arm();
    void tick();
    int64_t measure() const;
    void paint(int64_t left) const;

    sys::Scope* _scope;
    Clock _clock = Clock::Server;
    /// The server time of the end, the frame time of the end, or the steps left.
    double _target = 0;
    int64_t _cap = 0;  ///< The most that it shows.
    int64_t _shown = 0;
    Options _options;
    Draw _draw;
    Done _done;
    sys::TimerId _timer = 0;
};

}  // namespace util
