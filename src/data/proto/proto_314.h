// Messages 31400 to 31499: the couple's child.
#pragma once

#include <vector>

#include "data/wire/Message.h"

namespace proto {

/// A child or a toy, and its level; also a condition level by id.
struct MarryLevel {
    uint16_t id = 0;
    uint16_t lev = 0;
    FIELDS(id, lev)
};

struct P31400 {
    MESSAGE(P31400)
};

/// The child skin shown and every owned child; `name` is read from the role instead.
struct U31401 {
    uint32_t child_skin = 0;
    std::vector<MarryLevel> list;
    std::string name;
    MESSAGE(U31401, child_skin, list, name)
};

struct P31402 {
    uint16_t id = 0;
    MESSAGE(P31402, id)
};

struct U31403 {
    uint16_t id = 0;
    uint16_t lev = 0;
    MESSAGE(U31403, id, lev)
};

struct P31404 {
    uint32_t child_skin = 0;
    MESSAGE(P31404, child_skin)
};

struct U31405 {
    uint32_t child_skin = 0;
    MESSAGE(U31405, child_skin)
};

struct P31406 {
    uint16_t id = 0;
    MESSAGE(P31406, id)
};

/// Asks the condition level of `id`: 0 for the token step's, a child's id for that child's.
struct P31407 {
    uint16_t id = 0;
    MESSAGE(P31407, id)
};

struct U31408 {
    uint16_t id = 0;
    uint16_t lev = 0;
    MESSAGE(U31408, id, lev)
};

struct P31409 {
    std::string name;
    MESSAGE(P31409, name)
};

/// The rename went through.
struct U31410 {
    std::string name;
    MESSAGE(U31410, name)
};

}  // namespace proto
