// The downloaded content on disk, which lies over the shipped content.
//
// An update is all or nothing. Checked files gather in a staging folder, out of the game's sight; writing a journal
// commits them; then they are moved into place. A kill before the journal leaves the old version, and after it the
// next start finishes the move before anything is read.
//
// The updates are kept with the origins (scheme, host and port) of the package address that they came from and of the
// root that named it, and are dropped as soon as either changes, so that a root used once cannot leave its content for
// every later one, not even content that it found on the later root's own host.
//
// The main package's files lie in the folder itself, and the silent package's, which arrive while the game runs, in a
// folder of their own beneath it, so that neither can overwrite the other's. Each start checks every installed file
// against the digest that its package's manifest recorded for it when it was installed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "native/update/Manifest.h"

namespace native {

class UpdateStore {
public:
    /// Finishes an interrupted installation. Updates that are no longer whole, or that were made for other shipped
    /// content, are dropped, and so are fetched again.
    UpdateStore(std::filesystem::path shippedRoot, std::filesystem::path folder);

    /// Where the main package's files lie; it lies over `silentFolder()`, which lies over the shipped content.
    const std::filesystem::path& folder() const { return _folder; }
    std::filesystem::path silentFolder() const { return contentFolder(kSilentPackage); }
    /// What the game has now: the installed manifest, or else the shipped one.
    Manifest localManifest(const Package& package) const;

    /// Keeps the updates only when they came from the package address of `packageOrigin` as named by a root of
    /// `rootOrigin`; others, and those installed before both origins were kept, whose source is not known, are
    /// dropped. What is installed from then on is kept with them. Returns whether the local manifests have changed.
    bool keepOnlyFrom(std::string_view packageOrigin, std::string_view rootOrigin);

    /// Whether a download of `asset` is waiting, whole, to be installed.
    bool isStaged(const Package& package, std::string_view path, const Asset& asset) const;
    /// Throws unless `bytes` are the asset and could be written.
    void stage(const Package& package, std::string_view path, const Asset& asset, std::string_view bytes);
    /// Makes `manifest` the local one; every file in which it differs must be staged. Throws when the disk refuses.
    void install(const Package& package, const Manifest& manifest);

private:
    static constexpr std::string_view kSilentFolder = "silent";

    std::filesystem::path contentFolder(const Package& package) const;
    std::filesystem::path stagingFolder(const Package& package) const;
    std::filesystem::path stagedFile(const Package& package, std::string_view path, const Asset& asset) const;
    Manifest installedManifest(const Package& package) const;
    Manifest shippedManifest(const Package& package) const;
    std::string shippedDigest() const;

    void recover();
    void finishInstalling(const Package& package);
    bool isWhole(const Package& package) const;
    bool hasUpdates() const;
    void forgetUpdates();
    void removeUnlistedFiles();

    std::filesystem::path _shippedRoot;
    std::filesystem::path _folder;
    std::string _origin;
};

}  // namespace native
