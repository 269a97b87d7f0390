#include "native/kit/Callbacks.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace native {

Callbacks::Registration& Callbacks::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        release();
        _name = std::exchange(other._name, {});
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void Callbacks::Registration::release() {
    if (_id != 0 && Callbacks::instance) Callbacks::instance->remove(_name, _id);
    _id = 0;
}

Callbacks::Registration Callbacks::add(std::string name, Handler handler) {
    const uint64_t id = ++_lastId;
    _handlers.insert_or_assign(name, Entry{id, std::move(handler)});
    return {std::move(name), id};
}

void Callbacks::remove(std::string_view name, uint64_t id) {
    const auto found = _handlers.find(name);
    if (found != _handlers.end() && found->second.id == id) _handlers.erase(found);
}

void Callbacks::post(std::string name, std::string payload) {
    _queue.push_back({std::move(name), std::move(payload)});
}

void Callbacks::deliver() {
    std::vector<Call> due = std::exchange(_queue, {});
    for (const Call& call : due) {
        const auto found = _handlers.find(call.name);
        if (found == _handlers.end()) {
            engine::logWarning("no handler for the native callback {}", call.name);
            continue;
        }
        // A copy, since the handler may register another in its place.
        const Handler handler = found->second.handler;
        engine::guarded([&] { handler(call.payload); });
    }
}

}  // namespace native
