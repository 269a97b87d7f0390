#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// Below this in each channel a pixel counts as dark.
constexpr uint8_t kDarkLevel = 24;

class ProcessQuillet : public testing::Test {
protected:
    /// Runs the program in the temporary folder, which is also its home, and returns its exit status. Leaks are
    /// not looked for: the graphics driver has some, and is unloaded before they could be told from ours.
    int run(std::string_view arguments) {
        const std::string command = fmt::format(
            "cd '{0}' && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME='{0}' SDL_VIDEODRIVER=offscreen "
            "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '{1}' {2} >output 2>&1",
            folder.path().string(), program.string(), arguments);
        const int status = std::system(command.c_str());
        output = engine::readFile(folder.path() / "output").value_or("");
        return WEXITSTATUS(status);
    }

    support::TempDir folder;
    fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("quillet");
    std::string output;
};

TEST_F(ProcessQuillet, DrawsTheLoginScreenFromAnyWorkingDirectory) {
    support::TempDir serverData;
    support::ChildProcess server("quillet-devserver", {"--data-dir", serverData.path()});
    const std::string rootUrl = server.readLine().value();
    // Enough frames for the updater and the notices' request, with time to spare on a loaded machine: the frames are
    // paced at 45 a second, and under the sanitizers on a busy machine the login screen has been seen to take longer
    // than 300 of them.
    ASSERT_EQ(run(fmt::format("--root-url '{}' --frames 900 --screenshot last.png --set IsDebug=true", rootUrl)), 0)
        << output;
    EXPECT_TRUE(fs::is_directory(folder.path() / ".local/share/quillet"));
    EXPECT_THAT(output, Not(ContainsRegex("(^|\n)[0-9:.]+ E "))) << "errors were logged";
    EXPECT_THAT(output, Not(HasSubstr("web request failed")));

    // The login screen fills the frame with its pictures; a frame that failed to draw, or the box that says the
    // server cannot be reached, is dark.
    const auto image = engine::Image::decode(engine::readFile(folder.path() / "last.png").value()).value();
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    std::set<uint32_t> colours;
    size_t dark = 0;
    for (const engine::Color& pixel : image.pixels) {
        colours.insert(uint32_t{pixel.r} << 16 | uint32_t{pixel.g} << 8 | pixel.b);
        dark += std::max({pixel.r, pixel.g, pixel.b}) < kDarkLevel;
    }
    EXPECT_GT(colours.size(), 5000u);
    EXPECT_LT(static_cast<double>(dark) / static_cast<double>(image.pixels.size()), 0.5);
    EXPECT_EQ(server.terminate(), 0);
}

TEST_F(ProcessQuillet, EndsWithAMessageWhenItCannotDoAsAsked) {
    engine::writeFileAtomically(folder.path() / "broken/settings.json", "[");
    for (const auto& [arguments, message] : {std::pair{"--screenshot last.png", "--frames"},
                                             {"--frames 1 --set Nonsense", "Key=Value"},
                                             {"--frames 1 --data-dir broken", "settings.json"},
                                             {"--frames 1 --screenshot absent/last.png", "absent/last.png"}}) {
        EXPECT_NE(run(arguments), 0) << arguments;
        EXPECT_THAT(output, HasSubstr(message));
    }
}

TEST_F(ProcessQuillet, ListsWhereItLookedWhenTheContentIsMissing) {
    const fs::path lonely = folder.path() / "a/b/c/bin/quillet";
    fs::create_directories(lonely.parent_path());
    fs::copy_file(std::exchange(program, lonely), lonely);
    EXPECT_EQ(run("--frames 1"), 1);
    EXPECT_THAT(output, HasSubstr((folder.path() / "a/b/c/res").string()));
}

}  // namespace
