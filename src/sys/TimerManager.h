// Delayed and repeating calls, counted in milliseconds of frame time or in frames. There is one timer to a callback:
// adding it again restarts that timer. Features add timers through their scope, which removes them when it ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"
#include "sys/Callback.h"
#include "sys/TimerOptions.h"

namespace sys {

class TimerManager : public engine::Singleton<TimerManager> {
public:
    TimerManager() = default;

    /// A repeating timer starts each period from 0: time beyond the period is dropped.
    TimerId addTimer(double ms, Callback<> callback, const TimerOptions& options = {});
    TimerId addFrame(int frames, Callback<> callback, const TimerOptions& options = {});

    void removeTimerById(TimerId id);
    void removeTimer(const CallbackId& callback);
    void removeTimerWithToken(std::string_view token);
    void removeTimersOf(const Scope& owner);

    void pauseTimerById(TimerId id) { setPaused(findLive(id), true); }
    void resumeTimerById(TimerId id) { setPaused(findLive(id), false); }
    void pauseTimer(const CallbackId& callback) { setPaused(findLive(callback), true); }
    void resumeTimer(const CallbackId& callback) { setPaused(findLive(callback), false); }

    /// Whether the timer is still going to fire.
    bool isLive(TimerId id) { return findLive(id) != nullptr; }
    size_t getLiveCount() const;

    /// One tick. Timers added by a callback are reached in the same tick; an error ends it.
    void loop(float dt);

private:
    enum class Type { TIME, FRAME };

    struct Entry {
        TimerId id = 0;
        Callback<> callFunc;
        Type type = Type::TIME;
        double period = 0;  ///< Seconds or frames, as is `count`.
        double count = 0;
        bool loop = false;
        bool isDirty = false;  ///< Removed, but listed until the next tick so that the list never shifts in a walk.
        bool isPause = false;
        std::string token;
        const Scope* owner = nullptr;
    };

    TimerId arm(Type type, double period, Callback<> callback, const TimerOptions& options);
    Entry* findLive(TimerId id);
    Entry* findLive(const CallbackId& callback);
    static void setPaused(Entry* entry, bool paused);

    std::vector<Entry> _entries;
    TimerId _lastId = 0;
};

}  // namespace sys
