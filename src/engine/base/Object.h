// Ownership of things that may end from inside their own callbacks: one `Owned` pointer keeps an object, letting go of
// it destroys the object at the end of the frame, and everyone else holds a `Handle` that notices.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/base/PackedHeap.h"

namespace engine {

namespace detail {

/// The flag that an object shares with its handles. Main thread only, so the count is a plain integer.
class Liveness {
public:
    Liveness() = default;
    Liveness(const Liveness& other) noexcept : _cell(other._cell) {
        if (_cell) ++_cell->users;
    }
    Liveness(Liveness&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
    Liveness& operator=(Liveness other) noexcept {
        std::swap(_cell, other._cell);
        return *this;
    }
    ~Liveness() {
        if (_cell) release();
    }

    static Liveness begin();
    void end() noexcept {
        if (_cell) _cell->alive = false;
    }
    bool alive() const noexcept { return _cell && _cell->alive; }

private:
    struct Cell {
        ENGINE_PACKED_ALLOCATION

        int users = 1;
        bool alive = true;
    };

    void release() noexcept;

    Cell* _cell = nullptr;
};

[[noreturn]] void throwDeadHandle();

}  // namespace detail

/// The base of everything that a `Handle` can point to.
class Object {
public:
    ENGINE_PACKED_ALLOCATION

    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many objects exist, those let go of but not yet destroyed included: what outlives its owner shows here.
    static size_t getLiveCount();

protected:
    /// The owner has let go: stop whatever still runs. The object stays intact until the end of the frame.
    virtual void onRetire() {}

private:
    template <class>
    friend class Handle;
    friend struct Retire;

    const detail::Liveness& liveness() const {
        if (!_liveness.alive()) _liveness = detail::Liveness::begin();
        return _liveness;
    }

    mutable detail::Liveness _liveness;
};

/// The deleter of `Owned`.
struct Retire {
    void operator()(Object* object) const noexcept;
};

template <class T>
using Owned = std::unique_ptr<T, Retire>;

template <std::derived_from<Object> T, class... Args>
Owned<T> make(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

/// Destroys everything that was let go of. The engine calls it at the end of each frame.
void destroyRetired();

/// A weak pointer that throws instead of dangling.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : _object(&object), _liveness(static_cast<const Object&>(object).liveness()) {}
    Handle(T* object) {
        if (object) *this = Handle(*object);
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.get())) {}

    /// The object, or null when there is none or it has been destroyed.
    T* get() const noexcept { return _liveness.alive() ? _object : nullptr; }
    explicit operator bool() const noexcept { return _liveness.alive(); }
    void reset() noexcept { *this = {}; }

    T& operator*() const {
        if (!_liveness.alive()) detail::throwDeadHandle();
        return *_object;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const noexcept { return get() == other.get(); }
    bool operator==(const T* other) const noexcept { return get() == other; }

private:
    T* _object = nullptr;
    detail::Liveness _liveness;
};

namespace detail {
[[noreturn]] void throwBadCast(const std::type_info& actual, const std::type_info& wanted);
}

/// `object` as a `T`; throws when it is something else.
template <class T>
T& checkedCast(Object& object) {
    if (auto* result = dynamic_cast<T*>(&object)) return *result;
    detail::throwBadCast(typeid(object), typeid(T));
}

}  // namespace engine
