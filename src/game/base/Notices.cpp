/*
 * Turns short calls into events: each function packs its text into a request and fires it, and
 * whoever listens does the showing. A text id is looked up as soon as the argument converts to
 * `NoticeText`.
 */
#include "game/base/Notices.h"

#include "data/cfg/Lang.h"
#include "game/base/NoticeEvent.h"

namespace game {

NoticeText::NoticeText(int textId) : value(config::lang[textId]) {}

void showNotice(NoticeText text, NoticeChannel channel) {
    sys::fire(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL, {channel, std::move(text.value)});
}

void showNotice(NoticeText text, engine::Node& button) {
    sys::fire(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL, {NoticeChannel::BTN_NOTICE, std::move(text.value), button});
}

void showMessage(NoticeText text, std::function<void()> then) {
    // Fills only the first callback, which belongs to the single button; the second stays empty.
    sys::fire(NoticeEvent::SHOW_POP_PANEL_MSG, {.contens = std::move(text.value), .btn_callback = {std::move(then)}});
}

void askToConfirm(NoticeText text, std::function<void()> onConfirm, std::function<void()> onCancel) {
    sys::fire(NoticeEvent::SHOW_POP_PANEL_MSG, {.btn_type = PopMsgParam::Buttons::CancelAndConfirm,
                                                .contens = std::move(text.value),
                                                .btn_callback = {std::move(onCancel), std::move(onConfirm)}});
}

}  // namespace game

void util::Tools::sendNoticeByKey(std::string_view atom, std::string_view tokens) {
    sys::fire(game::NoticeEvent::ADD_MSG_TO_NOTICE, {std::string(atom), std::string(tokens)});
}
