// What the scene answers the folders below it, which know nothing of its controllers.
#include "game/conceal/ConcealScene.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

const ConcealSceneRegistration kConcealScene([] { return static_cast<bool>(SceneCtl::instance); },
                                             [](bool shown) { SceneCtl::instance->setSceneShow(shown); },
                                             [](config::SceneType type) {
                                                 return MapCtl::instance && MapCtl::instance->isMapType(type);
                                             });

}  // namespace
}  // namespace game
