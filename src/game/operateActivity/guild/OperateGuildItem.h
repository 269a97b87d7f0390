// One target of a guild target event: what the guild must reach, the count the server gives for it, up to three
// rewards, and the claim button or the stamp of its claim. The button follows the guild's state each second.
#pragma once

#include "game/base/UITemplate.h"
#include "game/operateActivity/guild/GuildEventLines.h"
#include "util/tools/TapGuard.h"

namespace game {

class OperateGuildItem final : public TemplateWith<GuildEventLine> {
public:
    /// The line's target text, by its configured kind and with the first number of its `value` as the threshold;
    /// empty for a kind without one.
    static std::string targetText(const OperateRow& row);

    void init() override;
    void reset(GuildEventLine line);
    void checkRedPoint();

private:
    void openViewCallBack() override;
    void draw();
    void onBtnClick();

    util::TapGuard _taps;
};

}  // namespace game
