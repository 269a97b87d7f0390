/*
 * Fills the panel from the damage reports. Opening writes the "none" text as the holder, a report
 * of a known boss replaces it, and closing clears the flag so that the reward is drawn anew next
 * time.
 */
#include "game/boss/info/WorldBossMaxHurtInfoView.h"

#include "data/cfg/Lang.h"
#include "data/cfg/WorldBossData.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"

namespace game {
namespace {

const BossInfoPanelRegistration<WorldBossMaxHurtInfoView> kWorldBossMaxHurtInfoViewPanel(BossType::World,
                                                                                         BossPanelSlot::Other);

}  // namespace

void WorldBossMaxHurtInfoView::init() {
    _uiPath = "src/data/ui/boss/WorldBossMaxHurtInfoUI";
}

void WorldBossMaxHurtInfoView::openViewCallBack() {
    setText("role_name_text", config::lang[CommonTexts::kNone]);
}

void WorldBossMaxHurtInfoView::closeViewCallBack() {
    _isSeted = false;
}

void WorldBossMaxHurtInfoView::setMaxHurt(const proto::U20604& msg) {
    const config::WorldBossRow* row = config::WorldBossData.DATA1.find(static_cast<int>(msg.f_id));
    // An unknown boss returns before the flag is set, so a later report of a known one can still
    // draw the reward.
    if (!row) return;
    setText("role_name_text", msg.name);
    if (std::exchange(_isSeted, true)) return;
    if (!row->max_hurt_gain.empty()) nested<GameItem>("item").setData(ItemInfo(row->max_hurt_gain.front()));
}

}  // namespace game
