/*
 * Registers the damage ranking as the info panel for world bosses and gives its base class their
 * table.
 */
#include "game/boss/info/WorldBossInfoView.h"

#include "data/cfg/WorldBossData.h"

namespace game {
namespace {

const BossInfoPanelRegistration<WorldBossInfoView> kWorldBossInfoViewPanel(BossType::World);

}  // namespace

WorldBossInfoView::WorldBossInfoView() : BossHurtRankView(BossRankTable::of(config::WorldBossData)) {}

}  // namespace game
