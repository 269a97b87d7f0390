// Owns the engine's services and the scene, and runs them a frame at a time. It needs no display: a frame ends as a
// draw list, which `Application` hands to a window and a test may read or ignore.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Singleton.h"
#include "engine/io/HttpClient.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/sheet/SheetDecoding.h"

namespace engine {

class DrawList;
struct Image;
class Renderer;

/// The outside world: real for a player, faked for a test.
struct Host {
    std::filesystem::path shippedRoot;
    std::filesystem::path writablePath;
    SheetDecoding sheetDecoding = SheetDecoding::IndexOnly;
    uint64_t randomSeed = 1;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Device> device;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<Audio> audio;
};

class Engine : public Singleton<Engine> {
public:
    explicit Engine(Host host);
    ~Engine();

    /// The one scene, which lasts as long as the engine.
    Scene& getScene() const { return *_scene; }

    /// One whole frame: `update`, then `draw`.
    void tick(float dt);
    /// Runs completions, the scheduler and actions, and destroys whatever was let go of.
    void update(float dt);
    /// Makes the draw list anew. It is valid until the scene changes.
    const DrawList& draw();
    const DrawList& getDrawList() const;
    void setPixelsPerUnit(float pixelsPerUnit) { _pixelsPerUnit = pixelsPerUnit; }
    /// Draws the scene as it stands with `renderer`, as sharply as its window allows.
    void render(Renderer& renderer);
    Image takeScreenshot(Renderer& renderer);

    /// `hook` hears when the window is minimised (true) and restored (false). In between the game runs on, undrawn.
    void setBackgroundHook(std::function<void(bool inBackground)> hook) { _backgroundHook = std::move(hook); }
    void setInBackground(bool inBackground);
    bool isInBackground() const { return _inBackground; }

    /// Whether the frame statistics show in a corner of the window.
    void setDisplayStats(bool display) { _displayStats = display; }
    bool isDisplayStats() const { return _displayStats; }

private:
    struct Services;

    Host _host;
    Owned<Scene> _scene;
    std::unique_ptr<Services> _services;
    std::function<void(bool)> _backgroundHook;
    float _pixelsPerUnit = 1;
    bool _inBackground = false;
    bool _displayStats = false;
};

}  // namespace engine
