// Where files are. Content is named by a relative path ("res/newui/common.csprite", "src/data/cfg/ItemData.json") and
// is looked for in the overlay folder, where updates are installed, and then among the shipped files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& path);
/// `length` bytes from `offset`; none when the file is shorter.
std::optional<std::string> readFile(const std::filesystem::path& path, size_t offset, size_t length);

/// Replaces the file in one step, making its folder if need be: a kill at any moment leaves the old or the new
/// contents. Throws when it cannot.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::filesystem::perms permissions = std::filesystem::perms(0644));

/// Adds `bytes` at the end of the file, making the file and its folder if need be. Throws when it cannot.
void appendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames the file beside itself to the first free name of `NAME.unreadable-N`, so that what it holds is kept for
/// its owner to mend and bring back, neither read again nor replaced. Gives the new path; throws when it cannot.
std::filesystem::path setAside(const std::filesystem::path& path);
/// Copies the file beside itself to the name that `setAside` would give it, and leaves the file in place: for a file
/// that is kept in use although a part of it could not be read, which its next write replaces. Gives the copy's path;
/// throws when it cannot make a copy that lasts.
std::filesystem::path copyAside(const std::filesystem::path& path);

/// Whether `path` is relative and cannot lead out of the folder it is joined to.
bool isContainedPath(std::string_view path);

/// The folder with `res/` in it, found from the program's own place. Throws with the paths searched.
std::filesystem::path findShippedRoot();

class Files : public Singleton<Files> {
public:
    Files(std::filesystem::path shippedRoot, std::filesystem::path writablePath);

    const std::filesystem::path& getShippedRoot() const { return _shippedRoot; }
    /// The player's own folder, for settings, logs and downloads.
    const std::filesystem::path& getWritablePath() const { return _writablePath; }
    /// Lays `folder` over the shipped files and over the earlier overlays.
    void addOverlay(const std::filesystem::path& folder);

    /// The file behind a content path; none when there is no such file or the path leads out of the content.
    std::optional<std::filesystem::path> resolve(std::string_view contentPath) const;
    bool exists(std::string_view contentPath) const { return resolve(contentPath).has_value(); }
    std::optional<std::string> read(std::string_view contentPath) const;
    /// The content paths of all files below `folder` that end in `suffix`, sorted.
    std::vector<std::string> list(std::string_view folder, std::string_view suffix) const;

private:
    std::filesystem::path _shippedRoot;
    std::filesystem::path _writablePath;
    std::vector<std::filesystem::path> _roots;  ///< In the order they are searched.
};

}  // namespace engine
