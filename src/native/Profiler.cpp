/*
 * Collects frame lengths in memory while a profile runs and turns them into a text report at the
 * stop. The flag and the profile are shared without a lock, so starting, stopping and adding
 * frames belong on one thread.
 */
#include "native/Profiler.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace native::Profiler {

bool detail::running = false;

namespace {

constexpr double kMillisecondsPerSecond = 1000;
/// Frames of a 45-a-second loop that took longer than two of its frames are listed as slow.
constexpr double kSlowFrameSeconds = 2.0 / 45;

struct Profile {
    std::string file;
    std::vector<double> frames;
};

Profile& profile() {
    static Profile kept;
    return kept;
}

std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:%Y%m%d%H%M%S}", local);
}

std::string report(const std::vector<double>& frames) {
    // Leaves early because the mean divides by the number of frames and the percentiles need at
    // least one element.
    if (frames.empty()) return "frames: 0\r\n";
    double total = 0;
    for (const double frame : frames) total += frame;
    std::vector<double> sorted = frames;
    std::ranges::sort(sorted);
    // Takes the element at share times count, rounded down and held to the last index. With 10
    // frames the median is index 5, the sixth shortest, and the 95th is index 9, the longest.
    // Nothing is averaged between neighbours.
    const auto at = [&](double share) {
        return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())))];
    };
    const auto slow = std::ranges::count_if(frames, [](double frame) { return frame > kSlowFrameSeconds; });
    return fmt::format(
        "frames: {}\r\nseconds: {:.3f}\r\nmean ms: {:.3f}\r\nmedian ms: {:.3f}\r\n95th ms: {:.3f}\r\nslowest ms: "
        "{:.3f}\r\nslow frames: {}\r\n",
        frames.size(), total, total / static_cast<double>(frames.size()) * kMillisecondsPerSecond,
        at(0.5) * kMillisecondsPerSecond, at(0.95) * kMillisecondsPerSecond, sorted.back() * kMillisecondsPerSecond,
        slow);
}

}  // namespace

void start(std::string_view pattern) {
    std::string file(pattern);
    // Replaced as plain text and not used as a format, so other percent signs in the pattern do no
    // harm. Without a "%s" the name is taken as it is.
    if (const size_t hole = file.find("%s"); hole != std::string::npos) file.replace(hole, 2, localStamp());
    // Drops the frames of a profile that was still running.
    profile() = {.file = std::move(file), .frames = {}};
    detail::running = true;
}

std::optional<std::filesystem::path> stop() {
    if (!detail::running) return std::nullopt;
    detail::running = false;
    // Leaves an empty profile behind, so the frames are freed when this function ends, whether or
    // not the write succeeds.
    Profile done = std::exchange(profile(), {});
    // The report goes to the player's own folder, whatever folder the pattern named.
    const std::filesystem::path path =
        engine::Files::instance->getWritablePath() / std::filesystem::path(done.file).filename();
    try {
        engine::writeFileAtomically(path, report(done.frames));
    } catch (const std::exception& error) {
        engine::logWarning("no profile written: {}", error.what());
        return std::nullopt;
    }
    return path;
}

bool isRunning() {
    return detail::running;
}

void detail::addFrame(double seconds) {
    profile().frames.push_back(seconds);
}

}  // namespace native::Profiler
