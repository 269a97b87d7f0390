#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace {

/// What the folder syncs saw of the file being written: whether it held its new contents under its own name then.
struct FolderSyncWatch {
    std::filesystem::path file;
    std::string contents;
    std::vector<bool> sawNewFile;
};

FolderSyncWatch* folderSyncWatch = nullptr;

}  // namespace

// Stands in for the C library's, which it calls, so that a test sees which folders are synced and when.
extern "C" int fsync(int descriptor) {
    struct stat status {};
    if (folderSyncWatch && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        struct stat folder {};
        if (stat(folderSyncWatch->file.parent_path().c_str(), &folder) == 0 && folder.st_ino == status.st_ino) {
            folderSyncWatch->sawNewFile.push_back(engine::readFile(folderSyncWatch->file) == folderSyncWatch->contents);
        }
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace engine {
namespace {

TEST(Files, AnAtomicWriteSyncsItsFolderOnceTheNewNameIsInPlace) {
    const support::TempDir folder;
    writeFileAtomically(folder.path() / "deep/file", "old");
    FolderSyncWatch watch{folder.path() / "deep/file", "new", {}};
    folderSyncWatch = &watch;
    writeFileAtomically(watch.file, watch.contents);
    folderSyncWatch = nullptr;
    EXPECT_THAT(watch.sawNewFile, testing::ElementsAre(true));
}

}  // namespace
}  // namespace engine
