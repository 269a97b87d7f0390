// Messages 31800 to 31899: the couple's toy, the twin of the child; its unlock conditions use 31407 and 31408.
#pragma once

#include <vector>

#include "data/proto/proto_314.h"
#include "data/wire/Message.h"

namespace proto {

struct P31800 {
    MESSAGE(P31800)
};

/// The toy skin shown and every owned toy; `name` is read from the role instead.
struct U31801 {
    uint32_t toy_skin = 0;
    std::vector<MarryLevel> list;
    std::string name;
    MESSAGE(U31801, toy_skin, list, name)
};

struct P31802 {
    uint16_t id = 0;
    MESSAGE(P31802, id)
};

struct U31803 {
    uint16_t id = 0;
    uint16_t lev = 0;
    MESSAGE(U31803, id, lev)
};

struct P31804 {
    uint32_t toy_skin = 0;
    MESSAGE(P31804, toy_skin)
};

struct U31805 {
    uint32_t toy_skin = 0;
    MESSAGE(U31805, toy_skin)
};

struct P31806 {
    uint16_t id = 0;
    MESSAGE(P31806, id)
};

struct P31809 {
    std::string name;
    MESSAGE(P31809, name)
};

struct U31810 {
    std::string name;
    MESSAGE(U31810, name)
};

}  // namespace proto
