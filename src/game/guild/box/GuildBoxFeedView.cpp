/*
 * Draws the feed screen from the box's model and the player's bag. Opening blanks the bar, asks
 * for the level and sets the red point; the level report then runs `updateLvlInfo`, which writes
 * the held count and fills the two blocks through `fillBlock`. Each block remembers the level
 * whose figure it shows, so repeated reports at one level don't restart the figure.
 */
#include "game/guild/box/GuildBoxFeedView.h"

#include <fmt/format.h>

#include "data/cfg/GuildBoxData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "engine/ui/LoadingBar.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/common/GameItem.h"
#include "game/common/ShowTemplate.h"
#include "game/guild/box/GuildBoxCtrl.h"
#include "game/guild/box/GuildBoxEvent.h"
#include "game/guild/box/GuildBoxTexts.h"
#include "util/RichTextEx.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr int kCells = 3;
constexpr float kCountFontSize = 22;
/// Where the current block stands when it is the only one.
constexpr engine::Vec2 kAloneAt{500, 300};

GuildBoxModel& model() {
    return GuildBoxCtrl::instance->getModel();
}

int feedItem() {
    return config::GuildBoxData.guildkey.lv_cost.value;
}

}  // namespace

GuildBoxFeedView::GuildBoxFeedView() = default;
GuildBoxFeedView::~GuildBoxFeedView() = default;

void GuildBoxFeedView::init() {
    _uiPath = "src/data/ui/guild/box/GuildBoxUI";
    ignore("blockTouch");
    on("btnCloseOnClick", &GuildBoxFeedView::close);
    on("boxClickHandler", &GuildBoxFeedView::boxClickHandler);
}

void GuildBoxFeedView::openViewCallBack() {
    // Level and experience may be out of date until the requested report arrives, so the bar and
    // the count start blank.
    get<engine::LoadingBar>("bar").setPercent(0);
    setText("num_txt", "");
    listen(GuildBoxEvent::GUILD_BOX_LVL_INFO, &GuildBoxFeedView::updateLvlInfo);
    listenToBag(*this, &GuildBoxFeedView::updateItemNum);
    GuildBoxCtrl::instance->getBoxLvl();
    // Called once by hand, because the bag's listener reacts only to later changes.
    updateItemNum();
}

void GuildBoxFeedView::closeViewCallBack() {
    for (Block* block : {&_cur, &_next}) {
        // The level must go together with the figure: `fillBlock` builds no figure for a level it
        // finds recorded, so one left behind would leave the block empty at the next opening.
        block->level.reset();
        block->anim.reset();
    }
    _numRichTxt = nullptr;
}

void GuildBoxFeedView::updateItemNum() {
    util::Tools::addRedPoint(node("juanbao_btn"), BagCtrl::instance->getItemNum(feedItem()) > 0);
}

void GuildBoxFeedView::updateLvlInfo() {
    const int64_t held = BagCtrl::instance->getItemNum(feedItem());
    const config::ItemRow* item = config::ItemData.DATA1.find(feedItem());
    const std::string markup = config::lang.format(held > 0 ? GuildBoxTexts::kFeedHeld : GuildBoxTexts::kFeedNone,
                                                   item ? item->name : std::string(), held);
    // The text is made at the first report of an opening and only rewritten after that, so reports
    // don't pile up texts under `num_txt`.
    if (util::RichTextEx* count = _numRichTxt.get()) {
        count->reset(markup);
    } else {
        auto& made = node("num_txt").add<util::RichTextEx>(markup, util::MarkupStyle{.fontSize = kCountFontSize});
        made.setAnchorPoint({0, 0});
        made.setPosition(0, 0);
        _numRichTxt = made;
    }
    updateCurInfo();
    updateNextInfo();
}

void GuildBoxFeedView::updateCurInfo() {
    const int level = model().getBoxLvl();
    // A level without a row leaves the bar and its text as they were.
    if (!fillBlock(_cur, level)) return;
    const config::GuildBoxRow& row = model().getNormalConfig().at(level);
    const int fed = model().getBoxExp();
    // The floating 100.0 keeps the fraction: 30 fed of 120 gives 25, and 1 of 8 gives 12.5. A row
    // that needs 0 shows an empty bar instead of dividing by zero.
    get<engine::LoadingBar>("bar").setPercent(row.num > 0 ? 100.0 * fed / row.num : 0);
    setText("bar_txt", fmt::format("{}/{}", fed, row.num));
}

void GuildBoxFeedView::updateNextInfo() {
    // At the highest level there is no row for level + 1, so the next block, the arrow and the bar
    // disappear and the current block moves to the lone place.
    const bool hasNext = fillBlock(_next, model().getBoxLvl() + 1);
    setVisible("next_mc", hasNext);
    for (const std::string_view name : {"arrow_img", "bar", "bar_5", "bar_txt", "Text_14_1_1"})
        setVisible(name, hasNext);
    if (!hasNext) node("cur_mc").setPosition(kAloneAt);
}

bool GuildBoxFeedView::fillBlock(Block& block, int level) {
    const auto& rows = model().getNormalConfig();
    const auto found = rows.find(level);
    if (found == rows.end()) return false;
    const config::GuildBoxRow& row = found->second;
    for (int i = 1; i <= kCells; ++i) {
        if (static_cast<size_t>(i) > row.show_gain.size()) continue;  // a cell without an entry keeps what it showed
        // Widgets count from 1 and rewards from 0: `cur_item_1` takes `show_gain[0]`.
        nested<GameItem>(fmt::format("{}_item_{}", block.side, i)).setData(ItemInfo(row.show_gain[i - 1]));
    }
    const config::MonsterRow* monster = config::MonData.monster.find(row.boss_id);
    // Still true, since the result tells whether the level has a row, not whether a figure was
    // drawn; false would make `updateNextInfo` hide the block.
    if (!monster) return true;
    setText(fmt::format("{}_name_txt", block.side), monster->name);
    if (block.level == level) return true;  // the running figure stays
    block.anim.reset();
    engine::Node& area = node(fmt::format("{}_model", block.side));
    // Clearing comes before the new figure is made, or it would remove that one too.
    area.removeAllChildren();
    block.anim = engine::make<ShowTemplate>(area);
    block.anim->getAnim().setPosition(static_cast<float>(row.pos_x), static_cast<float>(row.pos_y));
    block.anim->setMonsterData(fmt::format("{}_stand_2", monster->cid));
    // Recorded only after the figure is built, so a level whose monster wasn't found is tried
    // again at the next report.
    block.level = level;
    return true;
}

void GuildBoxFeedView::boxClickHandler() {
    // Nothing is counted or redrawn here; the screen changes with the next level report or bag
    // change.
    GuildBoxCtrl::instance->sendBoxLvl();
}

}  // namespace game
