/*
 * Builds an engine around a virtual clock, a fake device, fake audio and, unless a real network is
 * asked for, a fake web client, then drives it frame by frame. Both `tick` and `advance` go
 * through `step`, which moves the clock before it updates the engine; they differ in how often
 * they draw. Two hooks fill the lists of errors and missing items until the destructor takes the
 * hooks out again.
 */
#include "support/TestEngine.h"

#include <thread>

#include "engine/app/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/base/LogValues.h"
#include "engine/io/CurlHttpClient.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "support/FakeAudio.h"
#include "support/FakeDevice.h"
#include "support/FakeHttpClient.h"

namespace support {

using namespace engine;

namespace {

/// `kFrameSeconds` without the rounding of a float, so that the clock counts whole milliseconds.
const double kClockStep = std::round(kFrameSeconds * 1000.0) / 1000;
// Absorbs what rounding leaves after repeated subtraction in `advance`, so that such a remainder
// does not cost a whole extra frame.
constexpr double kTolerance = 1e-6;

std::unique_ptr<HttpClient> makeHttpClient(TestEngine::Network network) {
    if (network == TestEngine::Network::Real) return std::make_unique<CurlHttpClient>();
    return std::make_unique<FakeHttpClient>();
}

}  // namespace

TestEngine::TestEngine(Pixels pixels, Network network) : _network(network), _engine(makeHost(pixels, network)) {
    // The virtual clock takes the actual time only with a real network; otherwise it keeps its own
    // start.
    if (network == Network::Real) clock().setWallSeconds(std::time(nullptr));
    _outerErrorHook = setErrorHook([this](const ErrorReport& report) {
        logErrorWithTraceback(report.message, report.traceback);
        _errors.push_back(report.message);
    });
    setMissingHook([this](auto kind, auto name) { _missing.push_back(fmt::format("{} {}", kind, name)); });
}

TestEngine::~TestEngine() {
    // The hooks capture `this`, so they go before the lists they write to are destroyed.
    setMissingHook(nullptr);
    setErrorHook(std::move(_outerErrorHook));
}

FakeDevice& TestEngine::device() {
    return static_cast<FakeDevice&>(*Device::instance);
}
FakeHttpClient& TestEngine::http() {
    // With `Network::Real` the instance is a `CurlHttpClient`, and this cast throws
    // `std::bad_cast`.
    return dynamic_cast<FakeHttpClient&>(*HttpClient::instance);
}
FakeAudio& TestEngine::audio() {
    return static_cast<FakeAudio&>(*Audio::instance);
}

// Called while `_engine` is being initialised. It reads `_folder`, which must therefore stay
// declared before `_engine`.
Host TestEngine::makeHost(Pixels pixels, Network network) const {
    static const std::filesystem::path shippedRoot = findShippedRoot();
    return {
        .shippedRoot = shippedRoot,
        .writablePath = _folder.path(),
        .sheetDecoding = pixels == Pixels::On ? SheetDecoding::NextUpdate : SheetDecoding::IndexOnly,
        .clock = std::make_unique<VirtualClock>(),
        .device = std::make_unique<FakeDevice>(),
        .http = makeHttpClient(network),
        .audio = std::make_unique<FakeAudio>(),
    };
}

void TestEngine::tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        step();
        _engine.draw();
    }
}

void TestEngine::advance(double seconds) {
    // Time is spent in whole frames: with steps of 0.022 s, 0.05 s takes three and moves the clock
    // by 0.066 s.
    for (double left = seconds; left > kTolerance; left -= kClockStep) step();
    _engine.draw();
}

void TestEngine::step() {
    if (_network == Network::Real) {
        using namespace std::chrono;
        std::this_thread::sleep_until(_frameDue);
        // Counted from now, not from the last due time, so a slow frame is not followed by a burst
        // of hurried ones.
        _frameDue = steady_clock::now() + round<milliseconds>(duration<double>(kClockStep));
    }
    clock().advance(kClockStep);
    _engine.update(kFrameSeconds);
    if (afterEachFrame) afterEachFrame();
}

void TestEngine::addContent(std::string_view contentPath, std::string_view bytes) {
    const std::filesystem::path overlay = _folder.path() / "test-content";
    writeFileAtomically(overlay / contentPath, bytes);
    Files::instance->addOverlay(overlay);
}

Image TestEngine::screenshot() {
    return _engine.takeScreenshot(offscreenRenderer());
}

Renderer& offscreenRenderer() {
    // Never destroyed: the graphics driver's own exit handlers may run first.
    static Renderer& renderer = *new Renderer({.offscreen = true});
    return renderer;
}

}  // namespace support
