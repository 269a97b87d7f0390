#include "game/scene/SceneCtl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<SceneCtl> kModule("scene");

}  // namespace

LoadList SceneCtl::loadScene(int, engine::Vec2) {
    notBuilt("SceneCtl::loadScene");
    return {};
}

void SceneCtl::startScene() {
    notBuilt("SceneCtl::startScene");
}

void SceneCtl::stopScene() {
    notBuilt("SceneCtl::stopScene");
}

void SceneCtl::setSceneShow(bool) {
    notBuilt("SceneCtl::setSceneShow");
}

void SceneCtl::setLock(bool) {
    notBuilt("SceneCtl::setLock");
}

void SceneCtl::unLock() {
    notBuilt("SceneCtl::unLock");
}

int SceneCtl::getSceneId() const {
    notBuilt("SceneCtl::getSceneId");
    return 0;
}

int SceneCtl::getPerSceneId() const {
    notBuilt("SceneCtl::getPerSceneId");
    return 0;
}

}  // namespace game
