/*
 * Fills one floor's card from the tower's table, the record of the climb and the role's level and
 * power. `setCell` does it all and may be called again for another floor, so it sets anew what the
 * last floor showed or hid. It ends by starting the guardian's animation, whose size is read only
 * once it has loaded; a callback then fits it to the card. The challenge doesn't use the card's
 * floor.
 */
#include "game/fuben/pata/FuBenPataBossItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/RewardCells.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/pata/FuBenPataRules.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/PathDefine.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"
#include "util/layout/Placement.h"
#include "util/tools/Levels.h"
#include "util/tools/RedPoint.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

const TemplateRegistration<FuBenPataBossItem> kTemplate("game/fuben/pata/FuBenPataBossItem");

/// Where the shown reward cells are centred, in the row that holds them.
constexpr CellBand kRewardBand{.x = 40, .width = 200, .gap = 14, .scale = 0.7f};
/// The guardian faces the player.
constexpr int kFacingViewer = 2;
/// How much of the card a guardian may fill above the rewards.
constexpr engine::Size kGuardianRoom{210, 190};

// Floors count from 1 and the table from 0, so floor 5 is at index 4; a floor outside the table
// gives null.
const config::DungeonTowerTables::Floor* fuBenPataBossItemFloorRow(int floor) {
    const auto& floors = config::DungeonTowerData.DATA1;
    if (floor < 1 || floor > static_cast<int>(floors.size())) return nullptr;
    return &floors[static_cast<size_t>(floor - 1)];
}

}  // namespace

void FuBenPataBossItem::init() {
    _uiPath = "src/data/ui/fuben/pata/PataBossItem";
    on("challengeBoss", &FuBenPataBossItem::challengeBoss);
}

void FuBenPataBossItem::closeViewCallBack() {
    // The load callback holds a pointer to this card, so the animation isn't kept beyond the
    // closing.
    _anim.reset();
    _cell = 0;
}

engine::Button& FuBenPataBossItem::getFirstBtn() const {
    return button("challengeBtn");
}

// A floor of the tower needs the role to exist already; any other floor hides the card and drops
// the guardian before the role is read.
void FuBenPataBossItem::setCell(int floor) {
    _cell = floor;
    const config::DungeonTowerTables::Floor* row = fuBenPataBossItemFloorRow(floor);
    root().setVisible(row != nullptr);
    if (!row) return _anim.reset();

    const proto::U13517 climb = pata::towerRecord();
    const MainRoleVo& role = *MainRoleVo::instance;
    // It is the presence of `boss_fc` that makes a boss floor, not its value.
    const bool boss = row->boss_fc.has_value();
    setVisible("bossBg", boss);
    setVisible("monsterBg", !boss);
    setText("level_text", config::lang.format(FuBenLobbyTexts::kFloorTitle, floor));

    engine::Text& power = text("zdl_recommend");
    power.setString(std::to_string(row->fc));
    // Power equal to the recommended one is green, in step with the red dot below, which accepts
    // it too.
    power.setTextColor(util::ColorTools::getC4bColor(role.role_fc < row->fc ? util::ColorData::RED_COLOR
                                                                            : util::ColorData::GREEN_COLOR));
    util::reflow(node("powerRow"));

    // The challenge, the mark of a floor cleared and the step asked for share one place at the bottom.
    engine::Button& challenge = getFirstBtn();
    // The level is tested first and shuts out the other two. With 7 floors cleared and the level
    // sufficient, card 7 has the mark, card 8 the challenge and card 9 neither; a card whose level
    // is too high for the role shows only the step.
    const bool tooLow = role.role_lev < row->need_lev;
    const bool next = !tooLow && floor == climb.cell + 1;
    setVisible("needLvImg", tooLow);
    if (tooLow) util::Tools::setStepBadge(node("Sprite_1"), util::Tools::convertStep(row->need_lev));
    challenge.setVisible(next);
    util::Tools::addRedPoint(challenge, next && role.role_fc >= row->fc);
    setVisible("ywcImg", !tooLow && floor <= climb.cell);

    // The mark above goes by `cell`, the rewards by `cell_his`. With `cell` at 5 and `cell_his` at
    // 20, card 6 offers the challenge but lists the rewards of a later clear, and card 21 lists
    // the first ones.
    const bool firstClear = climb.cell_his < floor;
    setText("rewardTipText", config::lang[firstClear ? FuBenLobbyTexts::kFirstRewards : FuBenLobbyTexts::kPassRewards]);
    showRewardCells(*this, firstClear ? row->first : row->pass, {.prefix = "boss_item_", .band = kRewardBand});

    showBossModel(row->model_id);
}

void FuBenPataBossItem::showBossModel(int modelId) {
    engine::Node& holder = node("boss_model");
    // The guardian shown before may have left the holder shrunk.
    holder.setScale(1);
    _anim = engine::make<AnimBase>(/*isUI=*/true);
    // A large guardian is drawn smaller, about its feet, so that it stays within its card.
    _anim->setLoadComCallBack([this] {
        const engine::Size drawn = _anim->getCurFrame().content.size;
        // A frame without a size would be divided by below; the holder then keeps its scale of 1.
        if (drawn.width <= 0 || drawn.height <= 0) return;
        // The tighter side decides, and nothing is enlarged: a guardian of 300 by 380 has ratios
        // of 0.7 and 0.5, so it is drawn at 0.5, while one of 100 by 100 stays at 1.
        node("boss_model")
            .setScale(std::min({1.0f, kGuardianRoom.width / drawn.width, kGuardianRoom.height / drawn.height}));
    });
    // Comes after the callback is set, so that a picture ready at once is fitted as well.
    _anim->playAnim(sys::PathDefine::getMonsterPath(modelId),
                    {.resId = modelId, .action = "stand", .dir = kFacingViewer});
    _anim->addTo(holder);
}

void FuBenPataBossItem::challengeBoss() {
    const auto* rows = config::DungeonData.dungeon.find(config::kTowerDungeon);
    // A missing type and an empty list both end here, since `front()` needs a row.
    if (!rows || rows->empty()) return;
    FuBenMainCtrl::instance->enterFuben(rows->front());
}

}  // namespace game
