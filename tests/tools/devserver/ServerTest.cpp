// The development server as its program runs it: a stop names what the game could not save.
#include <gmock/gmock.h>

#include "devserver/Server.h"
#include "devserver/features/Game.h"
#include "engine/io/Files.h"
#include "support/ShippedTables.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;

TEST(DevServer, AStopNamesTheFilesThatTheGameCouldNotSave) {
    support::loadShippedTables();
    const support::TempDir data;
    const support::TempDir package;
    const engine::Files files{engine::findShippedRoot(), data.path()};
    Server server{{.dataDir = data.path(), .packageDir = package.path(), .stopRetrySeconds = 0}};
    Store& store = server.feature<Game>().gameServer().store();
    Role& role = store.roles.create({.account = "a", .srvId = 10001, .name = "甲"});
    const fs::path file = data.path() / "roles" / fmt::format("{}.json", role.id);
    fs::remove(file);
    fs::create_directories(file / "blocked");
    role.level = 9;
    EXPECT_THAT(server.stop(), testing::ElementsAre(file));
}

}  // namespace
}  // namespace devserver
