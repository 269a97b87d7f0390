// quillet-devserver: prints the root URL as its first line once it listens, and serves until it is interrupted. A stop
// that cannot save every file fails, naming them.
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "data/table/Table.h"
#include "devserver/Server.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace {

// Runs the server on its own threads while this one waits for a signal. It returns normally only
// if every file was saved; otherwise the exception reaches `main`, which exits with 1.
void serve(devserver::Options options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    devserver::Server server(std::move(options));
    std::puts(server.rootUrl().c_str());
    // Output to a pipe is buffered in blocks, so without the flush a program that waits for the
    // URL would not see it.
    std::fflush(stdout);

    int received = 0;
    // A signal that came during startup has stayed pending and ends this wait at once. The signals
    // remain blocked afterwards, so a second Ctrl-C does not cut the save short.
    sigwait(&stopSignals, &received);
    std::vector<std::string> unsaved;
    for (const std::filesystem::path& file : server.stop()) unsaved.push_back(file.string());
    if (!unsaved.empty()) engine::fail("stopped without saving {}", fmt::join(unsaved, ", "));
}

}  // namespace

// The function-level `try` turns any standard exception, from a bad setting to a failed save, into
// one line on stderr and exit code 1. Stdout carries only the URL once the server runs.
int main(int argc, char** argv) try {
    devserver::Options options;
    // Collected as plain text while parsing and applied afterwards, in the order given.
    std::vector<std::string> assignments;
    CLI::App app("A local stand-in for Quillet's web services and game server. It listens on loopback only.");
    app.add_option("--port", options.port, "The game server's port (default: any free one)");
    app.add_option("--web-port", options.webPort, "The web services' port (default: any free one)");
    // The only required option; parsing fails without it.
    app.add_option("--data-dir", options.dataDir, "Where accounts, roles and reports are kept")->required();
    app.add_option("--package-dir", options.packageDir, "The content to offer as an update (default: the shipped one)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--bots", options.bots, "Add this many wandering players")->check(CLI::Range(0, 1000));
    app.add_flag("--veteran", options.veteran,
                 "New roles start at a high level, with the main tasks done and a full purse");
    app.add_flag("--gm", options.gm, "Let every account give the game master's commands (none may without it)");
    app.add_option("--activity", options.activities,
                   "Run this activity from the start for the length of its hours, as the game master's \"act\" does "
                   "(4 is the world bosses' hunt); may be repeated")
        ->type_name("ID");
    app.add_option("--boss-respawn", options.bossRespawnSeconds,
                   "Bring every boss back this many seconds after its death, in place of the minutes of its table, "
                   "so that a respawn can be watched")
        ->type_name("SECONDS");
    // Only shifts from 0 to 3650 days are accepted, so the clock can't be set back.
    app.add_option("--shift-days", options.shiftDays,
                   "Run the server's clock this many days ahead of the real one, so that a later day of the server's "
                   "events can be played now; the day on which the server first opened stays as it was")
        ->type_name("DAYS")
        ->check(CLI::Range(0, 3650));
    // The bounds are one minute and 365 days (365 * 86,400 = 31,536,000 seconds). The check
    // applies only to a value that is given, so the default stays available.
    app.add_option("--ladder-season", options.ladderSeasonSeconds,
                   "End a ladder season every this many seconds, in place of the table's days, so that a season's "
                   "close, its ranking and the next season can be played; the game master's \"ladder\" ends one now")
        ->type_name("SECONDS")
        ->check(CLI::Range(60, 31'536'000));
    app.add_option("--set", assignments, "A setting: WebKey, LoginKey, AppVersion, AppDownloadURL or ReviewMode")
        ->type_name("KEY=VALUE");
    // The macro returns from `main` by itself for `--help` and for bad arguments, with CLI11's own
    // messages and exit codes, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    for (const std::string& assignment : assignments) options.settings.assign(assignment);
    if (options.packageDir.empty()) options.packageDir = engine::findShippedRoot();
    // Built from the shipped root even when `--package-dir` names another: that option changes the
    // content offered to clients, not the root used here.
    const engine::Files files(engine::findShippedRoot(), options.dataDir);
    // Must come before `serve`, so that the tables are there when the server is constructed.
    config::loadAll(files);
    serve(std::move(options));
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "quillet-devserver: %s\n", error.what());
    return 1;
}
