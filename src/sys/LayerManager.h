// The fixed stack of layers that everything on screen is put into: the world at the bottom, the screen lock on top.
// A feature picks a layer and never a drawing order of its own across features.
#pragma once

#include <map>

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"

namespace sys {

/// The values are the drawing orders. `LOGIN` and `MAIN` are children of the scene; the others are children of `MAIN`.
enum class Layer {
    LOGIN = 1,
    MAIN = 2,
    SCENE = 10,  ///< The map and the live objects.
    BATTLE = 15,
    MAINUI = 20,  ///< The heads-up display.
    UI = 21,      ///< Windows.
    SCREEN_EFFECT = 23,
    WIN = 25,
    CHAT = 26,
    WIN_UP_CHAT = 27,
    NOTICE = 28,  ///< Notices, message boxes and prompts.
    BARRAGE = 29,
    FREASH_MAN = 30,  ///< The tutorial.
    MSG = 35,         ///< Item tips and the unlock pop-up.
    CTR_CHECK = 38,
    LOAD = 40,
    SCENE_LOCK = 41,
};

class LayerManager : public engine::Singleton<LayerManager> {
public:
    LayerManager() = default;

    /// Empties the engine's scene and builds the layers in it.
    void start();

    /// Throws before `start`.
    engine::Node& getLayer(Layer layer) const;
    engine::Scene& getMainScene() const;
    engine::Node& getLoginLayer() const { return getLayer(Layer::LOGIN); }
    engine::Node& getSceneLayer() const { return getLayer(Layer::SCENE); }
    engine::Node& getBattleLayer() const { return getLayer(Layer::BATTLE); }
    engine::Node& getMainUILayer() const { return getLayer(Layer::MAINUI); }
    engine::Node& getUILayer() const { return getLayer(Layer::UI); }
    engine::Node& getScreenEffectLayer() const { return getLayer(Layer::SCREEN_EFFECT); }
    engine::Node& getWinLayer() const { return getLayer(Layer::WIN); }
    engine::Node& getChatLayer() const { return getLayer(Layer::CHAT); }
    engine::Node& getWinUpChatLayer() const { return getLayer(Layer::WIN_UP_CHAT); }
    engine::Node& getNoticeLayer() const { return getLayer(Layer::NOTICE); }
    engine::Node& getBarrageLayer() const { return getLayer(Layer::BARRAGE); }
    engine::Node& getFreshManLayer() const { return getLayer(Layer::FREASH_MAN); }
    engine::Node& getMsgLayer() const { return getLayer(Layer::MSG); }
    engine::Node& getCtrCheckLayer() const { return getLayer(Layer::CTR_CHECK); }
    engine::Node& getLoadLayer() const { return getLayer(Layer::LOAD); }
    engine::Node& getSceneLockLayer() const { return getLayer(Layer::SCENE_LOCK); }

    // Hides are not counted: one show undoes any number of them.
    void hideMainUI() { setVisible({Layer::MAINUI, Layer::CHAT}, false); }
    void showMainUI() { setVisible({Layer::MAINUI, Layer::CHAT}, true); }
    void hideAllUI() { setVisible({Layer::UI, Layer::MAINUI, Layer::CHAT, Layer::NOTICE}, false); }
    void showAllUI() { setVisible({Layer::UI, Layer::MAINUI, Layer::CHAT, Layer::NOTICE}, true); }

private:
    void addLayer(engine::Node& parent, Layer layer);
    void setVisible(std::initializer_list<Layer> layers, bool visible);

    std::map<Layer, engine::Handle<engine::Node>> _layers;
};

}  // namespace sys
