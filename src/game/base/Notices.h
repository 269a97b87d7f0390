// The short ways to tell or ask the player something. Each takes a text, or the id of one:
//
//     showNotice(BagTexts::kBagIsFull);
//     askToConfirm(config::lang.format(ShopTexts::kBuy, price), guard(&ShopView::buy));
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/base/NoticeChannel.h"

namespace engine {
class Node;
}

namespace game {

/// A text in the notice format (see `NoticeStrDecode.h`), given as it is or by its id.
struct NoticeText {
    NoticeText(int textId);
    NoticeText(std::string text) : value(std::move(text)) {}
    NoticeText(const char* text) : value(text) {}

    std::string value;
};

/// Floats in the centre of the screen, unless another channel is named.
void showNotice(NoticeText text, NoticeChannel channel = NoticeChannel::SPECIAL_NOTICE);
/// Rises over `button`.
void showNotice(NoticeText text, engine::Node& button);

/// A box with one button. `then` runs once it has closed.
void showMessage(NoticeText text, std::function<void()> then = {});
/// A box with a cancel and a confirm button. For more choices, fire `NoticeEvent::SHOW_POP_PANEL_MSG`.
void askToConfirm(NoticeText text, std::function<void()> onConfirm, std::function<void()> onCancel = {});

}  // namespace game

namespace util::Tools {

inline void sendNoticeByChannel(game::NoticeChannel channel, game::NoticeText text) {
    game::showNotice(std::move(text), channel);
}
/// Queues the row of `NoticeData` that has this atom; `tokens` fill its slots.
void sendNoticeByKey(std::string_view atom, std::string_view tokens = {});

}  // namespace util::Tools
