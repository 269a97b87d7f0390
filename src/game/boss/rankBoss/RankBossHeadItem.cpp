/*
 * Draws one boss's head and passes a tap on to the callback that came with its entry. The list
 * binds a head again and again through reset, so everything shown is set anew there. Whether the
 * head is selected is not kept here but asked of the page by boss id.
 */
#include "game/boss/rankBoss/RankBossHeadItem.h"

#include <fmt/format.h>

#include "data/cfg/LevBossData.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/boss/rankBoss/RankBossCtrl.h"
#include "game/boss/rankBoss/RankBossView.h"
#include "util/tools/StepNumerals.h"

namespace game {

void RankBossHeadItem::init() {
    _uiPath = "src/data/ui/boss/RankBossHeadItem";
    on("tabTouch", [this](engine::Widget&, engine::TouchPhase phase) { tabTouch(phase); });
}

void RankBossHeadItem::reset(RankBossEntry entry) {
    _data = std::move(entry);
    _bossId = _data.boss_id;
    _callback = _data.callback;
    setVisible("selectBg", false);

    // A boss without a row is still drawn, with step badge 1 and monster 0.
    const config::LevBossRow* row = config::LevBossData.DATA1.find(static_cast<int>(_bossId));
    util::Tools::setStepBadge(node("stepImg"), row ? rank_boss::shownStep(*row) : 1);
    showNormalHead();
    _head.show(row ? row->mon_id : 0, _data.reborn_ts, [] { RankBossCtrl::instance->getRankBossList(); });

    // A head may come from another boss, so its frame and touch layer are set both ways and not
    // left as they were.
    if (_ctrl && _ctrl->getCurBossId() == _bossId) {
        selectItem();
    } else {
        resetItem();
    }
}

void RankBossHeadItem::showNormalHead() {
    // The hp is drawn at binding; the head shows it once its boss lives.
    const int64_t percent = rank_boss::hpPercent(_data.hp, _data.max_hp);
    get<engine::LoadingBar>("bloodBar").setPercent(static_cast<double>(percent));
    setText("bloodText", fmt::format("{}%", percent));
}

void RankBossHeadItem::selectItem() {
    setVisible("selectBg", true);
    setVisible("touchLayer", false);
}

void RankBossHeadItem::resetItem() {
    setVisible("selectBg", false);
    setVisible("touchLayer", true);
}

void RankBossHeadItem::tabTouch(engine::TouchPhase phase) {
    switch (phase) {
        // Pressing hides the touch layer. A cancelled touch brings it back, while a finished one
        // leaves that to the callback.
        case engine::TouchPhase::BEGAN: setVisible("touchLayer", false); break;
        case engine::TouchPhase::ENDED:
            // The copy keeps the function alive for the whole call, even if the call binds this
            // head anew and replaces the member.
            if (const auto callback = _callback) callback(_data);
            break;
        case engine::TouchPhase::CANCELED: setVisible("touchLayer", true); break;
        case engine::TouchPhase::MOVED: break;
    }
}

}  // namespace game
