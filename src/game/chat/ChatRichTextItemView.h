// One chat line as a block of rich text: in the strip with its channel's badge and the sender's name before it, in a
// bubble alone with its links. It decodes the line, masks listed words in what players wrote, and tells its owner
// whether the line is a red packet, a voice message or a place, and how large it came out.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/chat/ChatMsgRecord.h"

namespace engine {
class Sprite;
}
namespace util {
class RichTextEx;
}

namespace game {

class ChatRichTextItemView final : public engine::Node {
public:
    static constexpr float kDefaultWidth = 445;
    static constexpr float kFontSize = 18;

    /// `channelFlag` puts the badge and the name first; `plain` turns the links and the faces' offsets off;
    /// `warning` shows the warning line in place of the words.
    explicit ChatRichTextItemView(const ChatMsgRecord& record, bool channelFlag, float maxWidth = kDefaultWidth,
                                  bool plain = false, bool warning = false);

    /// Of the text block, after wrapping.
    float getHeight() const { return _height; }
    float getWidth() const { return _realWidth; }
    /// A tapped link counts only while the line shows inside its bubble.
    bool checkCanTouch() const;
    void clickUrl(const std::string& url) const;

    const util::RichTextEx& richText() const { return *_richText; }
    bool isHongBao() const { return _isHongBao; }
    /// "guild_red", the sender's id as text, the packet's id, and the red packet's words.
    const std::vector<std::string>& hongbaoData() const { return _hongbaoData; }
    bool isRecord() const { return _isRecord; }
    const std::string& speechId() const { return _speechId; }
    bool isMappos() const { return _isMappos; }

private:
    engine::Sprite* _channelIcon = nullptr;
    util::RichTextEx* _richText = nullptr;
    float _realWidth = 0;
    float _height = 0;
    bool _isHongBao = false;
    std::vector<std::string> _hongbaoData;
    bool _isRecord = false;
    std::string _speechId;
    bool _isMappos = false;
};

/// What a voice message may name: the voice service's ids, and nothing that could change its address.
bool isSpeechId(std::string_view id);

}  // namespace game
