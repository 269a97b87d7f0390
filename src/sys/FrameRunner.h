// The objects that want a call in every frame, in the order they joined.
#pragma once

#include <vector>

#include "engine/base/Singleton.h"

namespace sys {

/// Leaves the frame runner by itself when it is destroyed.
class Looper {
public:
    /// `dt` is the frame's length and `ct` the loop's clock, both in seconds.
    virtual void loop(float dt, double ct) = 0;

protected:
    virtual ~Looper();
};

class FrameRunner : public engine::Singleton<FrameRunner> {
public:
    FrameRunner() = default;

    /// An object added twice is called twice.
    void add(Looper& object) { _objects.push_back(&object); }
    /// Removes the first occurrence. During a pass, removing an object at or before the current place makes the next
    /// one miss this frame.
    void remove(Looper& object);
    size_t getCount() const { return _objects.size(); }

    void loop(float dt, double ct);

private:
    friend Looper;

    std::vector<Looper*> _objects;
};

}  // namespace sys
