// The native side's calls into the game, by name with one text. They are queued wherever they come from and run
// between frames on the game's thread, so that none runs in the middle of another step of the game.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"

namespace native {

class Callbacks : public engine::Singleton<Callbacks> {
public:
    using Handler = std::function<void(const std::string& payload)>;

    /// Keeps a handler for as long as it lives; moving it along moves the handler's lifetime with it.
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept
            : _name(std::exchange(other._name, {})), _id(std::exchange(other._id, 0)) {}
        Registration& operator=(Registration&& other) noexcept;
        ~Registration() { release(); }

    private:
        friend Callbacks;
        Registration(std::string name, uint64_t id) : _name(std::move(name)), _id(id) {}
        void release();

        std::string _name;
        uint64_t _id = 0;
    };

    /// One handler a name: a later registration of the name takes its place.
    [[nodiscard]] Registration add(std::string name, Handler handler);
    bool has(std::string_view name) const { return _handlers.contains(name); }

    /// Queues a call, as the native side makes it.
    void post(std::string name, std::string payload = {});
    /// Runs the calls queued before this one, in order. A call that throws goes to the error hook and the others
    /// still run; a name with no handler is logged and dropped. Calls posted meanwhile wait for the next time.
    void deliver();
    bool hasPending() const { return !_queue.empty(); }

private:
    struct Call {
        std::string name;
        std::string payload;
    };

    struct Entry {
        uint64_t id;
        Handler handler;
    };

    void remove(std::string_view name, uint64_t id);

    engine::StringMap<Entry> _handlers;
    uint64_t _lastId = 0;
    std::vector<Call> _queue;
};

}  // namespace native
