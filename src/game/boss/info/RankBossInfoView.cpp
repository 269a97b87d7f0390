/*
 * Registers the rank boss's panel under its kind and gives the shared ranking view
 * config::LevBossData for finding bosses.
 */
#include "game/boss/info/RankBossInfoView.h"

#include "data/cfg/LevBossData.h"

namespace game {
namespace {

const BossInfoPanelRegistration<RankBossInfoView> kPanel(BossType::Rank);

}  // namespace

RankBossInfoView::RankBossInfoView() : BossHurtRankView(BossRankTable::of(config::LevBossData)) {}

}  // namespace game
