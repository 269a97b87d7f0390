// How any feature tells the player something. `Notices.h` has the common cases as functions.
#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "game/notice/Gift.h"
#include "game/notice/NoticeChannel.h"
#include "game/notice/PopMsgParam.h"
#include "sys/Event.h"

namespace game {

struct ChannelNotice {
    NoticeChannel show_style = NoticeChannel::SPECIAL_NOTICE;
    std::string contens;
    engine::Handle<engine::Node> btnNode;  ///< From now on, button texts rise over this one.
};

/// A row of `NoticeData`, which names the text and the channels.
struct AtomNotice {
    std::string atom;
    std::string msg;  ///< Appended to the row's text.
    engine::Handle<engine::Node> btnNode;
};

namespace NoticeEvent {

/// Joins the queue, which is shown one notice a frame.
inline constexpr sys::Event<AtomNotice> ADD_MSG_TO_NOTICE;
/// Routed at once.
inline constexpr sys::Event<ChannelNotice> ADD_MSG_TO_NOTICE_BY_CHANNEL;
inline constexpr sys::Event<PopMsgParam> SHOW_POP_PANEL_MSG;

/// Runs the power counter, from this old power or else from the last one shown.
inline constexpr sys::Event<std::optional<int64_t>> SHOW_ZDL_CHANGE;

/// A gift has come into the bag.
inline constexpr sys::Event<Gift> ADD_GIFT_BAG_PANEL_NOTICE;
inline constexpr sys::Event<OpenedGift> ADD_GIFT_OPEN_PANEL_NOTICE;

/// (whether it shows now): the activity reminder.
inline constexpr sys::Event<bool> SHOW_ACTIVE_TIPS;

/// Switches the barrage on or off.
inline constexpr sys::Event<> SHOW_PANTAO_PINGBI;
/// Opens the barrage input.
inline constexpr sys::Event<> SHOW_PANTAO_DANMU;

}  // namespace NoticeEvent
}  // namespace game
