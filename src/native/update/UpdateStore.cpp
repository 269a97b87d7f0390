/*
 * Keeps downloaded content in a folder and decides on construction whether it can still be used.
 * Recovery compares the digest of the shipped manifests, finishes journalled installations and
 * then checks the installed files; a failure there drops the updates. After that, files are staged
 * one by one, and install commits them with a journal and moves them into place. keepOnlyFrom has
 * to be called before install, because it sets the origin that install records.
 */
#include "native/update/UpdateStore.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"

namespace native {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kJournal = "journal";
constexpr std::string_view kBaseFile = "base.sha256";  // says which shipped content the updates belong to
constexpr std::string_view kOriginFile = "origin";     // and where they came from, and who sent there

Manifest readManifest(const fs::path& file) {
    const auto text = engine::readFile(file);
    return text ? Manifest::parse(*text) : Manifest{};
}

// On an error file_size returns the largest value of its type, so a missing file counts as one of
// the wrong size and nothing is thrown.
bool hasSize(const fs::path& file, size_t size) {
    std::error_code error;
    return fs::file_size(file, error) == size;
}

struct InstalledFile {
    fs::path file;
    // Not owned: the manifest or the caller's asset that it points to has to outlive this entry.
    const Asset* asset;
};

/// Reads a file only when its size is right.
bool holds(const InstalledFile& installed) {
    return hasSize(installed.file, installed.asset->size) &&
           engine::sha256OfFile(installed.file) == installed.asset->sha256;
}

/// On a few threads, since every start reads all of an update.
bool allHold(const std::vector<InstalledFile>& files) {
    constexpr size_t kThreads = 4;
    std::atomic<size_t> next = 0;
    std::atomic<bool> isDamaged = false;
    // Each thread claims the next index, so no file is read twice, and once one is damaged the
    // others stop after the file they are on. With ten files three helpers start and the caller is
    // the fourth thread; with one file or none the caller works alone.
    const auto check = [&] {
        for (size_t i = next++; i < files.size() && !isDamaged; i = next++) {
            if (!holds(files[i])) isDamaged = true;
        }
    };
    {
        // The inner scope is needed: a jthread joins when it is destroyed, so every helper has
        // finished before the flag is read below.
        std::vector<std::jthread> helpers;
        for (size_t i = 1; i < std::min(kThreads, files.size()); ++i) helpers.emplace_back(check);
        check();
    }
    return !isDamaged;
}

}  // namespace

UpdateStore::UpdateStore(fs::path shippedRoot, fs::path folder)
    : _shippedRoot(std::move(shippedRoot)), _folder(std::move(folder)) {
    if (!fs::exists(_folder)) return;
    // Filesystem errors derive from std::runtime_error, so a rename or a removal that fails during
    // recovery also leads back to the shipped content.
    try {
        recover();
    } catch (const std::runtime_error& error) {
        engine::logWarning("going back to the shipped content: {}", error.what());
        forgetUpdates();
    }
    removeUnlistedFiles();
}

Manifest UpdateStore::localManifest(const Package& package) const {
    Manifest installed = installedManifest(package);
    return installed.isLoaded() ? std::move(installed) : shippedManifest(package);
}

bool UpdateStore::keepOnlyFrom(std::string_view packageOrigin, std::string_view rootOrigin) {
    // One a line; what earlier versions kept here is the package's origin alone, and so never matches.
    _origin = fmt::format("{}\n{}\n", packageOrigin, rootOrigin);
    // The origin is set before this return, so that a later install records it even when nothing
    // is dropped. A missing origin file compares unequal, and its updates are dropped.
    if (!hasUpdates() || engine::readFile(_folder / kOriginFile) == _origin) return false;
    engine::logWarning("the downloaded content came from another address than {} named by {}, and is dropped",
                       packageOrigin.empty() ? "the root's" : packageOrigin,
                       rootOrigin.empty() ? "no root" : rootOrigin);
    forgetUpdates();
    removeUnlistedFiles();
    return true;
}

bool UpdateStore::isStaged(const Package& package, std::string_view path, const Asset& asset) const {
    return holds({stagedFile(package, path, asset), &asset});
}

void UpdateStore::stage(const Package& package, std::string_view path, const Asset& asset, std::string_view bytes) {
    // Checked before the write, so that bytes which do not match never reach the staging folder.
    if (Asset::of(bytes) != asset) engine::fail("its size or digest is not the manifest's");
    engine::writeFileAtomically(stagedFile(package, path, asset), bytes);
}

void UpdateStore::install(const Package& package, const Manifest& manifest) {
    // Base and origin have to be on disk before the journal, which commits the update: recover
    // forgets even a journalled update when it finds no base file.
    engine::writeFileAtomically(_folder / kBaseFile, shippedDigest());
    engine::writeFileAtomically(_folder / kOriginFile, _origin);
    engine::writeFileAtomically(stagingFolder(package) / kJournal, manifest.dump());
    finishInstalling(package);
}

fs::path UpdateStore::contentFolder(const Package& package) const {
    return package.manifestFile == kMainPackage.manifestFile ? _folder : _folder / kSilentFolder;
}

fs::path UpdateStore::stagingFolder(const Package& package) const {
    return _folder / "staging" / package.manifestFile;
}

// Named after the contents too, so that what an abandoned update left is never taken for another version's file.
fs::path UpdateStore::stagedFile(const Package& package, std::string_view path, const Asset& asset) const {
    return stagingFolder(package) / engine::sha256(fmt::format("{}\n{}", path, asset.sha256));
}

