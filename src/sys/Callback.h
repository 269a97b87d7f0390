// A function with an identity, for the timers and listeners that are keyed by their callback. Copies of a callback are
// the same callback; so are two made from the same method of the same object. Every other one is new.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace sys {

class CallbackId {
public:
    CallbackId() = default;
    explicit CallbackId(const void* owner) : _owner(owner) {}
    template <class Method>
    CallbackId(const void* owner, Method method) : _owner(owner) {
        static_assert(sizeof method == sizeof _method);
        std::memcpy(_method.data(), &method, sizeof method);
    }

    bool operator==(const CallbackId&) const = default;

private:
    const void* _owner = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _method{};
};

template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_v<F&, Args...>) Callback(F function) {
        assign(std::move(function));
        _id = CallbackId(_function.get());
    }
    Callback(Function function, CallbackId id) : _id(id) { assign(std::move(function)); }

    explicit operator bool() const { return _function != nullptr; }
    bool operator==(const Callback& other) const { return _id == other._id; }
    const CallbackId& id() const { return _id; }

    /// Safe even when the call replaces or destroys this object. An empty callback does nothing.
    void operator()(Args... args) const {
        if (const auto function = _function) (*function)(args...);
    }

private:
    void assign(Function function) {
        if (function) _function = std::make_shared<Function>(std::move(function));
    }

    std::shared_ptr<Function> _function;
    CallbackId _id;
};

}  // namespace sys
