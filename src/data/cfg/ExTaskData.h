// The targets that store-review mode puts in place of the tasks' own.
#pragma once

#include "data/cfg/TaskData.h"

namespace config {

struct ExTaskRow {
    int id = 0;
    int map = 0;
    int target = 0;  ///< The NPC, monster or gatherable.
    TaskAim type{};
    Point tpos;
    FIELDS(id, map, target, type, tpos)

    void checkReferences() const;
};

struct ExTaskTables {
    Rows<int, ExTaskRow> task;
    FIELDS(task)
};

extern const ExTaskTables& ExTaskData;

}  // namespace config
