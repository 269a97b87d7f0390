// What the rune window's pages hear: the red dots that the rune controller works out.
#pragma once

#include <map>

#include "game/common/TreeDots.h"
#include "sys/Event.h"

namespace game {

/// The inlay tab's dot of a worn piece: an open empty slot has a rune of its type in the bag, or an inlaid slot has
/// a better one there.
enum class FuwenInlayCode { CanInlay = 1, HasBetter = 2 };
/// By equipment position; a position without a dot is absent.
using FuwenInlayDots = std::map<int, FuwenInlayCode>;

namespace FuwenOverEvent {

/// The inlay tab's dots, at each red-dot pass of the tab.
inline constexpr sys::Event<FuwenInlayDots> XIANGQIAN_POP;
/// The making entries that the bag can pay for, by group and entry, at each red-dot pass of the making tab.
inline constexpr sys::Event<TreeDots> MAKE_POPLIST;
/// The `res` of a making reply.
inline constexpr sys::Event<int> MAKE_RESULT;
/// (tab index, show): a dot on a tab button of the rune window of its own.
inline constexpr sys::Event<int, bool> SHOW_RED_POINT;

}  // namespace FuwenOverEvent
}  // namespace game
