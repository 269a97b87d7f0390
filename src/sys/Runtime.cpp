#include "sys/Runtime.h"

#include "sys/AudioManager.h"
#include "sys/EventManager.h"
#include "sys/FrameRunner.h"
#include "sys/HttpService.h"
#include "sys/LoopManager.h"
#include "sys/ModuleManager.h"
#include "sys/Time.h"
#include "sys/TimerManager.h"

namespace sys {

struct Runtime::Managers {
    Time time;
    TimerManager timers;
    FrameRunner frameRunner;
    LoopManager loop;
    EventManager events;
    ModuleManager modules;
    AudioManager audio;
    HttpService http;
};

Runtime::Runtime() : _managers(std::make_unique<Managers>()) {}

Runtime::~Runtime() {
    // Whatever still holds a timer or a sheet gives it back while the managers are there to take it.
    _managers->modules.clean();
    engine::destroyRetired();
}

void Runtime::start() {
    _managers->loop.start();
}

}  // namespace sys
