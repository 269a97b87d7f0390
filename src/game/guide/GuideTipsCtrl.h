// The tips that hang under a button of the main screen after a game event and point at it: a small bubble, or a card
// with a picture, a figure and a button. At most one shows; a new one replaces it. A tip never holds tasks and never
// masks the screen. The tutorial hands it the events that raise tips.
#pragma once

#include "data/cfg/GuideTipsData.h"
#include "game/base/BaseCtrl.h"
#include "game/guide/GuideConst.h"

namespace engine {
class Node;
}

namespace game {

class GuideTips;

class GuideTipsCtrl final : public BaseCtrl<GuideTipsCtrl> {
public:
    void onAddTask(int taskId);
    void onComTask(int taskId);
    void onLevUp(int newLevel, int oldLevel);
    /// False closes a tip that this trigger raised.
    void onRebirthState(bool canCollect);

    /// Without an object any entry of the list matches.
    void triggerTips(GuideTriggerType trigger, std::optional<int> obj = {});
    static const std::vector<config::GuideTipTrigger>* getTriggerlist(GuideTriggerType trigger);
    void showTips(int id);
    void addTips(const config::GuideTipRow& row, engine::Node& target);
    void removeTips();
    /// Closes the open tip only when it is that one.
    void hideTips(int id);

    /// Null while no tip is open.
    GuideTips* tips() const { return _tips.get(); }

private:
    void init() override;
    void clean() override { removeTips(); }

    engine::Handle<GuideTips> _tips;
    int _curTipsId = 0;
    std::optional<config::GuideTipRow> _curData;
};

}  // namespace game
