// The events that the operator schedules, as the client places them: their tab in their group's hall, and whether
// they make the group's button. Everything else about them comes from the server.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct OperatedEventRow {
    static constexpr int kTabAndButton = 0;  ///< A tab of its group's hall, and its group's button.
    static constexpr int kButtonOnly = 2;    ///< The group's button, without a tab.

    int id = 0;  ///< The event, its type x 100 + n.
    std::string name;
    int type = 0;
    int sort = 0;           ///< Its tab's place in the hall.
    int is_open_panel = 0;  ///< Any value but the two above: neither tab nor button.
    FIELDS(id, name, type, sort, is_open_panel)
};

struct ActSrvYunTables {
    Rows<int, OperatedEventRow> DATA1;  ///< By event id.
    FIELDS(DATA1)

    void checkReferences() const;
};

extern const ActSrvYunTables& ActSrvYunData;

}  // namespace config
