// What prepares a newcomer's way: the sheets to load before they are needed.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct GuideTables {
    struct Preload {
        static constexpr int kBothSexes = 2;

        int sex = kBothSexes;
        std::string path;
        std::optional<int> ctime;  ///< Seconds in the cache.
        FIELDS(sex, path, ctime)
    };
    /// The key of `load` for the sheets that stay for the whole run; the others are map ids.
    static constexpr int kPermanent = 1;

    Rows<int, std::vector<Preload>> load;
    FIELDS(load)
};

extern const GuideTables& GuideData;

}  // namespace config
