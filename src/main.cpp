// quillet: the game. Reads the command line and the settings, opens the window and runs until it is closed.
#include <cstdio>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "game/Startup.h"
#include "native/Bridge.h"
#include "native/net/SocketTransport.h"

namespace {

constexpr std::string_view kFolderName = "quillet";

struct Options {
    std::optional<std::string> rootUrl;
    std::optional<std::filesystem::path> dataDir;
    std::vector<std::string> assignments;
    std::optional<int> frames;
    std::optional<std::filesystem::path> screenshot;
};

void describe(CLI::App& app, Options& options) {
    app.add_option("--root-url", options.rootUrl, "The address that tells the game where its services are")
        ->type_name("URL");
    app.add_option("--data-dir", options.dataDir, "Where user data is kept (default: ~/.local/share/quillet)")
        ->type_name("DIR");
    app.add_option("--set", options.assignments, "A setting, which holds over the settings file")
        ->type_name("KEY=VALUE");
    CLI::Option* frames =
        app.add_option("--frames", options.frames, "Run this many frames, then exit")->check(CLI::PositiveNumber);
    app.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")
        ->type_name("FILE")
        ->needs(frames);
    app.footer("Settings are read from settings.json, in the --data-dir if one is given, else in ~/.config/quillet.");
}

native::Settings readSettings(const Options& options) {
    native::Settings settings;
    settings.loadFile(options.dataDir.value_or(engine::userConfigFolder(kFolderName)) / "settings.json");
    for (const std::string& assignment : options.assignments) settings.assign(assignment);
    if (options.rootUrl) settings.set("RootURL", *options.rootUrl);
    return settings;
}

void play(const Options& options) {
    native::Settings settings = readSettings(options);
    engine::Application application("Quillet", options.dataDir.value_or(engine::userDataFolder(kFolderName)));
    native::Bridge bridge(std::move(settings));
    native::SocketTransport transport;

    game::Startup startup;
    startup.runUpdater();
    application.run(options.frames);
    if (startup.getFailure()) engine::fail("cannot start: {}", *startup.getFailure());
    if (options.screenshot) application.saveScreenshot(*options.screenshot);
}

/// Sheets are decoded on worker threads into buffers of many megabytes, which are freed once on the device. glibc
/// raises its threshold for mapping a block of its own after the first such free, so that later buffers come from
/// the thread's heap and stay resident when freed: tens of megabytes in a crowd. A fixed threshold gives them back.
void keepLargeBlocksMapped() {
    constexpr int kMappedFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
}

}  // namespace

int main(int argc, char** argv) try {
    keepLargeBlocksMapped();
    Options options;
    CLI::App app("Quillet, an online role-playing game.");
    describe(app, options);
    CLI11_PARSE(app, argc, argv);
    play(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "quillet: %s\n", engine::escapeControls(error.what()).c_str());
    return 1;
}
