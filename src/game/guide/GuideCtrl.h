// The tutorial. Game events raise triggers; a trigger starts the first step listed under it that its limits allow. A
// step points the arrow at a control, opens a window, enters a dungeon, flies the role, stages a fight against show
// monsters or lets flowers fall, and a finished step starts its next. While a step marked `stop` runs, the automatic
// task runs are held.
#pragma once

#include <optional>
#include <vector>

#include "data/cfg/GuideData.h"
#include "game/base/BaseCtrl.h"
#include "game/guide/GuideConst.h"

namespace engine {
class Node;
}

namespace proto {
struct U16098;
}

namespace game {

class GuideArrow;
class GuideFairyView;
class LivethingObj;
struct ItemInfo;
struct ItemRecord;
struct OpenedView;
template <class T>
struct AttrChange;

struct PaintViewParam {
    bool isShow = false;
    int part = 0;
};

class GuideCtrl final : public BaseCtrl<GuideCtrl> {
public:
    GuideCtrl();
    ~GuideCtrl() override;

    /// Raises a trigger; without an object any entry of its list matches.
    void triggerGuide(GuideTriggerType type, const Value& obj = {}, const Value& param = {});
    /// A fashion's activation, whose parameter goes to the step's operation.
    void actFashion(const Value& param);
    /// Does nothing while the role is not in the scene, or for an id without a row.
    void startGuide(int id, const Value& param = {});
    void oneGuideCom(int id, bool goNext = true, bool keepArrow = false, bool noResume = false);
    /// Finishes a click step as its keyword says.
    void cleanTarget(const config::GuideStep& step, bool goNext = true, bool keepArrow = false, bool sendClick = false);
    /// The target of a click step has left the screen.
    void onTarRemove(int stepId);

    /// Holds or releases the automatic run of tasks. With no `stop` it only starts a staged fight that waits.
    void setStopTask(std::optional<bool> stop, bool noResume = false, bool force = false);
    bool isStopTask() const { return _isStopTask; }

    int curGuideId() const { return _curGuideId; }
    const config::GuideStep* curGuideData() const { return _curGuideId ? &_curGuideData : nullptr; }
    void sendClickGuide(int id);

    /// Whether the role has only just been created.
    void setCreateRole(bool isCreateRole) { _isCreateRole = isCreateRole; }
    bool isCreateRole() const { return _isCreateRole; }

    /// The next of the skills with which the tutorial has its show monsters struck; none when all are used.
    std::optional<int> takePreSkill();
    /// Forgets the show monsters that waited for the staged fight.
    void clearWaitToKillMonList() { _waitToKillMonList.clear(); }
    const std::vector<engine::Handle<LivethingObj>>& waitToKillMonList() const { return _waitToKillMonList; }

    // The arrow

    static float getDirAngle(int dir);
    static engine::Vec2 getDirTarPos(const engine::Node* node, int dir);
    /// Quarter turns where the two sides are neighbours.
    static float getArrowDirAngle(int fromDir, int toDir);
    void showArrow(const config::GuideStep& step, engine::Node& target);
    /// Glides the arrow from where it stands to the new target, turning on the way.
    void moveArrow(const config::GuideStep& step, engine::Node& target);
    /// Whether the arrow already stands as the step would place it.
    bool checkPosEqual(const config::GuideStep& step) const;
    void removeArrow(int id, bool keepArrow = false);
    void addCleanUpEvent(const config::GuideStep& step, engine::Node& target);
    GuideArrow& arrow() const { return *_arrow; }

    // The fairy's speech beside the arrow.

    void showFairy(engine::Node& arrowLayer, int stepId);
    void hideFairy();

    // The showcases

    /// The painting that the story reveals part by part.
    void openPaintView(const PaintViewParam& param);
    /// From the last part on, the painting's closing raises its trigger.
    void closePaintView(int part);
    /// Shows off a piece that has just been put on.
    void openEquipView(const ItemRecord& piece);
    void closeEquipView();

private:
    void init() override;
    void clean() override;

    bool isRoleInScene() const;
    void doOperate(const config::GuideStep& step, const Value& param);
    void clickTarget(const config::GuideStep& step);
    void openView(const config::GuideStep& step, const Value& param);
    void prepareKillSpMonster(const config::GuideStep& step);
    void removeWaitMonsters();
    void cleanData(int finishedId, bool keepArrow, bool noResume);
    std::optional<int> chooseNext(const config::GuideStep& step) const;
    void setTaskListWide(bool wide) const;
    void endGlide();

    void onLevUp(const AttrChange<int64_t>& change);
    void onOpenView(const OpenedView& view);
    void onAddTask(int taskId);
    void onComTask(int taskId);
    void refreshTask(int taskId, int progress);
    void onFunopen(int unlockId);
    void onUseItemEffect(const proto::U16098& message);
    void addRoleEquip(const std::vector<ItemInfo>& items);
    void onChangeScene();
    void onKillSpMonCom();
    void onEnterScene();
    void onShowFullView(bool isOpen);
    void holdTutorialTasks(bool isWindowOpen);
    void loop();

    int _curGuideId = 0;
    config::GuideStep _curGuideData;
    /// The view's id, and the step that waits for it.
    using WaitingView = std::pair<Value, int>;
    std::vector<WaitingView> _waitOpenViewList;
    bool _isStopTask = false;
    /// A release that could not take effect yet: asked for while the scene was stopped, it is made once the role has
    /// landed; held back by a full-screen window in the tutorial period, once that window has closed. Otherwise nothing
    /// would ever lift the hold, and the player could not run a task again. Holds `noResume` and `force`.
    std::optional<std::pair<bool, bool>> _releaseOnEnter;
    std::optional<bool> _releaseOnViewClose;
    bool _isCreateRole = false;
    int _nextTaskCleanId = 0;
    double _lastAddMainTask = 0;
    int _lastNoMainTaskCanDo = 0;
    std::vector<engine::Handle<LivethingObj>> _waitToKillMonList;
    std::optional<config::GuideStep> _killSpMonData;
    sys::TimerId _timerKillMonId = 0;
    std::vector<int> _guidePreSkillList;
    int _beatBackTime = 0;
    double _nextBeatBackTime = 0;
    engine::Owned<GuideArrow> _arrow;
    /// The step towards whose target the arrow is gliding, 0 for none.
    int _glideStepId = 0;
    engine::Handle<GuideFairyView> _fairy;
};

}  // namespace game
