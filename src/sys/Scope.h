// Owns what its holder has started (listeners, timers, sheet requests, pending replies, helper objects) and undoes all
// of it at once. After `end` it is empty and can be used again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "sys/Listener.h"
#include "sys/SheetOptions.h"
#include "sys/TimerOptions.h"

namespace sys {

class Looper;

/// Calls `function` with `args`, or with none when it takes none.
template <class F, class... Args>
void callWithOrWithout(F& function, Args&&... args) {
    if constexpr (std::is_invocable_v<F&, Args...>) {
        function(std::forward<Args>(args)...);
    } else {
        function();
    }
}

class Scope {
public:
    Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    /// Undoes everything, the latest first. An error in one step goes to the error hook and the others still run.
    void end();
    void onEnd(std::function<void()> undo);

    /// `listener` takes the event's arguments, or none. `id` gives it an identity; without one it is always new.
    template <class... Args, class F>
    EventData listen(const Event<Args...>& event, F listener, const CallbackId& id = {}) {
        return addListener(event.key(), id, [listener](const void* arguments) mutable {
            std::apply([&](const Args&... args) { callWithOrWithout(listener, args...); },
                       *static_cast<const typename Event<Args...>::Arguments*>(arguments));
        });
    }
    /// Stops one listener before the scope ends.
    void unlisten(const EventData& handle);

    TimerId addTimer(double ms, Callback<> callback, TimerOptions options = {});
    TimerId addFrame(int frames, Callback<> callback, TimerOptions options = {});
    /// Stops a timer, of this scope or another, by its callback or its id.
    static void removeTimer(const CallbackId& callback);
    static void removeTimer(TimerId id);
    /// Keeps `object` in the frame runner.
    void runEveryFrame(Looper& object);

    /// Holds a sprite sheet until the scope ends.
    void loadAsset(std::string_view path, SheetCallback callback = {}, const SheetOptions& options = {});

    /// Keeps `object` until the scope ends.
    template <class T>
    T& own(engine::Owned<T> object) {
        T* kept = object.get();
        keep(std::move(object));
        return *kept;
    }

    /// Wraps a completion so that it does nothing once the scope has ended.
    template <class F>
    auto guard(F completion) {
        return [life = watch(), completion = std::move(completion)](auto&&... args) mutable {
            if (!life.expired()) callWithOrWithout(completion, std::forward<decltype(args)>(args)...);
        };
    }

private:
    EventData addListener(EventKey event, const CallbackId& id, Listener::Function listener);
    void keep(engine::Owned<engine::Object> object);
    std::weak_ptr<const void> watch();

    std::vector<std::function<void()>> _undo;
    std::vector<EventData> _listeners;
    std::shared_ptr<const void> _life;
    bool _hasTimers = false;
};

}  // namespace sys
