/*
 * Keeps a channel of listeners for each event key and calls them in the order they joined.
 * `sys::fire` comes in through `detail::fireEvent` with the arguments as an untyped pointer, which
 * a listener must read as that event's own `Arguments`. Listeners may add, remove or fire from
 * inside a call, so a channel counts its walks and erases nothing until the outermost one ends.
 */
#include "sys/EventManager.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace sys {

/// The listeners of one event. A removed listener leaves a gap until no fire is walking the list, so that nobody
/// behind it is passed over.
class EventManager::Channel {
public:
    bool has(const CallbackId& id) const { return std::ranges::count(_listeners, id, &Listener::id) > 0; }
    // Gaps are empty callbacks and are left out of the count.
    size_t size() const { return std::ranges::count_if(_listeners, &Listener::operator bool); }
    void add(Listener listener) { _listeners.push_back(std::move(listener)); }

    void remove(const CallbackId& id) {
        const auto found = std::ranges::find(_listeners, id, &Listener::id);
        if (found == _listeners.end()) return;
        *found = {};
        _hasGaps = true;
        closeGaps();
    }

    void fire(const void* arguments) {
        struct Walk {
            explicit Walk(Channel& walked) : channel(walked) { ++channel._walks; }
            // Runs when a listener throws as well, so the count cannot stay raised and hold the
            // gaps open.
            ~Walk() {
                --channel._walks;
                channel.closeGaps();
            }
            Channel& channel;
        } walk(*this);
        // Goes by index and reads the size anew each time, because a listener may grow the vector
        // and move its storage. If the first of three removes itself, slot 0 becomes a gap and the
        // second is still found at 1.
        for (size_t i = 0; i < _listeners.size(); ++i) _listeners[i](arguments);
    }

private:
    void closeGaps() {
        if (_walks > 0 || !_hasGaps) return;
        // Callbacks compare by id alone, so this drops the slots that `remove` reset to the
        // default id.
        std::erase(_listeners, Listener{});
        _hasGaps = false;
    }

    std::vector<Listener> _listeners;
    int _walks = 0;
    bool _hasGaps = false;
};

EventManager::EventManager() = default;
EventManager::~EventManager() = default;

EventData EventManager::add(EventKey name, Listener listener) {
    if (!listener || has(name, listener.id())) return {};
    auto& channel = _eventDict[name];
    if (!channel) channel = std::make_shared<Channel>();
    // Numbers start at 1, which leaves 0 to mark the empty handle.
    const EventData handle{name, listener.id(), ++_eventId};
    channel->add(std::move(listener));
    return handle;
}

void EventManager::removeWithHandler(const EventData& handle) {
    // The number only tells a full handle from an empty one; the search goes by event key and
    // callback id.
    if (handle) remove(handle.name, handle.listener);
}

void EventManager::remove(EventKey name, const CallbackId& listener) {
    if (const auto found = _eventDict.find(name); found != _eventDict.end()) found->second->remove(listener);
}

void EventManager::removeAll(EventKey name) {
    _eventDict.erase(name);
}

bool EventManager::has(EventKey name, const CallbackId& listener) const {
    const auto found = _eventDict.find(name);
    return found != _eventDict.end() && found->second->has(listener);
}

void EventManager::fire(EventKey name, const void* arguments) {
    const auto found = _eventDict.find(name);
    if (found == _eventDict.end()) return;
    // A listener may call `removeAll` for this very event, which drops the map's pointer; this
    // copy holds the channel until the walk is over.
    const std::shared_ptr<Channel> keptAlive = found->second;
    keptAlive->fire(arguments);
}

size_t EventManager::getListenerCount() const {
    size_t count = 0;
    for (const auto& [name, channel] : _eventDict) count += channel->size();
    return count;
}

namespace detail {

size_t hashEventLabel(std::string_view label) {
    if (label.empty()) engine::fail("invalid event name");
    return std::hash<std::string_view>{}(label);
}

void fireEvent(EventKey key, const void* arguments) {
    EventManager::instance->fire(key, arguments);
}

}  // namespace detail
}  // namespace sys
