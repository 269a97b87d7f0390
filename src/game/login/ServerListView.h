// Where the player picks a server: from the recent and recommended ones, or from all of them in groups. Opened again
// after an entry, it comes back to the same tab, row and scroll position.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/ListView.h"
#include "game/base/list/RecyclingList.h"
#include "game/login/LoginTabs.h"
#include "game/login/ServerListItemView.h"

namespace game {

class ServerListView final : public BaseView {
public:
    void init() override;
    void selectServerListItem(ServerEntryPtr entry);

private:
    using Rows = util::RecyclingList<ServerListItemView>;

    void openViewCallBack() override;
    void closeViewCallBack() override;
    Rows& makeRows(std::string_view name, int rowsInView);
    Rows& rowsOf(const ServerEntry& entry) const;
    void showGroup(const ServerGroup& group);
    void resetSelectServerData();

    void onClickEnterGameBtn();
    void onClickCloseBtn();

    util::ListView<ServerGroupItemView> _grouplistView;
    engine::Handle<Rows> _historyList;
    engine::Handle<Rows> _recommandList;
    engine::Handle<Rows> _serverList;
    ServerEntryPtr _selectedServerData;
};

}  // namespace game
