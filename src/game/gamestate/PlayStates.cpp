#include "data/cfg/MapData.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "game/GameEvent.h"
#include "game/gamestate/GameStateBase.h"
#include "game/login/LoadingCtrl.h"
#include "game/network/NetworkTexts.h"
#include "game/notice/NoticeCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "sys/AudioManager.h"
#include "sys/Globals.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

class GameStateLoading final : public GameStateBase {
    void enter(const SceneTarget& target) override {
        _target = target;
        _fromSceneId = SceneCtl::instance->getPerSceneId();
        _hasAskedForScene = false;
        LoadingCtrl::instance->openView(true);
        startPolling();
    }

    void poll() override {
        if (!_hasAskedForScene) return loadScene();
        if (LoadingCtrl::instance->loadState().finished) changeState(Id::PLAY);
    }

    void loadScene() {
        LoadList sheets;
        if (!engine::guarded([&] { sheets = SceneCtl::instance->loadScene(_target.map_base_id, _target.pos); })) {
            return giveUp();
        }
        LoadingCtrl::instance->setLoadList(std::move(sheets));
        _hasAskedForScene = true;
        sys::fire(SceneEvent::CHANGE_SCENE, _fromSceneId, _target.map_base_id);
    }

    /// A map that failed to load, say for a damaged grid file, would fail again in every frame.
    void giveUp() {
        scope().end();
        LoadingCtrl::instance->dismissView();  // It would cover the box.
        NoticeCtrl::instance->connectLost(NetworkTexts::kMapUnusable);
    }

    SceneTarget _target;
    int _fromSceneId = 0;
    bool _hasAskedForScene = false;
};

class GameStatePlay final : public GameStateBase {
    void enter(const SceneTarget&) override {
        sys::fire(GameEvent::START_PLAY);
        SceneCtl::instance->startScene();
        // The scripts that measure play wait for this line: a login can succeed while its map fails to load.
        engine::logInfo("playing on map {}", SceneCtl::instance->getSceneId());
        playMapMusic(SceneCtl::instance->getSceneId());
        if (globals.TEST) sys::LayerManager::instance->getLayer(sys::Layer::MAIN).setVisible(false);
    }

    void quit(std::optional<Id>) override { SceneCtl::instance->stopScene(); }

    static void playMapMusic(int mapId) {
        const auto* scene = config::MapData.scene.find(mapId);
        if (!scene) return;
        // A map's own music may not have been downloaded yet.
        const bool hasOwnMusic =
            !scene->music.empty() && engine::Files::instance->exists(sys::AudioManager::getMusicPath(scene->music));
        const std::string& music = hasOwnMusic ? scene->music : scene->def_music;
        if (!music.empty()) sys::AudioManager::instance->playBgMusic(music);
    }
};

}  // namespace

void addPlayStates(GameState::Machine& machine) {
    machine.addState(GameState::State::LOADING, engine::make<GameStateLoading>());
    machine.addState(GameState::State::PLAY, engine::make<GameStatePlay>());
}

}  // namespace game
