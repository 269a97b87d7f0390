// The sheets that the loading screen warms up before a scene starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

struct LoadEntry {
    std::string path;
    std::optional<int> priority;
    std::optional<int> cacheTime;  ///< Seconds that the sheet stays after its last release.
};

using LoadList = std::vector<LoadEntry>;

}  // namespace game
