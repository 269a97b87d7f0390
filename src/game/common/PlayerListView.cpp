/*
 * Binds a window's rows to recycled item templates. `openViewCallBack` creates `_rows`, so
 * `refresh` and `disableRow` need the window opened first. A row's state lives in its data, and
 * `PlayerListItem::reset` redraws the template from it, whichever player was there before.
 */
#include "game/common/PlayerListView.h"

#include "engine/ui/ListView.h"

namespace game {

void PlayerListItem::init() {
    _uiPath = "src/data/ui/common/PlayerListItemUI";
}

void PlayerListItem::reset(PlayerListRow row) {
    _param = std::move(row);
    auto& player = nested<PlayerRow>("player");
    player.setData(_param.player);
    // Follows `setData`, because the row's own flush writes the level text.
    if (!_param.showsLevel) player.setText("levelText", "");
    // Without a level line the name stands in the middle of the row.
    engine::Node& name = player.node("nameText");
    // Read once, before the first move; a later read could return the centred position.
    if (!_nameAt) _nameAt = name.getPosition();
    const float middle = player.root().getContentSize().height / 2;
    name.setPosition({_nameAt->x, _param.showsLevel ? _nameAt->y : middle});
    player.setAction(_param.actionTitle, [this](const PlayerRowData&) {
        if (_param.onAction) _param.onAction(_param, getIndex());
    });
    player.setActionEnabled(_param.enabled);
}

void PlayerListView::initList() {
    _uiPath = "src/data/ui/common/PlayerListUI";
    on("onCloseBtnClick", &PlayerListView::close);
    ignore("blockTouch");
}

void PlayerListView::openViewCallBack() {
    setText("titleText", title());
    _rows = util::Tools::listViewOptimize<PlayerListItem>(get<engine::ListView>("listView"), kRowLimit);
    if (hasEmptyHint()) _rows->setEmptyHint(node("zanwuImg"));
    _rows->initItems(rows());
}

void PlayerListView::refresh() {
    _rows->initItems(rows());
}

void PlayerListView::disableRow(int position) {
    if (position < 1 || position > std::ssize(_rows->getData())) return;
    // Positions count from 1, so row 1 is index 0.
    PlayerListRow row = _rows->getData()[static_cast<size_t>(position - 1)];
    row.enabled = false;
    _rows->updateItem(std::move(row), position);
}

}  // namespace game