Manifest UpdateStore::installedManifest(const Package& package) const {
    return readManifest(_folder / package.manifestFile);
}

Manifest UpdateStore::shippedManifest(const Package& package) const {
    return readManifest(_shippedRoot / kManifestFolder / package.manifestFile);
}

// The manifests are joined in the order of kPackages, so a change of that order alters the digest
// and makes recover drop the updates. A missing manifest counts as empty text.
std::string UpdateStore::shippedDigest() const {
    std::string manifests;
    for (const Package& package : kPackages) {
        manifests += engine::readFile(_shippedRoot / kManifestFolder / package.manifestFile).value_or("");
    }
    return engine::sha256(manifests);
}

void UpdateStore::recover() {
    const auto base = engine::readFile(_folder / kBaseFile);
    // Without a base file the updates cannot be tied to any shipped content, so they are forgotten
    // without a warning.
    if (!base) return forgetUpdates();
    if (base != shippedDigest()) engine::fail("the updates are for another version of the application");
    // Finishing comes first, since isWhole judges by the manifests that finishInstalling puts in
    // place.
    for (const Package& package : kPackages) finishInstalling(package);
    for (const Package& package : kPackages) {
        if (!isWhole(package)) engine::fail("the files of {} are not all there", package.manifestFile);
    }
}

// Each step can be run again, so it does not matter where an earlier attempt stopped.
void UpdateStore::finishInstalling(const Package& package) {
    const Manifest manifest = readManifest(stagingFolder(package) / kJournal);
    // There is no journal when nothing was committed for this package, or when an earlier run got
    // to the end.
    if (!manifest.isLoaded()) return;
    engine::writeFileAtomically(_folder / package.manifestFile, manifest.dump());
    engine::writeFileAtomically(_folder / package.versionFile, manifest.dumpVersionFile());
    // Needs the new manifest in place, since it deletes what the installed manifests do not list.
    // It also has to precede the moves: an old file named "a" would block the folder for a new
    // "a/b".
    removeUnlistedFiles();
    for (const auto& [path, asset] : manifest.files) {
        // What is not staged was either moved by an earlier attempt or not changed by the update.
        // If a run stopped after moving three files of five, the next one skips those three and
        // moves two.
        if (!isStaged(package, path, asset)) continue;
        const fs::path target = contentFolder(package) / path;
        fs::create_directories(target.parent_path());
        // A rename cannot put a file in the place of a folder, and removeUnlistedFiles leaves
        // emptied folders behind.
        if (fs::is_directory(target)) fs::remove_all(target);
        fs::rename(stagedFile(package, path, asset), target);
    }
    // Comes last because the journal lies in here: as long as it exists, the next start repeats
    // the steps above.
    fs::remove_all(stagingFolder(package));
}

bool UpdateStore::isWhole(const Package& package) const {
    // No manifest means no update of this package, which counts as whole; a manifest that exists
    // but does not load counts as damaged.
    if (!fs::exists(_folder / package.manifestFile)) return true;
    const Manifest installed = installedManifest(package);
    const Manifest shipped = shippedManifest(package);
    if (!installed.isLoaded()) return false;
    std::vector<InstalledFile> files;
    for (const auto& [path, asset] : installed.files) {
        // Files that the shipped manifest lists alike are passed over, since the update folder
        // need not have a copy of them.
        if (!shipped.lists(path, asset)) files.push_back({contentFolder(package) / path, &asset});
    }
    return allHold(files);
}

bool UpdateStore::hasUpdates() const {
    // A journal counts as well, since its update is committed even if its files have not been
    // moved yet.
    return std::ranges::any_of(kPackages, [this](const Package& package) {
        return fs::exists(_folder / package.manifestFile) || fs::exists(stagingFolder(package) / kJournal);
    });
}

void UpdateStore::forgetUpdates() {
    // The base file goes first: if this is cut short, the next start finds none and forgets the
    // rest. Only the records are removed here; the content goes with the removeUnlistedFiles that
    // follows.
    fs::remove(_folder / kBaseFile);
    fs::remove(_folder / kOriginFile);
    for (const Package& package : kPackages) {
        fs::remove(stagingFolder(package) / kJournal);
        fs::remove(_folder / package.manifestFile);
        fs::remove(_folder / package.versionFile);
    }
}

void UpdateStore::removeUnlistedFiles() {
    for (const Package& package : kPackages) {
        // Empty when nothing is installed, and then every file in the updatable folders is
        // unlisted.
        const Manifest listed = installedManifest(package);
        const fs::path root = contentFolder(package);
        // Gathered first and removed after the walk, because it is unspecified whether a running
        // directory iterator notices a removal.
        std::vector<fs::path> unlisted;
        for (const std::string_view folder : kUpdatableFolders) {
            std::error_code absent;
            // With the error code a missing folder gives an empty walk instead of an exception.
            for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
                // Manifest paths are relative to the content folder: under the root "u/silent",
                // the file "u/silent/x/a.png" is looked up as "x/a.png".
                const bool isListed = listed.files.contains(entry.path().lexically_relative(root).string());
                if (!isListed && !entry.is_directory()) unlisted.push_back(entry.path());
            }
        }
        for (const fs::path& file : unlisted) fs::remove(file);
    }
}

}  // namespace native
