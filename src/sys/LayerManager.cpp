/*
 * Builds the nodes of the layer stack in the engine's scene and hands them out by their enum
 * value. `start` has to run before a layer is asked for or shown and hidden.
 */
#include "sys/LayerManager.h"

#include "engine/app/Engine.h"
#include "engine/base/Error.h"

namespace sys {

void LayerManager::start() {
    using enum Layer;
    engine::Scene& scene = getMainScene();
    scene.removeAllChildren();
    scene.setName("main");
    addLayer(scene, LOGIN);
    addLayer(scene, MAIN);
    for (const Layer layer : {SCENE, BATTLE, MAINUI, UI, SCREEN_EFFECT, WIN, CHAT, WIN_UP_CHAT, NOTICE, BARRAGE,
                              FREASH_MAN, MSG, CTR_CHECK, LOAD, SCENE_LOCK}) {
        // `MAIN` must have been added by now, because its node is looked up in the map.
        addLayer(getLayer(MAIN), layer);
    }
    for (const Layer layer : {SCENE, BATTLE}) getLayer(layer).setCameraMask(engine::CameraMask::DEFAULT);
}

void LayerManager::addLayer(engine::Node& parent, Layer layer) {
    // The enum value doubles as the drawing order, so `CHAT` (26) lies over `WIN` (25). A repeated
    // `start` replaces the handle under the same key.
    _layers[layer] = parent.addChild(engine::make<engine::Node>(), static_cast<int>(layer));
}

engine::Node& LayerManager::getLayer(Layer layer) const {
    const auto found = _layers.find(layer);
    if (found == _layers.end()) engine::fail("the screen layers have not been built yet");
    return *found->second;
}

engine::Scene& LayerManager::getMainScene() const {
    return engine::Engine::instance->getScene();
}

void LayerManager::setVisible(std::initializer_list<Layer> layers, bool visible) {
    for (const Layer layer : layers) getLayer(layer).setVisible(visible);
}

}  // namespace sys
