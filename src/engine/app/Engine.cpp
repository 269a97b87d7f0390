/*
 * Runs the engine a frame at a time over services that live in one struct. An update polls the
 * network and the sheets, lets the scheduler and the scene's actions run, and then destroys what
 * was let go of; drawing fills the one draw list from the scene. Teardown is ordered too, since
 * nodes use the services and the touch dispatcher is given the scene.
 */
#include "engine/app/Engine.h"

#include "engine/app/Scheduler.h"
#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefault.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/sheet/SheetLoader.h"
#include "engine/text/Fonts.h"

namespace engine {

/// Each may use those above it.
struct Engine::Services {
    Services(const Host& host, Scene& scene)
        : files(host.shippedRoot, host.writablePath),
          userDefault(host.writablePath / "UserDefault.json"),
          random(host.randomSeed),
          sheets(host.sheetDecoding),
          touches(scene) {}

    Files files;
    UserDefault userDefault;
    Random random;
    Scheduler scheduler;
    SheetLoader sheets;
    Fonts fonts;
    TouchDispatcher touches;
    TextInput textInput;
    DrawList drawList;
};

// Members are initialised in the order of their declaration: `host` has been moved from by the
// time the services are made, so they read `_host`, and the scene they are given already exists.
Engine::Engine(Host host)
    : _host(std::move(host)), _scene(make<Scene>()), _services(std::make_unique<Services>(_host, *_scene)) {}

Engine::~Engine() {
    // Nodes use the services to the last, and the services let go of objects of their own.
    _scene->removeAllChildren();
    _scene->cleanup();
    destroyRetired();
    _services.reset();
    _scene.reset();
    destroyRetired();
}

void Engine::tick(float dt) {
    update(dt);
    draw();
}

void Engine::update(float dt) {
    _host.http->poll();
    _services->sheets.update();
    _services->scheduler.tick(dt);
    _scene->animate(dt);
    destroyRetired();
    _services->sheets.endFrame();
}

const DrawList& Engine::draw() {
    DrawList& list = _services->drawList;
    list.reset(_pixelsPerUnit);
    _services->fonts.getAtlas().trim();
    guarded([&] { _scene->visit(list, {}); });
    return list;
}

const DrawList& Engine::getDrawList() const {
    return _services->drawList;
}

void Engine::render(Renderer& renderer) {
    // Has to come before `draw`, which resets the list with this value.
    setPixelsPerUnit(renderer.getWindow().getOutputBox().pixelsPerUnit);
    renderer.draw(draw());
}

Image Engine::takeScreenshot(Renderer& renderer) {
    render(renderer);
    return renderer.readPixels();
}

void Engine::setInBackground(bool inBackground) {
    // Setting the same value again does nothing, so the hook hears each change once.
    if (std::exchange(_inBackground, inBackground) == inBackground) return;
    if (inBackground) _services->touches.cancelAll();
    // The hook is copied so that it can be replaced through `setBackgroundHook` while it runs.
    if (_backgroundHook) guarded([hook = _backgroundHook, inBackground] { hook(inBackground); });
}

}  // namespace engine
