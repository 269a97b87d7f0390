// Messages 11000 to 11099: the advancement lines (mount, weapon, wings, pet, pet weapon, pet ornament and soul), their
// skins, skills and blessing bars, and the two add-ons that lean on them. `type` and `show_type` are the line, 1 to 7.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks for a line's grown information.
struct P11000 {
    uint8_t type = 0;
    MESSAGE(P11000, type)
};

/// A line's grown information, sent after every change of its step or of its used feeding items.
struct U11001 {
    uint8_t type = 0;
    uint8_t step = 0;  ///< From 1.
    std::string name;
    uint16_t status = 0;
    uint16_t zz_num = 0;   ///< Qualification items used so far.
    uint16_t cz_num = 0;   ///< Growth items used so far.
    uint16_t skin_id = 0;  ///< The skin that the line shows.
    MESSAGE(U11001, type, step, name, status, zz_num, cz_num, skin_id)
};

/// Advances a line once, paying the first cost of its step. The server answers with the blessing state, after the
/// raised grown information when the step rose.
struct P11002 {
    uint8_t type = 0;
    MESSAGE(P11002, type)
};

struct P11003 {
    uint8_t type = 0;
    std::string name;
    MESSAGE(P11003, type, name)
};

struct U11004 {
    uint8_t type = 0;
    std::string name;
    MESSAGE(U11004, type, name)
};

/// Shows the skin of a step that the line has reached.
struct P11005 {
    uint8_t show_type = 0;
    uint16_t skin_id = 0;
    MESSAGE(P11005, show_type, skin_id)
};

struct U11006 {
    uint8_t show_type = 0;
    uint16_t skin_id = 0;
    MESSAGE(U11006, show_type, skin_id)
};

/// Raises a line's skill by a level; the new level arrives with the role's skill list.
struct P11007 {
    uint8_t show_type = 0;
    uint32_t skill_id = 0;
    MESSAGE(P11007, show_type, skill_id)
};

struct U11008 {
    uint8_t show_type = 0;
    uint32_t skill_id = 0;
    MESSAGE(U11008, show_type, skill_id)
};

/// Asks to mount or dismount. The outcome arrives as the attribute `status_steed`.
struct P11009 {
    uint8_t type = 1;    ///< The mount's line.
    uint8_t status = 0;  ///< 1 mounts, 0 dismounts.
    MESSAGE(P11009, type, status)
};

struct U11010 {
    uint8_t type = 0;
    uint8_t status = 0;
    MESSAGE(U11010, type, status)
};

/// Takes off the appearance equipment of a slot, 1 to 3; the line's worn list follows.
struct P11011 {
    uint8_t type = 0;
    uint8_t pos = 0;
    MESSAGE(P11011, type, pos)
};

/// Asks for a line's blessing state.
struct P11020 {
    uint8_t type = 0;
    MESSAGE(P11020, type)
};

/// A temporary attribute that the collected blessing grants.
struct BlessingAttr {
    uint8_t key = 0;  ///< The attribute's number.
    int32_t val = 0;
    FIELDS(key, val)
};

/// A line's blessing state, which answers every advance.
struct U11021 {
    uint8_t type = 0;
    uint32_t e_sec = 0;  ///< The server time at which the collected blessing expires; 0 when it does not.
    uint32_t lucky = 0;  ///< Collected at the current step.
    std::vector<BlessingAttr> attrs;
    MESSAGE(U11021, type, e_sec, lucky, attrs)
};

/// Asks for a line's god-book level.
struct P11022 {
    uint8_t type = 0;
    MESSAGE(P11022, type)
};

struct U11023 {
    uint8_t type = 0;
    uint16_t lev = 0;
    MESSAGE(U11023, type, lev)
};

/// Raises a line's god-book level.
struct P11024 {
    uint8_t type = 0;
    MESSAGE(P11024, type)
};

/// Asks for a line's amber level.
struct P11025 {
    uint8_t type = 0;
    MESSAGE(P11025, type)
};

/// A line's amber level, which answers both the request and the raise.
struct U11026 {
    uint8_t type = 0;
    uint16_t lev = 0;
    MESSAGE(U11026, type, lev)
};

/// Raises a line's amber level.
struct P11027 {
    uint8_t type = 0;
    MESSAGE(P11027, type)
};

}  // namespace proto
