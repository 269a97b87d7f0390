// What the server keeps of a role's seven advancement lines, which the advancement feature changes and the player
// information feature shows to others.
#pragma once

#include <map>

#include "data/cfg/Records.h"
#include "data/fields/Type.h"

namespace devserver {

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

}  // namespace devserver
