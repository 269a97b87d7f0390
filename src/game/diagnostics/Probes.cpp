/*
 * Measures pieces of code by the processor time of many calls and reports one text line for each
 * piece. The generic half loops over a probe, takes the clock before and after, formats the result
 * and logs it; the other half supplies sets of probes that do the same or similar work in
 * different ways. The flags of one shared bench gate testerMath and testerScene, so enterTestBench
 * has to come first. The functions that return lines don't look at these flags and run at every
 * call.
 */
#include "game/diagnostics/Probes.h"

#include <cmath>
#include <coroutine>
#include <ctime>
#include <exception>
#include <map>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "game/GameEvent.h"
#include "game/scene/Scene.h"
#include "game/scene/SceneCtl.h"
#include "sys/Globals.h"
#include "sys/Module.h"
#include "util/MathUtil.h"
#include "util/ScriptProfiler.h"

namespace game::ptester {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

void exec(int64_t count, const Probe& probe) {
    for (int64_t i = 1; i <= count; ++i) probe(i);
}

std::string line(double totalSeconds, int64_t count) {
    // For example, 0.5 seconds over 1000000 calls is 0.5 / 1000000 * 1000 = 0.0005 ms a call. A
    // count of zero or less gives 0 instead of a division by zero.
    const double perCall = count > 0 ? totalSeconds / static_cast<double>(count) * kMillisecondsPerSecond : 0;
    return fmt::format("总耗时: {:.14g}(s), 单个耗时: {:.14g}(ms)  次数: {}", totalSeconds, perCall, count);
}

std::vector<std::string> run(int64_t count, std::initializer_list<Probe> probes) {
    std::vector<std::string> lines;
    // Probes of a set may share variables captured by reference, so a later probe starts from
    // whatever the earlier ones left behind.
    for (const Probe& probe : probes) {
        const double began = util::ScriptProfiler::processorSeconds();
        // The measured span includes the loop and the call through std::function, a cost common to
        // the probes of a set; compare them with each other rather than reading a figure as the
        // bare cost.
        exec(count, probe);
        lines.push_back(line(util::ScriptProfiler::processorSeconds() - began, count));
        engine::logInfo("{}", lines.back());
    }
    return lines;
}

}  // namespace game::ptester

