// What the server keeps of a role's seven advancement lines, which the advancement feature changes and the player
// information feature shows to others.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "data/cfg/Records.h"
#include "data/fields/Type.h"

namespace devserver {

struct TaskBook;

struct LineState {
    int step = 1;
    int zz = 0;
    int cz = 0;
    int skin = 0;
    uint32_t lucky = 0;
    uint32_t expires = 0;  ///< When the collected blessing lapses; 0 when it does not.
    int godBook = 0;
    int amber = 0;
    config::Attrs credited;  ///< What the line has added to the role's attributes.
    FIELDS(step, zz, cz, skin, lucky, expires, godBook, amber, credited)
};

struct Lines {
    static constexpr std::string_view kKey = "grown";

    std::map<int, LineState> lines;
    bool isStocked = false;
    FIELDS(lines, isStocked)
};

/// Whether the function of the line with this attribute kind ("fc_type_steed") has opened for a role of this level
/// and these tasks: by level, or once its task is finished, as the function table says.
bool isGrownLineOpen(std::string_view attrType, int64_t roleLev, const TaskBook& tasks);

}  // namespace devserver
