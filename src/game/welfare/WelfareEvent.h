// What the welfare model and controller announce. The hall's tabs are numbered as the hall numbers them: 1 level,
// 2 online, 3 gift code, 4 sign-in, 5 find-back, 6 feedback, 7 rebate, 8 rating, 9 fan page, 10 share.
#pragma once

#include "game/welfare/WelfareRows.h"
#include "sys/Event.h"

namespace game::WelfareEvent {

/// (tab) The tab has something to claim.
inline constexpr sys::Event<int> SHOW_RED_POINT;
/// (tab) The tab has nothing to claim.
inline constexpr sys::Event<int> HIDE_RED_POINT;
/// Takes the level tab away; announced by nothing yet, the hall drops the tab by itself once all is claimed.
inline constexpr sys::Event<> HIDE_LEV_BUTTON;
/// (level rows) A level row became claimable or was claimed.
inline constexpr sys::Event<WelfareRows> UPDATE_LEV_BUTTON;
/// (online rows) An online row became claimable or was claimed.
inline constexpr sys::Event<WelfareRows> UPDATE_ONLINE_BUTTON;
/// (seconds) Today's time online, at every report and every second.
inline constexpr sys::Event<int64_t> UPDATE_TIME;
/// Today's sign-in record has come.
inline constexpr sys::Event<> SIGN_INFO_UPDATE;
/// The month's count of sign-ins and its claimed tiers have come.
inline constexpr sys::Event<> ADD_SIGN_INFO_UPDATE;
/// The state of the seven-day rewards has arrived.
inline constexpr sys::Event<> SEVEN_DAY_BTN_SHOW;
/// A new list of what can be found back.
inline constexpr sys::Event<> UPDATA_RESOURCE_FIND_DATA;
/// The share reward's state, or whether the player has shared in this run, changed.
inline constexpr sys::Event<> SYNC_NOW_FBSHARE_STATUS;
/// The rating and fan-page rewards' states have come.
inline constexpr sys::Event<> WELFARE_ASSESS_UPDATE;
/// The share reward's state has come.
inline constexpr sys::Event<> SYNC_FBSHARE_REWARD_STATUS;

}  // namespace game::WelfareEvent
