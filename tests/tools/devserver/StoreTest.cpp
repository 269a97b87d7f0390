// The store's files against texts from outside and against a file that cannot be read.
#include <gmock/gmock.h>

#include "devserver/store/Store.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "support/ShippedTables.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(folder)) names.push_back(file.path().filename().string());
    std::ranges::sort(names);
    return names;
}

TEST(Store, ARoleWhoseTextsAreNotUtf8IsSavedSoThatItReadsAgain) {
    const support::TempDir folder;
    {
        Roles roles(folder.path());
        roles.create({.account = "a", .srvId = 1, .name = "青丘"}).name = "青丘\xE9\x9D";
        roles.save();
    }
    Roles again(folder.path());
    std::vector<std::string> names;
    for (const Role* role : again.all()) names.push_back(role->name);
    EXPECT_THAT(names, testing::ElementsAre("青丘\uFFFD\uFFFD"));
}

// One file that cannot be read must not keep every other player out, nor be lost: it is kept beside the others, and
// no new role takes its id, so that it can come back as it was.
TEST(Store, ARecordThatCannotBeReadIsSetAsideAndTheOthersAreRead) {
    const support::TempDir folder;
    const fs::path rolesFolder = folder.path() / "roles";
    std::vector<std::string> files;
    {
        Roles roles(rolesFolder);
        for (const char* name : {"甲", "乙", "丙"}) roles.create({.account = "a", .srvId = 1, .name = name});
        files = namesIn(rolesFolder);
    }
    ASSERT_EQ(files.size(), 3u);
    const std::string broken = "{\"profile\": {\"name\": \"\xFF\"}}";
    engine::writeFileAtomically(rolesFolder / files[2], broken);
    engine::writeFileAtomically(folder.path() / "guilds" / "7.json", "{");

    const engine::LogLevel before = engine::setLogLevel(engine::LogLevel::Info);
    testing::internal::CaptureStderr();
    std::optional<Store> store;
    EXPECT_NO_THROW(store.emplace(folder.path(), [] { return 1'700'000'000.0; }));
    const std::string log = testing::internal::GetCapturedStderr();
    engine::setLogLevel(before);
    ASSERT_TRUE(store);
    EXPECT_THAT(log, HasSubstr(files[2] + ": JSON:1:"));
    EXPECT_THAT(log, HasSubstr("set aside as " + files[2] + ".unreadable-1"));
    EXPECT_THAT(log, HasSubstr("set aside as 7.json.unreadable-1"));

    EXPECT_TRUE(store->roles.findByName("甲") && store->roles.findByName("乙"));
    EXPECT_FALSE(store->roles.findByName("丙"));
    EXPECT_THAT(namesIn(rolesFolder), testing::ElementsAre(files[0], files[1], files[2] + ".unreadable-1"));
    EXPECT_EQ(engine::readFile(rolesFolder / (files[2] + ".unreadable-1")), broken);
    EXPECT_THAT(namesIn(folder.path() / "guilds"), testing::ElementsAre("7.json.unreadable-1"));

    // Nor does a later start give its id, nor the guild's, to a newcomer.
    support::loadShippedTables();
    store.reset();
    store.emplace(folder.path(), [] { return 1'700'000'000.0; });
    const Role& newcomer = store->roles.create({.account = "b", .srvId = 1, .name = "丁"});
    EXPECT_EQ(newcomer.id.low, 4u);
    EXPECT_EQ(store->guilds.create("新会", {}, 1, 0).serial, 8u);
}

}  // namespace
}  // namespace devserver
