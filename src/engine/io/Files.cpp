/*
 * Reads, writes and preserves files on disk, and finds content by relative path across a stack of
 * root folders. Whole-file writes and aside copies are synced, and so are the folders that hold
 * them, before they count as done. The reading functions answer with none on failure, while those
 * that write, move or copy raise an error with the system's reason. Content lookups walk the roots
 * from front to back, so an overlay hides the shipped file of the same path.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // An empty file succeeds with an empty string; one that shrinks after its size was taken gives
    // none, not a short result.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> readFile(const fs::path& path, size_t offset, size_t length) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(length, '\0');
    // All or nothing: a range that runs past the end of the file gives none, even if its first
    // bytes exist.
    if (!file.seekg(static_cast<std::streamoff>(offset)) ||
        !file.read(bytes.data(), static_cast<std::streamsize>(length))) {
        return std::nullopt;
    }
    return bytes;
}

namespace {

/// Makes a rename in `folder` last through a power cut. A file system that cannot sync a folder (EINVAL) keeps its
/// names by itself.
bool syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    // Closing may change errno, which the caller reads to explain a failure.
    const int reason = errno;
    close(descriptor);
    errno = reason;
    return synced;
}

}  // namespace

void writeFileAtomically(const fs::path& path, std::string_view bytes, fs::perms permissions) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The temporary file lies beside the target, because a rename replaces a file in one step only
    // within one file system.
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    const std::unique_ptr<FILE, int (*)(FILE*)> file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), &fclose);

    // The order matters: the flush hands the buffered bytes to the system, fchmod widens the
    // private mode that mkstemp gives, fsync puts the contents on disk, and only then does the
    // rename show them. Readers thus see the old file or the whole new one. Empty contents skip
    // fwrite, which would return 0 for them and look like a failure.
    const bool written = file && (bytes.empty() || fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         fflush(file.get()) == 0 && fchmod(descriptor, static_cast<mode_t>(permissions)) == 0 &&
                         fsync(descriptor) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        // Taken before unlink, which may overwrite errno.
        const std::string reason = std::strerror(errno);
        unlink(temporary.c_str());
        fail("cannot write {}: {}", path.string(), reason);
    }
    // The new contents are in place, but until the folder is synced a power cut may bring back the old name.
    if (!syncFolder(path.parent_path())) fail("cannot make {} last: {}", path.string(), std::strerror(errno));
}

void appendToFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.c_str(), "ab"), &fclose);
    // The flush is part of the check because a full disk may show only there, and the result of
    // closing the file is dropped. Nothing is synced here, so a power cut may still lose the
    // appended bytes.
    const bool written =
        file && (bytes.empty() || fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) && fflush(file.get()) == 0;
    if (!written) fail("cannot append to {}: {}", path.string(), std::strerror(errno));
}

namespace {

constexpr size_t kCopyChunkBytes = 64 << 10;

// Counts up to the first unused name: with "save.unreadable-1" present, "save" gets
// "save.unreadable-2". A dangling link counts as used, since symlink_status does not follow it.
fs::path freeAsideName(const fs::path& path) {
    fs::path aside;
    std::error_code error;
    for (int number = 1; aside.empty() || fs::symlink_status(aside, error).type() != fs::file_type::not_found;
         ++number) {
        aside = fmt::format("{}.unreadable-{}", path.string(), number);
    }
    return aside;
}

}  // namespace

fs::path setAside(const fs::path& path) {
    const fs::path aside = freeAsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) fail("cannot move {} aside: {}", path.string(), error.message());
    return aside;
}

fs::path copyAside(const fs::path& path) {
    const fs::path aside = freeAsideName(path);
    // Copied by hand: the library's copy reports a disk that fills midway as an input/output error.
    const int from = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // O_EXCL refuses a file that appeared since the name was chosen, and mode 0600 keeps the copy
    // private until it gets the original's permissions.
    const int to = from < 0 ? -1 : open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool copied = to >= 0;
    std::array<char, kCopyChunkBytes> chunk{};
    // The starting 1 only lets the loop begin; a read of 0 bytes marks the end of the file.
    for (ssize_t read = 1; copied && read > 0;) {
        read = ::read(from, chunk.data(), chunk.size());
        copied = read >= 0;
        // A write may take only part of the chunk: if 40000 of 65536 bytes go out, the next round
        // sends the other 25536 from there.
        for (ssize_t written = 0; copied && written < read;) {
            const ssize_t wrote = write(to, chunk.data() + written, static_cast<size_t>(read - written));
            copied = wrote > 0;
            written += std::max<ssize_t>(wrote, 0);
        }
    }
    // The copy must outlast a power cut before the file that it keeps is written over.
    struct stat original {};
    // The mask drops the file type bits of st_mode, leaving just the permissions.
    copied = copied && fstat(from, &original) == 0 && fchmod(to, original.st_mode & ALLPERMS) == 0 && fsync(to) == 0 &&
             syncFolder(aside.parent_path());
    // Saved before the calls to close and unlink can change errno.
    const std::string reason = std::strerror(errno);
    if (from >= 0) close(from);
    if (to >= 0) close(to);
    if (!copied) {
        // Removes only a copy that was created here, not a file that already held the name.
        if (to >= 0) unlink(aside.c_str());
        fail("cannot copy {} aside: {}", path.string(), reason);
    }
    return aside;
}

bool isContainedPath(std::string_view path) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the null character in the set; as a plain C string it would end after
    // the backslash.
    if (path.empty() || path.starts_with('/') || path.find_first_of("\\\0"sv) != std::string_view::npos) return false;
    // Only a whole part counts, so "a/../b" is refused and "a..b" is allowed.
    return std::ranges::count(split(path, "/"), "..") == 0;
}

fs::path findShippedRoot() {
    constexpr int kLevelsAboveProgram = 4;  // enough for build/<preset>/bin
    // Starting from the program's own location makes the search independent of the working
    // directory.
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    std::vector<fs::path> candidates{folder.parent_path() / "share/quillet"};
    // For /opt/x/bin/game this tries /opt/x/bin, /opt/x, /opt and /, after /opt/x/share has had
    // its turn.
    for (int level = 0; level < kLevelsAboveProgram; ++level, folder = folder.parent_path()) {
        candidates.push_back(folder);
    }

    std::string searched;
    for (const fs::path& candidate : candidates) {
        if (fs::is_directory(candidate / "res")) return candidate;
        searched += "\n  " + (candidate / "res").string();
    }
    fail("the game's content is missing (./play builds it). Searched:{}", searched);
}

// The list of roots copies the member, because the parameter has been moved from by then; the
// member must therefore stay declared before the list.
Files::Files(fs::path shippedRoot, fs::path writablePath)
    : _shippedRoot(std::move(shippedRoot)), _writablePath(std::move(writablePath)), _roots{_shippedRoot} {}

void Files::addOverlay(const fs::path& folder) {
    // The newest overlay goes first: adding A and then B searches B, A and the shipped root.
    // Adding A again leaves that order as it is.
    if (std::ranges::count(_roots, folder) == 0) _roots.insert(_roots.begin(), folder);
}

std::optional<fs::path> Files::resolve(std::string_view contentPath) const {
    if (!isContainedPath(contentPath)) return std::nullopt;
    for (const fs::path& root : _roots) {
        std::error_code error;
        // With an error code, a file missing from one root merely sends the search on to the next
        // instead of throwing.
        if (fs::path file = root / contentPath; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view contentPath) const {
    const auto file = resolve(contentPath);
    return file ? readFile(*file) : std::nullopt;
}

std::vector<std::string> Files::list(std::string_view folder, std::string_view suffix) const {
    // The set sorts the paths and merges those found under several roots, which works because each
    // is stored relative to its root.
    std::set<std::string> paths;
    for (const fs::path& root : _roots) {
        std::error_code error;
        // A root without this folder yields an empty walk, as the error code takes the place of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
            if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) {
                paths.insert(entry.path().lexically_relative(root).string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace engine
