// One server in the server list, with the account's role there.
#pragma once

#include "game/base/UITemplate.h"
#include "game/login/ServerEntry.h"

namespace game {

class ServerListView;

/// As in "12服".
std::string serverNumberText(const ServerEntry& server);
/// Hides `icon` for a status that has no picture.
void showServerStatus(engine::ImageView& icon, const ServerEntry& server);

class ServerListItemView final : public TemplateWith<ServerEntryPtr> {
public:
    explicit ServerListItemView(ServerListView* owner);

    void init() override;
    void reset(ServerEntryPtr entry);

private:
    void openViewCallBack() override { reset(getParam()); }

    engine::Handle<ServerListView> _owner;
};

}  // namespace game
