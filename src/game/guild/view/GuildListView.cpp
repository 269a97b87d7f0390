/*
 * Shows the model's guilds by rank in recycled rows, and offers founding and quick joining to
 * players without a guild. Each row gets this view as its owner and reports its application
 * through markApplied, which updates the list's data.
 */
#include "game/guild/view/GuildListView.h"

#include <algorithm>

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/view/GuildCreatePanel.h"
#include "game/guild/view/GuildListCtrl.h"
#include "game/guild/view/GuildListItem.h"
#include "game/guild/view/GuildViewRules.h"
#include "game/guild/view/GuildViewTexts.h"

namespace game {
namespace {

constexpr int kRowsInView = 9;
constexpr int64_t kQuickApplyRest = 10;

}  // namespace

void GuildListView::init() {
    _uiPath = "src/data/ui/guild/GuildListUI";
    on("createButtonOnClick", &GuildListView::createButtonOnClick);
    on("applyButtonOnClick", &GuildListView::applyButtonOnClick);
}

void GuildListView::openViewCallBack() {
    const bool guildless = !hasGuild();
    setVisible("Text_59_0_0_0_0_0", guildless);
    setVisible("createButton", guildless);
    setVisible("applyButton", guildless);

    std::vector<proto::GuildEntry> guilds = GuildCtrl::instance->model().getGuildList().list;
    // Sorts a copy, so the model keeps its order; guilds of equal rank stay in the order they came
    // in.
    std::ranges::stable_sort(guilds, {}, &proto::GuildEntry::rank);
    _rows = util::Tools::listViewOptimize<GuildListItem>(get<engine::ListView>("ListView"), kRowsInView, this);
    _rows->initItems(std::move(guilds));
    _rows->setEmptyHint();
}

// A gid that is not listed, or is already marked, changes nothing.
void GuildListView::markApplied(const Int64& gid) {
    if (!_rows) return;
    const auto& rows = _rows->getData();
    const auto row = std::ranges::find(rows, gid, &proto::GuildEntry::gid);
    if (row == rows.end() || row->is_apply != 0) return;
    proto::GuildEntry applied = *row;
    applied.is_apply = 1;
    // updateItem counts from 1 while the iterator's offset counts from 0: the first row, offset 0,
    // is item 1.
    _rows->updateItem(std::move(applied), static_cast<int>(row - rows.begin()) + 1);
}

engine::Node& GuildListView::getApplyBtn() const {
    return node("applyButton");
}

void GuildListView::createButtonOnClick() {
    GuildCtrl::instance->addView<GuildCreatePanel>().open();
}

void GuildListView::applyButtonOnClick(engine::Widget& button) {
    GuildListCtrl::instance->quickApplyGuild();
    // The button rests from the tap on, whatever the answer to the request.
    _quickApply.start(dynamic_cast<engine::Button&>(button), config::lang[GuildViewTexts::kQuickApply],
                      kQuickApplyRest);
}

}  // namespace game
