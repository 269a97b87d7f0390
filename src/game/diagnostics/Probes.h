// Timing probes for developers: each set weighs a few ways of doing one job by the processor time of many calls, and
// prints one line a probe. Nothing in ordinary play runs them; the testers' switch makes the bench ready at the start
// of play.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace game::ptester {

/// A probe, given the call's index from 1.
using Probe = std::function<void(int64_t)>;

/// Calls the probe with 1 to `count`.
void exec(int64_t count, const Probe& probe);
/// Times each probe over `count` calls, in the order given; prints and gives one line each:
/// "总耗时: 0.5(s), 单个耗时: 0.0005(ms)  次数: 1000000".
std::vector<std::string> run(int64_t count, std::initializer_list<Probe> probes);
std::string line(double totalSeconds, int64_t count);

}  // namespace game::ptester

namespace game::diagnostics {

/// Run as play begins under the testers' switch: the probe sets become ready.
void enterTestBench();

/// Each runs its set the first time after `enterTestBench`; later calls do nothing.
void testerMath();
void testerScene();

/// The two sets behind them: Manhattan distances, and passes of the scene's frame loop.
std::vector<std::string> TesterMath();
std::vector<std::string> TesterScene();

// The sets without an entry point, for a developer to run by hand.
std::vector<std::string> ptester_coroutine();
std::vector<std::string> ptester_local();
std::vector<std::string> ptester_table();

}  // namespace game::diagnostics
