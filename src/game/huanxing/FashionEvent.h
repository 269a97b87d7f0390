// What happens to the collection of appearances.
#pragma once

#include "data/proto/proto_164.h"
#include "game/common/TreeDots.h"
#include "sys/Event.h"

namespace game::FashionEvent {

/// (appearance id): a new activation, to be shown off.
inline constexpr sys::Event<int> ACT_FASHION_SUCCESS;
/// (appearance id): activated, gained, worn, taken off or taken away.
inline constexpr sys::Event<int> UPDATE_FASHION_SUCCESS;
/// The star of an appearance, a title or a beauty has risen.
inline constexpr sys::Event<proto::U16408> UPDATE_STAR_STEP;
/// A group's collection level.
inline constexpr sys::Event<proto::U16409> UPDATE_LEV;
/// A group's total attributes; `HuanXingCtrl::getTotalAttr` has them by label.
inline constexpr sys::Event<proto::U16412> UPDATE_TOTAL_ATTR;
/// (group, its tree's dots): the red dots that the group's page shows, after each check of its tab.
inline constexpr sys::Event<int, TreeDots> RED_POINT_MAP;

}  // namespace game::FashionEvent
