// A node on loan from the pools, which goes back when its holder is destroyed, wherever it hangs by then. `T` is
// `Node`, `Sprite` or `Text`.
#pragma once

#include "engine/scene/Node.h"

namespace sys {

template <class T>
class Pooled {
public:
    Pooled();
    Pooled(const Pooled&) = delete;
    Pooled& operator=(const Pooled&) = delete;
    ~Pooled();

    /// False once the node has been destroyed along with a parent; using it then throws.
    explicit operator bool() const { return static_cast<bool>(_node); }
    T& operator*() const { return *_node; }
    T* operator->() const { return &*_node; }

    /// Hangs the node on `parent`, from wherever it is.
    void addTo(engine::Node& parent, int zOrder = 0);
    /// Takes the node off its parent, with its children and its actions.
    void takeBack();

private:
    engine::Owned<T> _loose;  ///< Keeps the node while it has no parent.
    engine::Handle<T> _node;
};

}  // namespace sys
