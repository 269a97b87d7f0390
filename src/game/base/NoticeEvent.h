// How any feature tells the player something. `Notices.h` has the common cases as functions.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "game/base/Gift.h"
#include "game/base/NoticeChannel.h"
#include "game/base/PopMsgParam.h"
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

// What the open gift panel hears; it draws from `NoticeCtrl::gifts`.

/// The stack on offer has changed its quantity.
inline constexpr sys::Event<> GIFT_OFFER_CHANGE;
/// (what it gave): a gift has been opened; the panel shows the result.
inline constexpr sys::Event<config::Gains> GIFT_OPEN_RESULT;
/// The panel moves on to the next gift, or closes.
inline constexpr sys::Event<> GIFT_OFFER_NEXT;

/// (whether it shows now): the activity reminder.
inline constexpr sys::Event<bool> SHOW_ACTIVE_TIPS;

/// Switches the barrage on or off.
inline constexpr sys::Event<> SHOW_PANTAO_PINGBI;
/// The barrage has been switched on or off.
inline constexpr sys::Event<> UPDATE_PINGBI_BTN;
/// (channel, undecoded text): a line for the chat without a sender.
inline constexpr sys::Event<NoticeChannel, std::string> ADD_MSG_TO_CHAT;
/// A notice of the server's notice table has arrived, before it shows: its row's type.
inline constexpr sys::Event<std::string> TABLE_NOTICE_ARRIVED;
/// Opens the barrage input.
inline constexpr sys::Event<> SHOW_PANTAO_DANMU;
/// (text): a player's barrage line has come; the open overlay lets it fly across once.
inline constexpr sys::Event<std::string> BARRAGE_LINE;
/// The barrage switch has been turned; the open overlay shows or hides its lines.
inline constexpr sys::Event<> BARRAGE_SWITCH;

}  // namespace NoticeEvent
}  // namespace game
