// What happens in courtship and marriage, and with the couple's child and toy.
#pragma once

#include "data/proto/proto_314.h"
#include "sys/Event.h"

namespace game::MarryEvent {

/// The bond's overview has come with its partner, or its intimacy has changed: `MarryModel::getOverData`.
inline constexpr sys::Event<> GET_OVER_INFO;
/// (the number of confessions that wait)
inline constexpr sys::Event<int> EXPRESS_RECEIVE_INFO;
/// A proposal has come or has been answered.
inline constexpr sys::Event<> MARRY_RECEIVE_INFO;
/// The same for a request for divorce.
inline constexpr sys::Event<> DIVORCE_RECEIVE_INFO;
/// (the number of gifts of flowers that wait; 0 once they have been seen)
inline constexpr sys::Event<int> RECEIVE_GLAMOUR_INFO;
/// A role's charm and flower history have come.
inline constexpr sys::Event<> GLAMOUR_INFO;
/// A page of the declaration wall has come.
inline constexpr sys::Event<> GET_DECLARATION_INFO;
/// The player's own declaration has come.
inline constexpr sys::Event<> SYNC_SELF_DECLARATION;
/// The token's state has come, after its red dots were worked out.
inline constexpr sys::Event<> SYNC_TOKENS_DATA;
/// A red flag of the marriage has been worked out: `MarryCtrl::popList`.
inline constexpr sys::Event<> SYNC_MARRY_RED_POINT;
/// Which notice goes with each kind of show-love packet has come.
inline constexpr sys::Event<> SYNC_DOG_FOOD_NOTICE;
/// A show-love packet's record has come to an open list of its grabs: `MarryModel::getRedBagData`.
inline constexpr sys::Event<> SYNC_RED_BAG;
/// The day's counts of show-love packets have come.
inline constexpr sys::Event<> SYNC_SHOW_LOVE_TIMES;
inline constexpr sys::Event<> SYNC_CHILDREN_LIST;
/// (the child skin shown)
inline constexpr sys::Event<int> SYNC_CHILDREN_SKIN;
inline constexpr sys::Event<proto::MarryLevel> SYNC_CHILD_DATA;
inline constexpr sys::Event<proto::MarryLevel> SYNC_CHILD_COND_DATA;
/// The child's name may have changed on the role.
inline constexpr sys::Event<> SYNC_CHILD_NAME;
inline constexpr sys::Event<> SYNC_TOYS_LIST;
/// (the toy skin shown)
inline constexpr sys::Event<int> SYNC_TOYS_SKIN;
inline constexpr sys::Event<proto::MarryLevel> SYNC_TOY_DATA;
inline constexpr sys::Event<proto::MarryLevel> SYNC_TOY_COND_DATA;
/// The toy's name may have changed on the role.
inline constexpr sys::Event<> SYNC_TOY_NAME;
/// The partner's count of couple dungeon entries has come; the couple dungeon's controller holds it.
inline constexpr sys::Event<> SYNC_PARTNER_FUBEN_TIMES;

// What the open marriage hall is asked to show.

/// (tab): the hall moves to that tab.
inline constexpr sys::Event<int> SELECT_HALL_TAB;
/// (shown): on the overview tab, the divorce panel (true) or the overview (false).
inline constexpr sys::Event<bool> SHOW_DIVORCE;
/// The hall raises its introduction picture.
inline constexpr sys::Event<> SHOW_JIESHAO;

}  // namespace game::MarryEvent
