// What each job was last built from. The record is kept inside res/ and holds only content hashes and relative paths,
// so it stays true when res/ is copied to another checkout.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace content {

struct Stamp {
    std::string key;  ///< Hash of the job's fingerprint and its kind's version; empty while the job is unfinished.
    std::map<std::string, std::string> inputs;  ///< Content hashes by path.
    std::set<std::string> outputs;

    bool operator==(const Stamp&) const = default;
};

using Stamps = std::map<std::string, Stamp>;  ///< By job.

std::string contentHash(std::string_view bytes);

/// A missing or corrupt record reads as empty, so that everything is built again.
Stamps loadStamps(const std::filesystem::path& root);
void saveStamps(const std::filesystem::path& root, const Stamps& stamps);

}  // namespace content
