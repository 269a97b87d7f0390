// The tutorial.
#pragma once

#include <optional>

#include "game/base/BaseCtrl.h"

namespace game {

struct ItemRecord;

struct PaintViewParam {
    bool isShow = false;
    int part = 0;
};

class GuideCtrl final : public BaseCtrl<GuideCtrl> {
public:
    /// Whether the role has only just been created.
    void setCreateRole(bool isCreateRole) { _isCreateRole = isCreateRole; }
    bool isCreateRole() const { return _isCreateRole; }
    /// The next of the skills with which the tutorial has its demonstration monsters struck; none when all are used.
    std::optional<int> takePreSkill();
    /// Holds or releases the automatic run of tasks.
    void setStopTask(bool stop, bool noResume = false);
    bool isStopTask() const;
    /// Shows off a piece that has just been put on.
    void openEquipView(const ItemRecord& piece);
    /// Forgets the show monsters that waited for the scripted fight.
    void clearWaitToKillMonList();
    /// The painting that the story reveals part by part.
    void openPaintView(const PaintViewParam& param);

private:
    bool _isCreateRole = false;
};

}  // namespace game
