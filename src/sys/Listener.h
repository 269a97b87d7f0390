// A listener on the event bus and the handle that stops it: apart from the bus, so that whatever listens through its
// scope reads only this.
#pragma once

#include "sys/Callback.h"
#include "sys/Event.h"

namespace sys {

/// Gets a pointer to the `Arguments` of the event it is added to.
using Listener = Callback<const void*>;

/// The handle of one listener on one event. An empty one (id 0) stands for nothing.
struct EventData {
    EventKey name;
    CallbackId listener;
    int id = 0;

    explicit operator bool() const { return id != 0; }
};

}  // namespace sys
