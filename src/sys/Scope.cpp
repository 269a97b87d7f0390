/*
 * Records what a holder starts so that `end` can undo it: a stack of undo steps, a list of
 * listener handles, a flag for timers that carry this scope as owner, and a token that guarded
 * completions check. `end` expires the token first, then runs the steps, then removes listeners
 * and timers.
 */
#include "sys/Scope.h"

#include <utility>

#include "engine/base/Error.h"
#include "sys/CSpriteManager.h"
#include "sys/EventManager.h"
#include "sys/FrameRunner.h"
#include "sys/TimerManager.h"

namespace sys {

Scope::Scope() = default;

Scope::~Scope() {
    end();
}

void Scope::end() {
    // Expired before the steps run, so a guarded completion that a step triggers already does
    // nothing.
    _life.reset();
    while (!_undo.empty()) {
        // Taken off the list before it runs, because a step may call `onEnd` and grow the list.
        // With steps A and B, if B adds C, the order is B, C, A.
        const auto undo = std::move(_undo.back());
        _undo.pop_back();
        engine::guarded(undo);
    }

    // A scope may outlive the managers when the process ends.
    for (const EventData& handle : std::exchange(_listeners, {})) {
        if (EventManager::instance) EventManager::instance->removeWithHandler(handle);
    }
    if (std::exchange(_hasTimers, false) && TimerManager::instance) TimerManager::instance->removeTimersOf(*this);
    // A step may have called `guard` and so made a new token; that one expires too.
    _life.reset();
}

void Scope::onEnd(std::function<void()> undo) {
    _undo.push_back(std::move(undo));
}

EventData Scope::addListener(EventKey event, const CallbackId& id, Listener::Function listener) {
    const EventData handle = EventManager::instance->add(
        event, id == CallbackId{} ? Listener(std::move(listener)) : Listener(std::move(listener), id));
    if (handle) _listeners.push_back(handle);
    return handle;
}

void Scope::unlisten(const EventData& handle) {
    // A handle that this scope does not hold, or has already dropped, is ignored.
    const bool wasListening = std::erase_if(_listeners, [&](const EventData& own) { return own.id == handle.id; }) > 0;
    if (wasListening) EventManager::instance->removeWithHandler(handle);
}

TimerId Scope::addTimer(double ms, Callback<> callback, TimerOptions options) {
    _hasTimers = true;
    // Replaces any owner the caller set, since `end` finds the timers by this address.
    options.owner = this;
    return TimerManager::instance->addTimer(ms, std::move(callback), options);
}

TimerId Scope::addFrame(int frames, Callback<> callback, TimerOptions options) {
    _hasTimers = true;
    options.owner = this;
    return TimerManager::instance->addFrame(frames, std::move(callback), options);
}

void Scope::removeTimer(const CallbackId& callback) {
    TimerManager::instance->removeTimer(callback);
}

void Scope::removeTimer(TimerId id) {
    TimerManager::instance->removeTimerById(id);
}

void Scope::runEveryFrame(Looper& object) {
    FrameRunner::instance->add(object);
    // Holds only a reference, so `object` must live until this step has run. If the scope also
    // owns it, call `own` first: the latest step runs first, so the runner lets go before the
    // object is released.
    onEnd([&object] {
        if (FrameRunner::instance) FrameRunner::instance->remove(object);
    });
}

void Scope::loadAsset(std::string_view path, SheetCallback callback, const SheetOptions& options) {
    SheetRequest request = CSpriteManager::instance->loadAsset(path, std::move(callback), options);
    // `std::function` needs a copyable callable, so the request sits behind a shared pointer.
    onEnd([held = std::make_shared<SheetRequest>(std::move(request))] { held->unLoad(); });
}

void Scope::keep(engine::Owned<engine::Object> object) {
    onEnd([kept = std::make_shared<engine::Owned<engine::Object>>(std::move(object))] { kept->reset(); });
}

std::weak_ptr<const void> Scope::watch() {
    // Made on demand and dropped by `end`, so a reused scope gets a new token and completions from
    // before stay expired.
    if (!_life) _life = std::make_shared<char>();
    return _life;
}

}  // namespace sys
