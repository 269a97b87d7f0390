// What happens in and around the dungeons.
#pragma once

#include "engine/base/Geometry.h"
#include "game/fuben/FuBenRecords.h"
#include "sys/Event.h"

namespace game::FBEvent {

/// Some dungeon's counters have come.
inline constexpr sys::Event<> FB_COUNT_UPDATE;
/// A phase of the dungeon counts down.
inline constexpr sys::Event<proto::U13503> FB_COUNT_DOWN_TIME;
/// The fight counts down.
inline constexpr sys::Event<proto::U13504> FB_REMAINING_TIME;
inline constexpr sys::Event<FubenFightInfo> FB_UPDATE_FIGHT_INFO;
/// The experience dungeon's record has come.
inline constexpr sys::Event<> FB_JY_UPDATE_HIS_EXP;
/// (map pixel): the server has named the place at which to wait for monsters.
inline constexpr sys::Event<engine::Vec2> FB_HANGPOS_UPDATE;
/// The team dungeon's grade now has come; the dungeon controller holds it.
inline constexpr sys::Event<> SYNC_GRADE_INFO;
/// The answer to entering.
inline constexpr sys::Event<proto::U13518> FB_ENTER_RESULT;
/// The beauty tower's chapters have come.
inline constexpr sys::Event<> FB_SYNC_MEIREN_INFO;
/// From when a dungeon may be challenged again.
inline constexpr sys::Event<proto::U13532> FB_SYNC_CD;
/// (whether the main screen offers the experience potions)
inline constexpr sys::Event<bool> FB_SHOW_EXP_BTN;
/// (dungeon id): the bar of the dungeon that the role has entered has opened.
inline constexpr sys::Event<int> FB_ENTER;

}  // namespace game::FBEvent
