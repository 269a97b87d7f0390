// The quick-action prompts that have a level of their own.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct NoticeTipRow {
    std::string key;
    int show_lev = 0;
    FIELDS(key, show_lev)
};

struct NoticeTipTables {
    Rows<std::string, NoticeTipRow> DATA1;  ///< By the prompt's key.
    FIELDS(DATA1)
};

extern const NoticeTipTables& NoticeTipData;

}  // namespace config
