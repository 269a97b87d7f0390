// One line of a palace lord event: who may claim it, up to four rewards, and the claim button or the stamp of its
// claim. The button follows the player's guild and post each second.
#pragma once

#include "game/base/UITemplate.h"
#include "game/operateActivity/guild/GuildEventLines.h"
#include "util/tools/TapGuard.h"

namespace game {

class OperateXianGongRrewardItem final : public TemplateWith<GuildEventLine> {
public:
    /// Who may claim the line, by its configured kind; empty for a kind without one.
    static std::string whoText(const OperateRow& row);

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
