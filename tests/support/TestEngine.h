// An engine with no display, on a virtual clock, with fakes for the outside world and a writable folder of its own. It
// collects what goes to the error hook and what is reported missing.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "support/TempDir.h"

namespace engine {
struct Image;
}

namespace support {

class FakeAudio;
class FakeDevice;
class FakeHttpClient;

class TestEngine {
public:
    /// Whether pictures are decoded, which `screenshot` needs.
    enum class Pixels { Off, On };
    /// With a real network there is no `http()` to script, and frames never run ahead of the real clock.
    enum class Network { Scripted, Real };

    explicit TestEngine(Pixels pixels = Pixels::Off, Network network = Network::Scripted);
    ~TestEngine();

    engine::Engine& engine() { return _engine; }
    engine::Scene& scene() { return _engine.getScene(); }
    static engine::VirtualClock& clock() { return static_cast<engine::VirtualClock&>(*engine::Clock::instance); }
    // A test that uses one of these includes its header.
    static FakeDevice& device();
    static FakeHttpClient& http();
    static FakeAudio& audio();

    /// Runs whole frames of 22 ms, moving the clock with them.
    void tick(int frames = 1);
    /// Runs frames until `seconds` have passed. Only the last is drawn.
    void advance(double seconds);
    /// Runs after each frame's update, on the same clock: for a server that the test holds in-process.
    std::function<void()> afterEachFrame;

    /// Puts a file in front of the shipped content, for this engine only.
    void addContent(std::string_view contentPath, std::string_view bytes);

    /// Draws the scene with the real renderer, off screen.
    engine::Image screenshot();

    /// The messages that reached the error hook since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }
    /// What was reported missing since the last call, each as "kind name".
    std::vector<std::string> takeMissing() { return std::exchange(_missing, {}); }

private:
    engine::Host makeHost(Pixels pixels, Network network) const;
    void step();

    Network _network;
    std::chrono::steady_clock::time_point _frameDue;
    TempDir _folder;
    std::vector<std::string> _errors;
    std::vector<std::string> _missing;
    engine::ErrorHook _outerErrorHook;
    engine::Engine _engine;
};

/// The process's off-screen renderer, 1280 x 720. It is made on first use, because that is slow.
engine::Renderer& offscreenRenderer();

}  // namespace support
