/*
 * Draws the share boss's side panel once per visit. Opening hides both reward groups and places
 * the panel out of view; the first fight record then fills the group for the player's part in the
 * fight and slides the panel in. Closing clears the flag that blocks later records, so the next
 * visit draws afresh.
 */
#include "game/boss/info/ShareBossInfoView.h"

#include <utility>

#include "data/cfg/Lang.h"
#include "data/cfg/ShareBossData.h"
#include "engine/ui/Text.h"
#include "game/boss/shareBoss/ShareBossTexts.h"
#include "game/common/GameItem.h"
#include "game/common/RewardCells.h"
#include "util/ColorTools.h"
#include "util/tools/Levels.h"
#include "util/tools/NumberText.h"

namespace game {
namespace {

const BossInfoPanelRegistration<ShareBossInfoView> kShareBossInfoViewPanel(BossType::Share);

constexpr double kShareBossInfoViewSlideSeconds = 0.1;

void fillFirst(GameItem& cell, const config::Gains& gains) {
    // front() on an empty list is undefined, so a boss without this reward gets a cleared cell
    // instead.
    if (gains.empty()) return cell.clearData();
    cell.setData(ItemInfo(gains.front()));
}

}  // namespace

void ShareBossInfoView::init() {
    _uiPath = "src/data/ui/boss/ShareBossSceneInfoUI";
    on("showInfo", &ShareBossInfoView::showInfo);
    on("hideInfo", &ShareBossInfoView::hideInfo);
}

void ShareBossInfoView::openViewCallBack() {
    setVisible("selfInfo", false);
    setVisible("helpInfo", false);
    _slide.attach(root(), {.seconds = kShareBossInfoViewSlideSeconds,
                           .shownAt = {0, 0},
                           .showButton = node("showBtn"),
                           .hideButton = node("hideBtn")});
    _slide.placeOut();
}

void ShareBossInfoView::closeViewCallBack() {
    _isSetData = false;
}

void ShareBossInfoView::setShareFightInfo(const proto::U20310& record) {
    // exchange sets the flag and returns its old value: the first record gets false and goes on,
    // the second gets true and stops here.
    if (std::exchange(_isSetData, true)) return;
    const std::string grade =
        config::lang.format(ShareBossTexts::kStep, util::Tools::ConvertNumberToText(record.step)) +
        util::Tools::changeQualityName(record.quality);
    const engine::Color colour =
        util::ColorTools::ConvertHexToRGB(util::ColorTools::GetColorByQuantity(record.quality));
    // A base_id that the table lacks gives null: grade and name are still drawn, and the reward
    // cells get empty gains.
    const config::ShareBossTables::Boss* boss = config::ShareBossData.DATA3.find(static_cast<int>(record.base_id));
    const bool own = record.type == proto::U20310::kOwn;
    setVisible("selfInfo", own);
    setVisible("helpInfo", !own);
    // Each group has text nodes of its own, the helper's ending in _2.
    engine::Text& gradeText = text(own ? "gradeText" : "gradeText_2");
    gradeText.setString(grade);
    gradeText.setTextColor(colour);
    setText(own ? "roleName" : "roleName_2", record.name);
    if (own) {
        showRewardCells(*this, boss ? boss->rank_gain : config::Gains{}, {.keepPlaces = true});
        fillFirst(nested<GameItem>("scrore_item"), boss ? boss->gain_hurt : config::Gains{});
    } else {
        fillFirst(nested<GameItem>("help_item"), boss ? boss->gain_help : config::Gains{});
    }
    showInfo();
}

}  // namespace game
