/*
 * Draws one dungeon card from the dungeon table and the server's entry record. setFbId does all
 * the drawing and remembers the id, so that a level change can run it again with the same
 * arguments. Subclasses replace only the title line, through showTitle.
 */
#include "game/fuben/jinjie/FuBenJinjieItem.h"

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "game/common/RewardCells.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/scene/RoleInfoEvent.h"

namespace game {
namespace {

const TemplateRegistration<FuBenJinjieItem> kTemplate("game/fuben/jinjie/FuBenJinjieItem");

/// The band in which a row's cells stand centred.
constexpr CellBand kRewardBand{.x = 4, .width = 200, .gap = 14, .scale = 0.7f};

}  // namespace

void FuBenJinjieItem::init() {
    _uiPath = "src/data/ui/fuben/jinjie/JinjieItem";
}

void FuBenJinjieItem::openViewCallBack() {
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), &FuBenJinjieItem::onLevelChange);
}

void FuBenJinjieItem::closeViewCallBack() {
    _cover.clear();
}

void FuBenJinjieItem::setFbId(std::optional<int> id, bool showReward) {
    _id = id;
    const config::DungeonRow* row = id ? FuBenMainCtrl::instance->getBaseDataById(*id) : nullptr;
    // No id and an id without a row end alike: the rewards are hidden and the cover is released.
    if (!row) {
        setVisible("reward", false);
        _cover.clear();
        return;
    }
    setVisible("reward", showReward);
    showTitle(*row);

    const proto::FubenEnterCount* entry = FuBenMainCtrl::instance->getEnterDataById(row->id);
    // The lifetime count decides, not today's, so a dungeon once cleared keeps showing its pass
    // rewards on later days.
    const bool cleared = entry && entry->count_his > 0;
    setText("fristText", config::lang[cleared ? FuBenLobbyTexts::kPassRewards : FuBenLobbyTexts::kFirstRewards]);
    showRewardCells(*this, cleared ? row->pass : row->first, {.band = kRewardBand});
    // The odds cells have their own name prefix, and the number shown decides whether their
    // heading appears.
    const int odds = showRewardCells(*this, row->odds, {.prefix = "odds_item_", .band = kRewardBand});
    setVisible("Text_53_0", odds > 0);
    _cover.show(image("chapterImg"), util::CoverPicture::kChapterCovers, row->cover_image);
}

void FuBenJinjieItem::showTitle(const config::DungeonRow& row) {
    image("nameImg").loadCSprite("res/newui/fuben/jinjie.csprite", fmt::format("name_{}.png", row.id));
}

void FuBenJinjieItem::onLevelChange() {
    const engine::Node* strip = root().getParent();
    // A card without a dungeon, or on a hidden strip, skips the redraw.
    if (!_id || !strip || !strip->isVisible()) return;
    // The present visibility is passed back in, so a side card does not gain rewards through a
    // level change.
    setFbId(_id, node("reward").isVisible());
}

}  // namespace game
