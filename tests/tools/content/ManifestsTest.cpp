/*
 * Writes a small tree into a temporary folder, has the manifests made over it three times and asks
 * after each later pass which bytes are listed for a path. The helper `write` sets a file's time
 * as well as its bytes, because time and length both decide the outcome when file times are
 * trusted.
 */
#include <gmock/gmock.h>

#include "content/Manifests.h"
#include "engine/io/Files.h"
#include "native/update/Manifest.h"
#include "support/TempDir.h"

namespace content {
namespace {

namespace fs = std::filesystem;

TEST(ManifestWriter, OnlyTheBuildSkipsFilesThatAreOlderThanTheLastManifest) {
    const support::TempDir folder;
    const fs::path manifest = folder.path() / "res/manifests/files.data";
    const auto write = [&](const char* path, std::string_view bytes, std::chrono::hours fromNow) {
        engine::writeFileAtomically(folder.path() / path, bytes);
        fs::last_write_time(folder.path() / path, fs::file_time_type::clock::now() + fromNow);
    };
    const auto lists = [&](const char* path, std::string_view bytes) {
        return native::Manifest::parse(engine::readFile(manifest).value()).lists(path, native::Asset::of(bytes));
    };
    constexpr std::chrono::hours kEarlier(-1), kLater(1);
    for (const char* path : {"res/older", "res/newer", "res/longer", "res/gone", "src/data/Table.json"}) {
        write(path, "one", kEarlier);
    }
    writeManifests(folder.path(), {.trustsFileTimes = true});

    // "two" is as long as "one" and dated before the first manifest, so nothing but the bytes
    // tells of the change, and the old entry stays. A later time or another length is enough to
    // have a file listed anew.
    write("res/older", "two", kEarlier);
    write("res/newer", "two", kLater);
    write("res/longer", "three", kEarlier);
    write("src/data/Table.json", "two", kEarlier);
    fs::remove(folder.path() / "res/gone");
    writeManifests(folder.path(), {.trustsFileTimes = true});
    EXPECT_TRUE(lists("res/older", "one"));
    EXPECT_TRUE(lists("res/newer", "two"));
    EXPECT_TRUE(lists("res/longer", "three"));
    // This file changed just as quietly as `res/older`, yet its new bytes are listed: trust in
    // file times does not reach it.
    EXPECT_TRUE(lists("src/data/Table.json", "two"));
    EXPECT_FALSE(lists("res/gone", "one"));

    // Without the option the bytes themselves count, and the quiet change is found.
    writeManifests(folder.path());
    EXPECT_TRUE(lists("res/older", "two"));
}

}  // namespace
}  // namespace content
