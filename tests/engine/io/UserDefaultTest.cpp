#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/io/Files.h"
#include "engine/io/UserDefault.h"
#include "support/TempDir.h"

namespace engine {
namespace {

struct UserDefaults : testing::Test {
    support::TempDir dir;
    std::filesystem::path file = dir.path() / "defaults.json";
};

TEST_F(UserDefaults, OutliveTheRunInAFileThatOthersCannotRead) {
    {
        UserDefault defaults(file);
        defaults.setBoolForKey("showWorld", false);
        defaults.setIntegerForKey("music", 40);
        defaults.setStringForKey("name", "剑\xff");
    }
    const UserDefault defaults(file);
    EXPECT_FALSE(defaults.getBoolForKey("showWorld", true));
    EXPECT_EQ(defaults.getIntegerForKey("music"), 40);
    EXPECT_EQ(defaults.getStringForKey("name"), "剑\uFFFD");
    EXPECT_EQ(defaults.getIntegerForKey("name", 7), 7);
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
}

TEST_F(UserDefaults, EachCorruptFileIsSetAside) {
    for (const char* contents : {"{\"music\": 4", "[]"}) {
        writeFileAtomically(file, contents);
        UserDefault(file).setIntegerForKey("music", 1);
    }
    EXPECT_EQ(readFile(file.string() + ".corrupt-1"), "{\"music\": 4");
    EXPECT_EQ(readFile(file.string() + ".corrupt-2"), "[]");
    EXPECT_EQ(UserDefault(file).getIntegerForKey("music"), 1);
}

TEST_F(UserDefaults, ASaveThatStopsHalfwayLeavesTheOldFile) {
    {
        UserDefault defaults(file);
        defaults.setStringForKey("name", "剑客");
        // As on a full disk: no file may grow beyond 100 bytes.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit usual = limit;
        limit.rlim_cur = 100;
        const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        defaults.setStringForKey("motto", std::string(1000, 'x'));
        setrlimit(RLIMIT_FSIZE, &usual);
        signal(SIGXFSZ, previousHandler);
    }
    const UserDefault defaults(file);
    EXPECT_EQ(defaults.getStringForKey("name"), "剑客");
    EXPECT_EQ(defaults.getStringForKey("motto"), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no file is left behind";
}

TEST_F(UserDefaults, HoldForTheRunWhenTheyCannotBeSaved) {
    writeFileAtomically(file, "");
    UserDefault defaults(file / "below-a-file");
    defaults.setIntegerForKey("music", 1);
    EXPECT_EQ(defaults.getIntegerForKey("music"), 1);
}

}  // namespace
}  // namespace engine
