// A non-player character: it stands at its place, talks to itself now and then, and wears the mark of its task.
#pragma once

#include "data/cfg/NpcData.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/livething/vo/NpcVo.h"

namespace game {

class Npc final : public LivethingObj {
public:
    /// Throws when the character has no row.
    explicit Npc(const std::shared_ptr<NpcVo>& vo);

    void init() override;
    void loop(float dt, double ct) override;
    Vec2 layout() override { return layoutLabels(); }
    void updateTitle() override;
    void clickCallBack() override;

private:
    void initStateMachine() override;
    void addTouchLayer() override { makeTouchLayer(_row.area); }

    const config::NpcRow& _row;
    int _bubbleRuns = 0;  ///< Frames since the last bubble.
};

}  // namespace game
