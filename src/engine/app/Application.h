// The engine in a window on a real machine, and the loop that runs it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/WindowEvents.h"
#include "engine/render/Renderer.h"

namespace engine {

class FrameStats;

class Application {
public:
    /// Throws when the content or the display cannot be found.
    Application(const std::string& title, const std::filesystem::path& writablePath);

    /// Runs until the window is closed, the game asks to quit, or `frameLimit` frames have run.
    void run(std::optional<int> frameLimit);
    void saveScreenshot(const std::filesystem::path& file) { _engine.takeScreenshot(_renderer).savePng(file); }

private:
    void runFrame(float dt);
    void showStats(float dt, double busySeconds);

    /// Found before the window opens, so that a broken installation only prints its message.
    std::filesystem::path _shippedRoot;
    Renderer _renderer;
    Engine _engine;
    WindowEvents _events;
    Handle<FrameStats> _stats;
};

/// `name`'s folder under the user's XDG data folder, and under the XDG configuration folder.
std::filesystem::path userDataFolder(std::string_view name);
std::filesystem::path userConfigFolder(std::string_view name);

}  // namespace engine
