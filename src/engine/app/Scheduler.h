// Calls back once a frame, each callback under the error guard.
#pragma once

#include <functional>
#include <list>

#include "engine/base/Singleton.h"

namespace engine {

/// The pace of the game: 45 frames a second, as near as whole milliseconds come.
inline constexpr float kFrameSeconds = 0.022f;

class Scheduler : public Singleton<Scheduler> {
public:
    using Id = int;

    Scheduler() = default;

    /// `callback` gets the frame's length in seconds, from the next frame on, until it is unscheduled.
    Id schedule(std::function<void(float dt)> callback);
    void unschedule(Id id);

    void tick(float dt);
    /// The length of the current frame in seconds.
    float getDeltaTime() const { return _deltaTime; }

private:
    struct Entry {
        Id id;
        std::function<void(float)> callback;
        bool cancelled = false;
    };

    std::list<Entry> _entries;
    Id _lastId = 0;
    float _deltaTime = 0;
};

}  // namespace engine
