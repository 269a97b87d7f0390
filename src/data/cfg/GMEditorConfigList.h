// The tables that the configuration editor offers, by name, in the order it lists them.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct GMEditorConfigTables {
    std::vector<std::string> DATA1;
    FIELDS(DATA1)

    void checkReferences() const;
};

extern const GMEditorConfigTables& GMEditorConfigList;

}  // namespace config
