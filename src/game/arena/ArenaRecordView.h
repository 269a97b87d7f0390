// The player's latest arena fights, one line of text each, newest first as the server lists them.
#pragma once

#include "game/base/BaseView.h"
#include "util/RichTextEx.h"

namespace proto {
struct ArenaRecordLine;
}

namespace game {

class ArenaRecordView final : public BaseView {
public:
    static constexpr float kWidth = 520;
    static constexpr float kLineHeight = 25;

    void init() override;
    /// Redraws the last records, while open.
    void flush();
    /// The line of one record.
    static std::string lineOf(const proto::ArenaRecordLine& record);

private:
    void openViewCallBack() override;

    engine::Handle<util::RichTextEx> _text;
};

}  // namespace game
