// The chat strip at the bottom of the main screen: the three latest lines that the chat settings let through. A tap
// on it opens the chat window, and it slides away while the window shows.
#pragma once

#include "game/base/BaseView.h"
#include "game/chat/ChatMsgRecord.h"
#include "util/tools/SlidingPanel.h"

namespace game {

class ChatMainUIView final : public BaseView {
public:
    static constexpr float kLineWidth = 290;
    static constexpr size_t kMaxLines = 3;
    /// The blank above the glyphs of a line of text, which may stand above the strip's clip without cutting a glyph.
    static constexpr float kTopLeading = 4;

    /// The window has been shown: the strip slides down and out.
    void showChatOnly();
    /// The window has been hidden: the strip comes back.
    void hideChat();

private:
    void init() override;
    void openViewCallBack() override;

    /// A drained line, which shows unless its sender is blacklisted or the settings hide its channel.
    void addMsgToMainList(const ChatMsgPtr& record);
    void showChatPanel();
    void showChannelIcon();
    void changeMacChannel(engine::Widget& sender);
    static bool isShownOnStrip(NoticeChannel channel);
    static void dropCutLines(engine::Node& list);

    util::SlidingPanel _slide;
    bool _isClose = false;
};

}  // namespace game
