/*
 * Draws one row of the server list, and provides the number text and status picture that the title
 * screen uses too. A row sets everything it shows from its entry, including whether it is
 * selected, and passes taps to the owning `ServerListView`, which keeps the selection.
 */
#include "game/login/ServerListItemView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "game/login/LoginTexts.h"
#include "game/login/ServerListView.h"
#include "util/tools/HeadIcon.h"

namespace game {
std::string serverNumberText(const ServerEntry& server) {
    return std::to_string(server.displayId) + config::lang[LoginTexts::kServerUnit];
}

void showServerStatus(engine::ImageView& icon, const ServerEntry& server) {
    // The service may send a status outside this range, for which no picture is loaded. A new
    // status needs its `status_` picture and has to lie between these two ends.
    const bool isKnown = server.status >= ServerStatusType::RECOMMENDED && server.status <= ServerStatusType::NOTICE;
    icon.setVisible(isKnown);
    if (isKnown)
        icon.loadCSprite("res/newui/login.csprite", fmt::format("status_{}.png", static_cast<int>(server.status)));
}

ServerListItemView::ServerListItemView(ServerListView* owner) : _owner(owner) {}

void ServerListItemView::init() {
    _uiPath = "src/data/ui/login/ServerListItemUI";
    // Asks for the entry at the time of the tap, since `reset` may have given the row another
    // server by then.
    on("onItemClick", [this] { _owner->selectServerListItem(getParam()); });
}

void ServerListItemView::reset(ServerEntryPtr entry) {
    // `entry` is null after the move, so the rest reads through `_param`.
    _param = std::move(entry);
    const ServerEntry& server = *_param;
    setVisible("selectImg", server.selected);
    showServerStatus(image("serverStatusImg"), server);
    setText("serverIdTxt", serverNumberText(server));
    setText("serverNameTxt", server.name);

    // Set both ways, so a row that showed a role before does not keep it for a server without one.
    for (const char* name : {"roleHeadBg", "roleHeadImg", "roleNameTxt"}) setVisible(name, server.roleName.has_value());
    if (!server.roleName) return;
    setText("roleNameTxt", *server.roleName);
    util::Tools::setHeadIcon(server.sex, server.icon, image("roleHeadImg"));
}

}  // namespace game