namespace game::diagnostics {
namespace {

constexpr int64_t kMathCount = 1000000;
constexpr int64_t kSceneCount = 100000;
constexpr int64_t kCoroutineCount = 10000000;
constexpr int64_t kLocalCount = 100000;
constexpr int64_t kTableCount = 1000000;
constexpr int kEntries = 100;
constexpr float kFixed = 100;

struct Bench {
    bool ready = false;
    bool mathDone = false;
    bool sceneDone = false;
};

Bench& bench() {
    // Made at the first call and kept until the program ends. No code sets the done flags back, so
    // each gated set starts at most once in a process.
    static Bench kept;
    return kept;
}

/// Makes the bench ready as play begins under the testers' switch.
class TestBenchModule final : public sys::Module {
    void init() override {
        listen(GameEvent::START_PLAY, [] {
            // The switch is read when the event arrives, not when the listener is added.
            if (globals.TEST) enterTestBench();
        });
    }
};

const sys::ModuleRegistration<TestBenchModule> kTestBenchModule("diagnostics");

/// Keeps the optimiser from dropping a probe's result.
volatile double sink = 0;

/// A coroutine that, each time it is resumed with a value, yields that value's sine.
class SineCoroutine {
public:
    struct promise_type {
        double input = 0;
        double output = 0;
        SineCoroutine get_return_object() { return SineCoroutine(Handle::from_promise(*this)); }
        // The body must not start at creation: it reads its input first, and resume has to store
        // that input before the body runs.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end would keep the frame alive, so that the owner's destructor remains
        // the one place that destroys it.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(double value) {
            output = value;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    // The source is left with an empty handle, so only one object destroys the frame.
    SineCoroutine(SineCoroutine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    SineCoroutine(const SineCoroutine&) = delete;
    SineCoroutine& operator=(const SineCoroutine&) = delete;
    SineCoroutine& operator=(SineCoroutine&&) = delete;
    ~SineCoroutine() {
        if (_handle) _handle.destroy();
    }

    // Stores the input, lets the body run to its next co_yield, and reads what that left in the
    // promise. resume(1) starts the body and gives sin 1; resume(2) goes on after that co_yield,
    // loops, reads 2 and gives sin 2. The object must still own its frame, so not after a move.
    double resume(double input) {
        _handle.promise().input = input;
        _handle.resume();
        return _handle.promise().output;
    }

private:
    explicit SineCoroutine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

/// Hands the coroutine the value that it was resumed with, without suspending it.
struct NextInput {
    SineCoroutine::promise_type* promise = nullptr;
    // Has to be false although nothing is waited for: await_suspend, which obtains the promise, is
    // called only then.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(SineCoroutine::Handle handle) noexcept {
        promise = &handle.promise();
        // False means that the coroutine goes on at once, so one resume covers both reading the
        // input and yielding the result.
        return false;
    }
    double await_resume() const noexcept { return promise->input; }
};

// The loop never ends by itself; the frame is freed while suspended, by the destructor of the
// returned object.
SineCoroutine sines() {
    for (;;) {
        const double input = co_await NextInput{};
        co_yield std::sin(input);
    }
}

}  // namespace

void enterTestBench() {
    bench().ready = true;
    engine::logInfo("the timing probes are ready");
}

std::vector<std::string> TesterMath() {
    const engine::Vec2 fixed{kFixed, kFixed};
    engine::Vec2 moving{2, 2};
    // The first probe repeats equal arguments; the second also pays for moving its point, which
    // starts at (2, 2) and meets the fixed one after 98 calls.
    return ptester::run(kMathCount, {[&](int64_t) { sink = util::MathUtil::manhattan(fixed, fixed); },
                                     [&](int64_t) {
                                         sink = util::MathUtil::manhattan(fixed, moving);
                                         moving += engine::Vec2{1, 1};
                                     }});
}

std::vector<std::string> TesterScene() {
    if (!SceneCtl::instance || !SceneCtl::instance->isStarted()) {
        engine::logWarning("no scene to weigh");
        return {};
    }
    sys::Looper& scene = SceneCtl::instance->getScene();
    // These are real passes over the live scene, so whatever a pass changes there stays changed
    // afterwards.
    return ptester::run(kSceneCount, {[&](int64_t) { scene.loop(globals.dt, globals.ct); }});
}

void testerMath() {
    // The ready test comes first, so a call made too early does not use up the single run.
    if (bench().ready && !std::exchange(bench().mathDone, true)) TesterMath();
}

void testerScene() {
    if (bench().ready && !std::exchange(bench().sceneDone, true)) TesterScene();
}

std::vector<std::string> ptester_coroutine() {
    SineCoroutine coroutine = sines();
    return ptester::run(kCoroutineCount, {[](int64_t i) { sink = std::sin(static_cast<double>(i)); },
                                          [&](int64_t i) { sink = coroutine.resume(static_cast<double>(i)); }});
}

std::vector<std::string> ptester_local() {
    static std::map<std::string, std::function<double(double)>> globalTable{
        {"sin", [](double x) { return std::sin(x); }}};
    return ptester::run(kLocalCount, {[](int64_t) {
                                          // Looks the function up for every entry: 100000 calls of
                                          // 100 entries make 10 million lookups, against 100000 in
                                          // the second probe.
                                          for (int i = 0; i < kEntries; ++i) sink = globalTable.at("sin")(i);
                                      },
                                      [](int64_t) {
                                          const auto& local = globalTable.at("sin");
                                          for (int i = 0; i < kEntries; ++i) sink = local(i);
                                      }});
}

std::vector<std::string> ptester_table() {
    std::vector<int64_t> list;
    std::map<std::string, int64_t> keyed;
    for (int i = 1; i <= kEntries; ++i) {
        list.push_back(i);
        keyed[fmt::format("c{}", i)] = i;
    }
    // The two reading probes come before the two that alter the containers, so they see exactly
    // 100 entries.
    return ptester::run(kTableCount, {[&](int64_t) {
                                          for (const int64_t each : list) sink = static_cast<double>(each);
                                      },
                                      [&](int64_t) {
                                          for (const auto& [key, each] : keyed) sink = static_cast<double>(each);
                                      },
                                      [&](int64_t i) {
                                          // The first 101 calls add one and remove one, keeping
                                          // 100 elements. At call 102 the list holds 101, no
                                          // element has that index, and from then on it grows by
                                          // one a call.
                                          list.push_back(i + kEntries);
                                          // The element at the call's index, counted from 1, when there is one.
                                          if (static_cast<size_t>(i) <= list.size()) list.erase(list.begin() + (i - 1));
                                      },
                                      [&](int64_t i) {
                                          // The first 100 calls erase keys that don't exist, so
                                          // the map grows from 100 to 200 entries. From call 101
                                          // on, each erases the key added 100 calls earlier and
                                          // the size holds.
                                          keyed[std::to_string(i + kEntries)] = i;
                                          keyed.erase(std::to_string(i));
                                      }});
}

}  // namespace game::diagnostics
