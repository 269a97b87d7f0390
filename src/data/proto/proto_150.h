// Messages 15000 to 15099: tasks.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// A held task and how far it has come.
struct TaskProgress {
    uint32_t id = 0;
    uint32_t value = 0;
    FIELDS(id, value)
};

/// The progress of a held task.
struct U15000 {
    uint32_t id = 0;
    uint32_t value = 0;
    MESSAGE(U15000, id, value)
};

/// Asks for the held tasks.
struct P15001 {
    MESSAGE(P15001)
};

struct U15002 {
    std::vector<TaskProgress> task_list;
    MESSAGE(U15002, task_list)
};

/// Asks for the finished tasks.
struct P15003 {
    MESSAGE(P15003)
};

struct FinishedTask {
    uint32_t id = 0;
    FIELDS(id)
};

struct U15004 {
    std::vector<FinishedTask> task;
    MESSAGE(U15004, task)
};

/// Accepts a task.
struct P15005 {
    uint32_t task_id = 0;
    MESSAGE(P15005, task_id)
};

struct U15006 {
    uint32_t id = 0;
    uint32_t value = 0;
    MESSAGE(U15006, id, value)
};

/// Hands a task in.
struct P15007 {
    uint32_t task_id = 0;
    MESSAGE(P15007, task_id)
};

/// The task has been handed in and is finished.
struct U15008 {
    uint32_t task_id = 0;
    MESSAGE(U15008, task_id)
};

struct P15009 {
    uint32_t task_id = 0;
    MESSAGE(P15009, task_id)
};

struct U15010 {
    uint32_t task_id = 0;
    MESSAGE(U15010, task_id)
};

/// A task has been handed out, with its progress.
struct U15011 {
    uint32_t id = 0;
    uint32_t value = 0;
    MESSAGE(U15011, id, value)
};

/// A task has been taken away.
struct U15012 {
    uint32_t task_id = 0;
    MESSAGE(U15012, task_id)
};

/// Pays to finish rings of a ring task: one (`num` 0) or all that are left today (1).
struct P15021 {
    uint8_t type = 0;
    uint8_t num = 0;
    MESSAGE(P15021, type, num)
};

/// The rings of that type done today.
struct U15022 {
    uint8_t type = 0;
    uint8_t num = 0;
    MESSAGE(U15022, type, num)
};

}  // namespace proto
