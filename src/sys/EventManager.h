// The client's one publish-and-subscribe bus. Features reach it through `sys::fire` and their scope's `listen`.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Singleton.h"
#include "sys/Listener.h"

namespace sys {

class EventManager : public engine::Singleton<EventManager> {
public:
    EventManager();
    ~EventManager();

    /// Adds nothing, and returns an empty handle, when the listener is empty or on the event already.
    EventData add(EventKey name, Listener listener);
    void removeWithHandler(const EventData& handle);
    void remove(EventKey name, const CallbackId& listener);
    /// A fire of the event that is under way still reaches the listeners it began with.
    void removeAll(EventKey name);
    bool has(EventKey name, const CallbackId& listener) const;

    /// Listeners added during the fire are reached, and listeners removed before their turn are not.
    void fire(EventKey name, const void* arguments);

    size_t getListenerCount() const;

private:
    class Channel;
    struct KeyHash {
        size_t operator()(EventKey key) const { return std::hash<const void*>{}(key.event) ^ key.label; }
    };

    std::unordered_map<EventKey, std::shared_ptr<Channel>, KeyHash> _eventDict;
    int _eventId = 0;
};

}  // namespace sys
