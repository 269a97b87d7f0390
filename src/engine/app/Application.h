// The engine in a window on a real machine, and the loop that runs it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine {

class FrameStats;

class Application {
public:
    /// Opens the display, so that the sheets asked for before the window opens are decoded for it. Throws when the
    /// content or the display cannot be found.
    Application(const std::string& title, const std::filesystem::path& writablePath);

    /// Opens the window, then runs until it is closed, the game asks to quit, or `frameLimit` frames have run. The
    /// window and its renderer take a long time to start, so what the game sets up before, such as the sheets that
    /// its first screen asks for, goes on meanwhile on the workers.
    void run(std::optional<int> frameLimit);
    /// After `run`.
    void saveScreenshot(const std::filesystem::path& file) { _engine.takeScreenshot(*_renderer).savePng(file); }

private:
    /// glibc keeps resident the pages of blocks freed inside its heap, 15 to 35 MB of them a minute into a crowd. They
    /// are given back this often, which takes about a millisecond.
    static constexpr double kSecondsBetweenTrims = 2;

    void runFrame(float dt);
    void showStats(float dt, double busySeconds);

    /// Found before the window opens, so that a broken installation only prints its message.
    std::filesystem::path _shippedRoot;
    std::string _title;
    std::optional<Renderer> _renderer;  ///< Outlives the engine, whose textures are on its device.
    Engine _engine;
    Display _display;
    std::optional<WindowEvents> _events;
    Handle<FrameStats> _stats;
};

/// `name`'s folder under the user's XDG data folder, and under the XDG configuration folder.
std::filesystem::path userDataFolder(std::string_view name);
std::filesystem::path userConfigFolder(std::string_view name);

}  // namespace engine
