// The god of wealth's panel over the event's map: the event's time left, the boss with his health and return or the
// boys with their coming, number and going, the four kill tasks, the player's copper and the top gainer; with the
// walks to the boss, to the boys and to the tasks' monsters, the damage ranking and the way out. It draws what the
// event's model holds and redraws a part at each of the controller's events; closing it clears the model.
#pragma once

#include <array>

#include "game/common/GuildScenePanel.h"
#include "game/mammon/MammonRules.h"

namespace util {
class RichTextEx;
}

namespace game {

class MammonSceneView final : public GuildScenePanel {
public:
    MammonSceneView();

private:
    static constexpr int kTasks = 4;

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void onClickHandler(engine::Widget& sender);
    void exitScene();

    void setUpMc();
    void setLeftMc();
    void setBossMc();
    void setMonsterMc();
    void setRightMc();
    void updatePanel();

    void updateRightMc();
    void updateCopper();
    void updateMonsterRefresh();
    void updateMonsterClearTime();
    void updateSurplusNum();
    /// The choice between the boss and the boys.
    void updateBossHpInfo();
    void updateBossMc();
    void updateMammonTaskInfo();

    void showSection(mammon::Section section);
    void showBoysTexts(bool shown);
    /// The boss is down for good and no boy is left.
    void showFinalBoss();
    /// Seconds left of the event; none without its activity.
    std::optional<int64_t> downTime() const;

    static void clickUrl();
    static void clickTaskUrl(const std::string& task);

    util::Countdown _refreshTimer{scope()};
    util::Countdown _clearTimer{scope()};
    util::Countdown _bossTimer{scope()};
    /// The arrival mark: the boys' coming is counted, and the choice between the boss and the boys waits.
    bool _isUpdateMonsterFlag = false;
    engine::Handle<util::RichTextEx> _bossLink;
    std::array<engine::Handle<util::RichTextEx>, kTasks> _taskArr;
    bool _tasksBuilt = false;
};

}  // namespace game
