/*
 * Fills a row of the head list from the boss id of its entry, which leads to the world-boss row
 * and from there to the monster row with the portrait. Either lookup may find nothing, and the row
 * then shows less.
 */
#include "game/boss/worldBoss/WorldBossHeadItem.h"

#include <fmt/format.h>

#include "data/cfg/MonData.h"
#include "data/cfg/WorldBossData.h"
#include "engine/ui/ImageView.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

constexpr std::string_view kHeadSheet = "res/newui/npcHead.csprite";

const config::WorldBossRow* rowOf(int bossId) {
    return config::WorldBossData.DATA1.find(bossId);
}

}  // namespace

void WorldBossHeadItem::init() {
    _uiPath = "src/data/ui/boss/WorldBossHeadItem";
}

int WorldBossHeadItem::getBossStep() const {
    const config::WorldBossRow* row = rowOf(getBossId());
    return row ? row->step : 0;
}

void WorldBossHeadItem::onFlush() {
    const config::WorldBossRow* row = getData() ? rowOf(getBossId()) : nullptr;
    // Hidden first and shown again only after a new picture is loaded, so a row given another boss
    // does not keep the previous portrait when the monster is unknown.
    setVisible("npc_head", false);
    if (!row) return setText("mon_name_text", "");
    setText("mon_name_text", row->boss_name);
    util::Tools::setStepBadge(node("role_round"), row->step);
    if (const config::MonsterRow* monster = config::MonData.monster.find(row->mon_id)) {
        image("npc_head").loadCSprite(kHeadSheet, fmt::format("{}.png", monster->cid));
        setVisible("npc_head", true);
    }
}

void WorldBossHeadItem::selectChange(bool isSelected) {
    setVisible("select_img", isSelected);
    setVisible("normal_img", !isSelected);
}

}  // namespace game
