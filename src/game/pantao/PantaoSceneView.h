// The peach garden's panel over its scene, in place of the main screen's parts that give way there: the time left in
// the event, the player's identity, the current betting turn with its two identities and count, the experience
// gained, and the cultivation platforms with their bonus; with the ways to the identity card, the betting screen, the
// nearest platform, double cultivation, the barrage, and out. It sends nothing itself: the controller does.
#pragma once

#include "game/base/UITemplate.h"
#include "game/chat/ChatMsgRecord.h"
#include "game/common/GuildScenePanel.h"
#include "util/tools/Countdown.h"

namespace util {
class RichTextEx;
}

namespace game {

class PantaoSceneView final : public GuildScenePanel {
public:
    PantaoSceneView();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void onClickHandler(engine::Widget& sender);
    void onShieldClick();
    void onBarrageClick();
    void goToNearestPlatform();

    void updateTotalExp();
    void updateDrawInfo();
    void updateStakeInfo();
    void updateMapMonInfo();
    void updateAnswerDoubleList();
    void updateShenqingBtn();
    void updatePingBiBtn();

    engine::Handle<util::RichTextEx> _turnLine;
    util::Countdown _turnCountdown{scope()};
};

/// A row of the barrage log: another player's line, as typed but for its faces.
class PantaoLogsItem final : public TemplateWith<ChatMsgPtr> {
public:
    void reset(ChatMsgPtr line);

private:
    void init() override;
    void openViewCallBack() override { reset(_param); }

    engine::Handle<util::RichTextEx> _line;
};

}  // namespace game
