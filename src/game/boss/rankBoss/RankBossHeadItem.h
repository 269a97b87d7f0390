// One boss's head in the rank-boss lobby's row: portrait, step badge, and its hp while it lives or the count to its
// return while it is dead. A tap selects it; the row can be dragged from any head.
#pragma once

#include "game/base/UITemplate.h"
#include "game/boss/rankBoss/RankBossRules.h"
#include "game/common/BossHeadIcon.h"

namespace game {

class RankBossView;

class RankBossHeadItem final : public TemplateWith<RankBossEntry> {
public:
    explicit RankBossHeadItem(RankBossView* ctrl) : _ctrl(ctrl) {}

    /// Binds the head to a boss and draws it.
    void reset(RankBossEntry entry);
    void showNormalHead();
    /// Drawn selected: the frame shows and the head takes no touch.
    void selectItem();
    void resetItem();
    void cleanTime() { _head.stop(); }

    int getBossId() const { return static_cast<int>(_bossId); }
    const RankBossEntry& getData() const { return _data; }

private:
    void init() override;
    void openViewCallBack() override { reset(getParam()); }
    void closeViewCallBack() override { cleanTime(); }
    void tabTouch(engine::TouchPhase phase);

    RankBossView* _ctrl;
    RankBossEntry _data;
    uint32_t _bossId = 0;
    std::function<void(const RankBossEntry&)> _callback;
    BossHeadIcon _head{*this, {.whileDead = {"flushTimeText_0"}, .whileAlive = {"barImg"}}};
};

}  // namespace game
