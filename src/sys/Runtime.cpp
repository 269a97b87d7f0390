/*
 * Creates the managers together, starts some of them, and on `stop` or destruction ends the
 * modules, empties the scene and clears the pools while the managers still exist.
 */
#include "sys/Runtime.h"

#include "engine/scene/Scene.h"
#include "sys/AudioManager.h"
#include "sys/CSpriteManager.h"
#include "sys/ConfigManager.h"
#include "sys/EventManager.h"
#include "sys/FrameRunner.h"
#include "sys/HttpService.h"
#include "sys/LayerManager.h"
#include "sys/LoopManager.h"
#include "sys/ModuleManager.h"
#include "sys/PoolManager.h"
#include "sys/Time.h"
#include "sys/TimerManager.h"
#include "util/layout/Layout.h"

namespace sys {

// Members are made from top to bottom and destroyed from bottom to top, so a manager may rely on
// those above it for its whole life.
struct Runtime::Managers {
    ConfigManager config;
    Time time;
    TimerManager timers;
    FrameRunner frameRunner;
    LoopManager loop;
    EventManager events;
    LayerManager layers;
    CSpriteManager sheets;
    PoolManager pools;
    util::Layouts layouts;
    ModuleManager modules;
    AudioManager audio;
    HttpService http;
};

Runtime::Runtime() : _managers(std::make_unique<Managers>()) {}

Runtime::~Runtime() {
    stop();
}

void Runtime::stop() {
    _managers->modules.clean();
    _managers->layers.getMainScene().removeAllChildren();
    // Objects destroyed here may hold a `Pooled` node, whose destructor puts it back in a pool, so
    // the pools are cleared only afterwards.
    engine::destroyRetired();
    _managers->pools.clear();
    engine::destroyRetired();
}

void Runtime::start() {
    _managers->config.start();
    _managers->loop.start();
    _managers->pools.start();
    _managers->layers.start();
    _managers->sheets.start();
}

}  // namespace sys
