// What the collection of looks tells the tips and prompts of the items that stand for its looks, from its own source
// file: a look's row and attributes, whether the role has activated it, and the request to activate it.
//
//     const LookHooksRegistration kLookCollection({.find = &findShownLook, .isActive = ..., .activate = ...});
//
// A registration counts for as long as it lives, the newest first; while none does, no look is found, activated or
// asked for.
#pragma once

#include <cstdint>
#include <optional>

#include "data/cfg/Records.h"
#include "sys/Registry.h"

namespace config {
struct OutlookRow;
}

namespace game {

struct LookHooks {
    /// Null unless the collection shows that look.
    const config::OutlookRow* (*find)(int64_t id) = nullptr;
    /// The look's attributes with the bonus of that star, or else of the present one; empty for an id without a row.
    config::Attrs (*attrs)(int64_t id, std::optional<int> star) = nullptr;
    bool (*isActive)(int id) = nullptr;
    /// Asks the server to activate the look.
    void (*activate)(int id) = nullptr;
};

using LookHooksRegistration = sys::Registration<LookHooks>;

namespace Looks {

const config::OutlookRow* find(int64_t id);
config::Attrs attrs(int64_t id, std::optional<int> star = {});
bool isActive(int id);
void activate(int id);

}  // namespace Looks
}  // namespace game
