// The profiling facility below the game's logic: between a start and a stop it takes the length of every frame, and
// at the stop writes a report of them to the writable folder. It belongs to the run of the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace native::Profiler {

/// Begins a profile. `pattern` names the report file with one "%s", which the start's local time fills
/// ("lprof_20260815103000.out"). A start while one runs begins it again.
void start(std::string_view pattern);
/// Ends the profile and writes its report; gives the file's path, none when nothing ran or it could not be written.
std::optional<std::filesystem::path> stop();
bool isRunning();

namespace detail {
extern bool running;
void addFrame(double seconds);
}  // namespace detail

/// The main loop's frame length, in seconds; costs one test while no profile runs.
inline void frame(double seconds) {
    if (detail::running) detail::addFrame(seconds);
}

}  // namespace native::Profiler
