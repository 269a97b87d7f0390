// The store's files against texts from outside, against a file that cannot be read and a disk that takes no more.
#include <csignal>
#include <cstring>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "devserver/store/Store.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/ShippedTables.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(folder)) names.push_back(file.path().filename().string());
    std::ranges::sort(names);
    return names;
}

/// What the store logs while `run` runs.
std::string logOf(const std::function<void()>& run) {
    const engine::LogLevel before = engine::setLogLevel(engine::LogLevel::Info);
    testing::internal::CaptureStderr();
    run();
    std::string log = testing::internal::GetCapturedStderr();
    engine::setLogLevel(before);
    return log;
}

/// Where a file is to be written, a folder stands: the write fails at its last step, as on a full disk, for a
/// program that runs as root as well.
void blockWritesTo(const fs::path& file) {
    fs::remove(file);
    fs::create_directories(file / "blocked");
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
    const std::string broken = "{\"profile\": {\"name\": \"\xFF\"}";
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

// Role files are named by their whole id, with the server in the high half: what no new role may take is the serial.
TEST(Store, TheSerialsOfRolesSetAsideOnTwoServersGoToNoNewcomer) {
    const support::TempDir folder;
    std::vector<std::string> files;
    {
        Roles roles(folder.path());
        roles.create({.account = "a", .srvId = 10002, .name = "甲"});
        roles.create({.account = "b", .srvId = 10001, .name = "乙"});
        files = namesIn(folder.path());
    }
    for (const std::string& file : files) engine::writeFileAtomically(folder.path() / file, "{\"profile\": ");
    logOf([&] { Roles{folder.path()}; });

    Roles roles(folder.path());
    EXPECT_THAT(roles.all(), testing::IsEmpty());
    EXPECT_EQ(roles.create({.account = "c", .srvId = 10001, .name = "丙"}).id.low, 3u);
}

// An earlier version could give one serial to two roles on two servers; brought back, neither hides the other. The
// one kept is the one under its own id, else the one played last, whatever the order in which the folder lists them.
TEST(Store, OfTwoRoleFilesOfOneSerialTheOneNamedByItsIdElseTheOnePlayedLastIsKept) {
    struct Case {
        uint32_t firstLogin;
        uint32_t secondLogin;
        bool secondUnderAnotherName;
        std::string kept;
    };
    const Case cases[] = {{100, 200, false, "乙"}, {200, 100, false, "甲"}, {100, 200, true, "甲"}};
    for (const Case& played : cases) {
        const support::TempDir folder;
        const support::TempDir other;
        const auto create = [](const fs::path& in, RoleProfile profile, uint32_t login) {
            Roles roles(in);
            roles.create(std::move(profile)).lastLoginTime = login;
            roles.save();
        };
        create(folder.path(), {.account = "a", .srvId = 10001, .name = "甲"}, played.firstLogin);
        create(other.path(), {.account = "b", .srvId = 10002, .name = "乙"}, played.secondLogin);
        const std::string moved = namesIn(other.path()).at(0);
        const std::string movedTo = played.secondUnderAnotherName ? "copy of " + moved : moved;
        fs::rename(other.path() / moved, folder.path() / movedTo);

        std::optional<Roles> roles;
        const std::string log = logOf([&] { roles.emplace(folder.path()); });
        ASSERT_EQ(roles->all().size(), 1u);
        EXPECT_EQ(roles->all().at(0)->name, played.kept) << played.secondLogin;
        EXPECT_THAT(log, HasSubstr("its serial is also that of " + played.kept));
        EXPECT_THAT(namesIn(folder.path()), testing::Contains(testing::EndsWith(".json.unreadable-1")));
        EXPECT_THAT(namesIn(folder.path()), testing::SizeIs(2));
        EXPECT_EQ(roles->create({.account = "c", .srvId = 10001, .name = "丙"}).id.low, 2u);
    }
}

// A request that is answered with an error must leave nothing behind: what cannot be saved is not kept in memory,
// where it would hold until the restart and then be gone.
TEST(Store, WhatCannotBeSavedIsNotKept) {
    const support::TempDir folder;
    const fs::path accountsFile = folder.path() / "accounts.json";
    Accounts accounts(accountsFile);
    blockWritesTo(accountsFile);
    EXPECT_THROW(accounts.setPassword("newcomer", "first"), engine::Error);
    EXPECT_FALSE(accounts.exists("newcomer"));
    fs::remove_all(accountsFile);
    accounts.setPassword("newcomer", "first");
    const std::string proof = accounts.issueProof("newcomer", 0);

    blockWritesTo(accountsFile);
    EXPECT_THROW(accounts.setPassword("newcomer", "second"), engine::Error);
    EXPECT_TRUE(accounts.hasPassword("newcomer", "first"));
    EXPECT_FALSE(accounts.hasPassword("newcomer", "second"));
    EXPECT_TRUE(accounts.hasProof("newcomer", proof, 0));

    // A role and a guild whose files cannot be written; the folders are files here.
    support::loadShippedTables();
    Roles roles(folder.path() / "roles");
    Guilds guilds(folder.path() / "guilds");
    engine::writeFileAtomically(folder.path() / "roles", "");
    engine::writeFileAtomically(folder.path() / "guilds", "");
    EXPECT_ANY_THROW(roles.create({.account = "a", .srvId = 10001, .name = "甲"}));
    EXPECT_ANY_THROW(guilds.create("新会", {}, 1, 0));
    EXPECT_THAT(roles.all(), testing::IsEmpty());
    EXPECT_THAT(guilds.all(), testing::IsEmpty());
    fs::remove(folder.path() / "roles");
    fs::remove(folder.path() / "guilds");
    EXPECT_EQ(roles.create({.account = "a", .srvId = 10001, .name = "甲"}).id.low, 1u);
    EXPECT_EQ(guilds.create("新会", {}, 1, 0).serial, 1u);
}

TEST(Store, ARoleFileThatCannotBeWrittenKeepsNoneOfTheOthersUnsaved) {
    const support::TempDir folder;
    Roles roles(folder.path());
    Role& first = roles.create({.account = "a", .srvId = 10001, .name = "甲"});
    Role& second = roles.create({.account = "b", .srvId = 10001, .name = "乙"});
    const fs::path firstFile = folder.path() / fmt::format("{}.json", first.id);
    blockWritesTo(firstFile);
    first.level = second.level = 7;

    EXPECT_THAT(logOf([&] { roles.save(); }), HasSubstr("cannot save " + firstFile.string()));
    fs::remove_all(firstFile);
    roles.save();
    std::vector<uint32_t> levels;
    Roles read(folder.path());
    for (const Role* role : read.all()) levels.push_back(role->level);
    EXPECT_THAT(levels, testing::ElementsAre(7, 7)) << "the first at the next save";
}

// At a stop no later save comes: the files that fail are tried again for a while, each failure logged, and those
// that still fail are named.
TEST(Store, AStopGoesOnTryingWhatItCannotSaveAndGivesWhatStillFails) {
    support::loadShippedTables();
    const support::TempDir folder;
    Store store(folder.path(), [] { return 1'700'000'000.0; });
    Role& role = store.roles.create({.account = "a", .srvId = 10001, .name = "甲"});
    const fs::path file = folder.path() / "roles" / fmt::format("{}.json", role.id);
    blockWritesTo(file);
    role.level = 9;

    int waits = 0;
    std::vector<fs::path> unsaved;
    const std::string log = logOf([&] { unsaved = store.keepSaving(store.save(), 10, 2, [&](double) { ++waits; }); });
    EXPECT_THAT(unsaved, testing::ElementsAre(file));
    EXPECT_EQ(waits, 5);
    const std::string failure = "cannot save " + file.string();
    size_t failures = 0;
    for (size_t at = log.find(failure); at != std::string::npos; at = log.find(failure, at + 1)) ++failures;
    EXPECT_EQ(failures, 6u);

    waits = 0;
    const auto roomAgain = [&](double) {
        if (++waits == 2) fs::remove_all(file);
    };
    logOf([&] { unsaved = store.keepSaving(store.save(), 10, 2, roomAgain); });
    EXPECT_THAT(unsaved, testing::IsEmpty());
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(Roles(folder.path() / "roles").all().at(0)->level, 9u);
}

struct Purse {
    static constexpr std::string_view kKey = "testPurse";
    uint32_t coins = 0;
    FIELDS(coins)
};
struct Tally {
    static constexpr std::string_view kKey = "testTally";
    int count = 0;
    FIELDS(count)
};

// A state that does not read starts afresh, and the next save writes it over the stored one: the file as it stood is
// kept first, once.
TEST(Store, ARoleFileWithABadValueIsCopiedAsideBeforeAnyOfItStartsAfresh) {
    const support::TempDir folder;
    {
        Roles roles(folder.path());
        Role& role = roles.create({.account = "a", .srvId = 10001, .name = "甲"});
        role.state<Purse>().coins = 6000;
        role.state<Tally>().count = 3;
        roles.save();
    }
    const fs::path file = folder.path() / namesIn(folder.path()).at(0);
    const std::string stored = engine::replaceAll(engine::replaceAll(engine::readFile(file).value(), "6000", "\"ten\""),
                                                  "\"count\":3", "\"count\":\"three\"");
    engine::writeFileAtomically(file, stored);

    Roles roles(folder.path());
    Role& role = *roles.all().at(0);
    const std::string log = logOf([&] {
        EXPECT_EQ(role.state<Purse>().coins, 0u);
        EXPECT_EQ(role.state<Tally>().count, 0);
    });
    EXPECT_THAT(log, HasSubstr("role 甲 starts afresh with \"testPurse\""));
    EXPECT_THAT(log, HasSubstr("kept as " + file.filename().string() + ".unreadable-1"));
    roles.save();
    EXPECT_THAT(namesIn(folder.path()),
                testing::ElementsAre(file.filename(), file.filename().string() + ".unreadable-1"));
    EXPECT_EQ(engine::readFile(file.string() + ".unreadable-1"), stored);
}

// A sparse file of 64 GiB costs no disk, and would take as much memory to read.
TEST(Store, ARecordFileTooLargeToReadIsSetAsideUnread) {
    const support::TempDir folder;
    Roles(folder.path()).create({.account = "a", .srvId = 10001, .name = "甲"});
    const fs::path huge = folder.path() / "42949672961.json";
    { std::ofstream{huge}; }
    fs::resize_file(huge, uintmax_t{64} << 30);

    std::optional<Roles> roles;
    const std::string log = logOf([&] { roles.emplace(folder.path()); });
    EXPECT_THAT(log, HasSubstr("cannot read " + huge.string() + ": it holds 68719476736 bytes"));
    EXPECT_THAT(log, HasSubstr("set aside as 42949672961.json.unreadable-1"));
    EXPECT_EQ(roles->all().size(), 1u);
    EXPECT_EQ(fs::file_size(huge.string() + ".unreadable-1"), uintmax_t{64} << 30);
}

// Earlier versions wrote a text's bytes as they stood; such a file reads as the server now writes it, and the file as
// it was is kept. A file that fails for more than its bytes is set aside as ever.
TEST(Store, AnEarlierVersionsRecordWithTextsThatAreNotUtf8IsMendedAndKept) {
    const support::TempDir folder;
    fs::path file;
    {
        Roles roles(folder.path());
        file = folder.path() / fmt::format("{}.json", roles.create({.account = "a", .srvId = 1, .name = "青丘"}).id);
        roles.create({.account = "b", .srvId = 1, .name = "昆仑"});
    }
    const std::string damaged = engine::replaceAll(engine::readFile(file).value(), "青丘", "青丘\xE9\x9D");
    engine::writeFileAtomically(file, damaged);
    const fs::path broken = folder.path() / namesIn(folder.path()).at(1);
    const std::string brokenText = "{\"profile\": {\"name\": \"\xFF\"}}";
    engine::writeFileAtomically(broken, brokenText);

    std::optional<Roles> roles;
    const std::string log = logOf([&] { roles.emplace(folder.path()); });
    EXPECT_THAT(log, HasSubstr(file.string() + " holds texts that are not UTF-8"));
    std::vector<std::string> names;
    for (const Role* role : roles->all()) names.push_back(role->name);
    EXPECT_THAT(names, testing::ElementsAre("青丘\uFFFD\uFFFD"));
    EXPECT_EQ(engine::readFile(file.string() + ".unreadable-1"), damaged);
    EXPECT_EQ(engine::readFile(broken.string() + ".unreadable-1"), brokenText) << "it has no states";
    EXPECT_THAT(namesIn(folder.path()), testing::SizeIs(3)) << "and no copy besides";

    roles->save();
    EXPECT_THAT(logOf([&] { roles.emplace(folder.path()); }), Not(HasSubstr("UTF-8"))) << "it was saved mended";
    EXPECT_EQ(roles->all().size(), 1u);
}

// On a disk too full for the copy, such a file was set aside and its owner offered a new role; the start stops
// instead, naming the file, its folder and what the system said.
TEST(Store, AnEarlierVersionsRecordThatCannotBeCopiedBeforeItIsMendedStopsTheStart) {
    const support::TempDir folder;
    const fs::path file =
        folder.path() /
        fmt::format("{}.json", Roles(folder.path()).create({.account = "a", .srvId = 1, .name = "青丘"}).id);
    const std::string damaged = engine::replaceAll(engine::readFile(file).value(), "青丘", "青丘\xE9\x9D");
    engine::writeFileAtomically(file, damaged);

    // No file may grow past all but the last byte of the record's copy, as when the disk fills before its end.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{.rlim_cur = damaged.size() - 1, .rlim_max = limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    std::string error;
    try {
        Roles roles(folder.path());
    } catch (const engine::Error& thrown) {
        error = thrown.what();
    }
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    EXPECT_THAT(error, HasSubstr(file.string()));
    EXPECT_THAT(error, HasSubstr(std::strerror(EFBIG)));
    EXPECT_THAT(error, HasSubstr("the disk that holds " + folder.path().string()));
    EXPECT_THAT(namesIn(folder.path()), testing::ElementsAre(file.filename().string()))
        << "neither set aside nor copied";
    EXPECT_EQ(engine::readFile(file), damaged);
}

// The server's own states come back after a restart, a state that no feature asked for in between included; a file
// that does not read is set aside, and the server starts without it.
TEST(Store, TheServersOwnStatesSurviveARestartAndABadFileIsSetAside) {
    const support::TempDir folder;
    const fs::path file = folder.path() / "server.json";
    {
        ServerStates states(file);
        states.state<Purse>().coins = 7;
        states.state<Tally>().count = 2;
        states.save();
    }
    {
        ServerStates states(file);
        EXPECT_EQ(states.state<Tally>().count, 2);
        states.state<Tally>().count = 3;
        states.save();
    }
    EXPECT_EQ(ServerStates(file).state<Purse>().coins, 7u) << "kept although nobody asked for it before the save";

    engine::writeFileAtomically(file, "{\"testPurse\":");
    std::optional<ServerStates> states;
    EXPECT_THAT(logOf([&] { states.emplace(file); }), HasSubstr("set aside as server.json.unreadable-1"));
    EXPECT_EQ(states->state<Tally>().count, 0);
}

}  // namespace
}  // namespace devserver
