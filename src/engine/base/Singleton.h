// The one live object of a class, reached as `Class::instance->`. Whoever constructs it owns it; while there is none,
// using `instance` throws.
#pragma once

#include <typeinfo>

namespace engine {

namespace detail {
[[noreturn]] void throwNoInstance(const std::type_info& type);
[[noreturn]] void throwSecondInstance(const std::type_info& type);
}  // namespace detail

template <class T>
class Singleton {
public:
    class Instance {
    public:
        T* get() const noexcept { return static_cast<T*>(_object); }
        explicit operator bool() const noexcept { return _object != nullptr; }
        T& operator*() const {
            if (!_object) detail::throwNoInstance(typeid(T));
            return *get();
        }
        T* operator->() const { return &**this; }

    private:
        friend Singleton;
        Singleton* _object = nullptr;
    };

    static constinit inline Instance instance{};

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (instance) detail::throwSecondInstance(typeid(T));
        instance._object = this;
    }
    ~Singleton() { releaseInstance(); }

    /// Makes way for a successor before this object is destroyed.
    void releaseInstance() noexcept {
        if (instance._object == this) instance._object = nullptr;
    }
};

}  // namespace engine
