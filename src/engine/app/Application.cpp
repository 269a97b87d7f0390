/*
 * Sets up an engine on the real clock, device, network and audio, and drives it until it is told
 * to quit or reaches a frame limit. Each turn of the loop waits until the pacer's next frame is
 * due, then handles window events, updates the engine, draws and presents. The engine is built
 * with the application, while the window waits for the first `run`.
 */
#include "engine/app/Application.h"

#include <random>

#include <malloc.h>

#include "engine/app/FramePacer.h"
#include "engine/app/FrameStats.h"
#include "engine/audio/MixerAudio.h"
#include "engine/io/CurlHttpClient.h"
#include "engine/io/Files.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/sheet/SheetLoader.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

Host realHost(const fs::path& shippedRoot, const fs::path& writablePath) {
    fs::create_directories(writablePath);
    return {
        .shippedRoot = shippedRoot,
        .writablePath = fs::absolute(writablePath),
        .sheetDecoding = SheetDecoding::Background,
        .randomSeed = std::random_device()(),
        .clock = std::make_unique<SystemClock>(),
        .device = std::make_unique<DesktopDevice>(),
        .http = std::make_unique<CurlHttpClient>(),
        .audio = std::make_unique<MixerAudio>(),
    };
}

double now() {
    return Clock::instance->monotonicSeconds();
}

fs::path xdgFolder(const char* variable, const char* belowHome) {
    // A relative path in the variable is ignored, as the XDG specification asks. Without HOME the
    // folder lands below the working directory.
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute()) return folder;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome;
}

}  // namespace

Application::Application(const std::string& title, const fs::path& writablePath)
    : _shippedRoot(findShippedRoot()), _title(title), _engine(realHost(_shippedRoot, writablePath)) {
    // The display's value serves until `run` has opened the window and can ask it for its own.
    SheetLoader::instance->setMostPixelsPerUnit(_display.getMostPixelsPerUnit());
}

void Application::run(std::optional<int> frameLimit) {
    // A later run keeps the window and renderer of the first.
    if (!_renderer) {
        _events.emplace(_renderer.emplace(Window::Options{.title = _title}).getWindow());
        SheetLoader::instance->setMostPixelsPerUnit(_renderer->getWindow().getMostPixelsPerUnit());
    }
    FramePacer pacer(now());
    double lastTrim = now();
    for (int64_t frame = 0; (!frameLimit || frame < *frameLimit) && !Device::instance->isQuitRequested(); ++frame) {
        // The idle time before a frame is spent in the HTTP client's wait, and is 0 when the frame
        // is already late.
        HttpClient::instance->wait(pacer.secondsUntilDue(now()));
        runFrame(pacer.beginFrame(now()));
        if (now() - lastTrim >= kSecondsBetweenTrims) {
            malloc_trim(0);
            lastTrim = now();
        }
    }
}

void Application::runFrame(float dt) {
    // Taken after the wait in `run`, so the busy time leaves that pause out.
    const double start = now();
    _events->pump();
    _engine.update(dt);
    // In the background the game is still updated, but nothing is drawn, presented or measured.
    if (_engine.isInBackground()) return;

    _engine.render(*_renderer);
    _renderer->present();
    showStats(dt, now() - start);
}

void Application::showStats(float dt, double busySeconds) {
    if (_engine.isDisplayStats()) {
        if (!_stats) _stats = _engine.getScene().add<FrameStats>();
        _stats->record(dt, busySeconds, _engine.getDrawList());
    } else if (_stats) {
        _stats->removeFromParent();
    }
}

fs::path userDataFolder(std::string_view name) {
    return xdgFolder("XDG_DATA_HOME", ".local/share") / name;
}

fs::path userConfigFolder(std::string_view name) {
    return xdgFolder("XDG_CONFIG_HOME", ".config") / name;
}

}  // namespace engine
