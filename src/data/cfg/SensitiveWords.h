// The words that are masked in what players write.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct SensitiveWordTables {
    std::vector<std::string> words;
    FIELDS(words)
};

extern const SensitiveWordTables& SensitiveWords;

}  // namespace config
