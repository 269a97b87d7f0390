/*
 * Fills a list row from a guild entry and sends the application when its button is tapped.
 */
#include "game/guild/view/GuildListItem.h"

#include "data/cfg/Lang.h"
#include "data/table/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/guild/view/GuildListCtrl.h"
#include "game/guild/view/GuildListView.h"
#include "game/guild/view/GuildViewRules.h"

namespace game {

void GuildListItem::init() {
    _uiPath = "src/data/ui/guild/GuildListItem";
    on("buttonOnClick", &GuildListItem::buttonOnClick);
}

void GuildListItem::openViewCallBack() {
    // The layout's texts are the formats of every later fill.
    _levelFormat = text("Text_3").getString();
    // Both formats are read before the first reset, which writes over these texts and would leave
    // no placeholders for the next guild.
    _memberFormat = text("Text_5").getString();
    reset(_param);
}

void GuildListItem::reset(proto::GuildEntry entry) {
    _param = std::move(entry);
    setText("Text_1", std::to_string(_param.rank));
    setText("Text_2", _param.name);
    setText("Text_3", config::formatText(_levelFormat, {_param.lev}));
    setText("Text_4", std::to_string(_param.fc));
    setText("Text_5", config::formatText(_memberFormat, {_param.num, memberCap(_param.lev)}));
    auto& apply = button("Button");
    apply.setVisible(!hasGuild());
    apply.setEnabled(_param.is_apply == 0);
}

void GuildListItem::buttonOnClick(engine::Widget& button) {
    _param.is_apply = 1;
    button.setEnabled(false);
    // The list's own data is marked too, since a later reset of this row fills it from there and
    // would enable the button again.
    if (_owner) _owner->markApplied(_param.gid);
    GuildListCtrl::instance->sendApplyGuild(_param.gid);
}

}  // namespace game
