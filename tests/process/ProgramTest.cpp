#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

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

TEST_F(ProcessQuillet, SavesItsLastFrameFromAnyWorkingDirectory) {
    ASSERT_EQ(run("--frames 3 --screenshot last.png --set IsDebug=true"), 0) << output;
    const auto image = engine::Image::decode(engine::readFile(folder.path() / "last.png").value());
    EXPECT_EQ(image.value().width, 1280);
    EXPECT_EQ(image.value().height, 720);
    EXPECT_TRUE(fs::is_directory(folder.path() / ".local/share/quillet"));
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
