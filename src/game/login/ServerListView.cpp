/*
 * Lets the player pick a server by group and enter it. Choosing a tab calls `showGroup`, which
 * fills the rows; tapping a row calls `selectServerListItem`. The selection is kept twice, as
 * `_selectedServerData` and as the entry's own `selected` flag, which the rows draw, so the two
 * must change together. On entering, the tab and scroll position stay in the entry and the entry
 * in the model, from where the next opening restores them.
 */
#include "game/login/ServerListView.h"

#include "engine/base/Log.h"
#include "game/base/Notices.h"
#include "game/guide/GuideCtrl.h"
#include "game/login/LoginCtrl.h"
#include "game/login/LoginTexts.h"

namespace game {
namespace {

LoginModel& serverListViewModel() {
    return LoginCtrl::instance->getData();
}

}  // namespace

void ServerListView::init() {
    _uiPath = "src/data/ui/login/ServerListUI";
    addResource("res/newui/roleHead.csprite");
    setNeedPlaySoundEffect(false);
    on("onClickEnterGameBtn", &ServerListView::onClickEnterGameBtn);
    on("onClickCloseBtn", &ServerListView::onClickCloseBtn);
}

void ServerListView::openViewCallBack() {
    _historyList = makeRows("historyList", 2);
    _recommandList = makeRows("recommandList", 3);
    _serverList = makeRows("serverList", 5);
    _historyList->initItems(serverListViewModel().getHistoryList());
    _recommandList->initItems(serverListViewModel().getRecommendList());

    const ServerEntryPtr entered = serverListViewModel().getSelectedServerInfo();
    // Tabs are counted from 1 and the first is the recent group. `jumpToItem` counts from 0, so
    // tab 3 is item 2.
    const int startTab = entered ? entered->groupIndex : 1;
    _grouplistView.createView(get<engine::ListView>("serverGroupList"), {.interval = 5});
    _grouplistView.setSelectEventListener([this](ServerGroupItemView& tab) { showGroup(tab.getData().value()); });
    _grouplistView.setDataList(serverListViewModel().getGroupList());
    _grouplistView.selectToIndex(startTab);
    _grouplistView.jumpToItem(startTab - 1);

    if (entered) {
        // Must follow the choice of the tab, which fills the rows and drops any selection. It must
        // also precede `selectServerListItem`, which overwrites `listPos` with the position of the
        // moment.
        rowsOf(*entered).getRoot().scrollTo(entered->listPos, 0);
        selectServerListItem(entered);
    }
    GuideCtrl::instance->setCreateRole(false);
}

void ServerListView::closeViewCallBack() {
    // The entry is shared with the model and outlives the screen, so a flag left set would mark
    // its row as chosen at the next opening.
    if (const ServerEntryPtr entry = std::exchange(_selectedServerData, nullptr)) entry->selected = false;
}

ServerListView::Rows& ServerListView::makeRows(std::string_view name, int rowsInView) {
    return util::Tools::listViewOptimize<ServerListItemView>(get<engine::ListView>(name), rowsInView, this);
}

// The entry's list type decides, not the tab in view. A server may be in several lists, each with
// its own entry.
ServerListView::Rows& ServerListView::rowsOf(const ServerEntry& entry) const {
    if (entry.listType == ServerListType::HISTORY) return *_historyList;
    return entry.listType == ServerListType::RECOMMAND ? *_recommandList : *_serverList;
}

void ServerListView::showGroup(const ServerGroup& group) {
    // Comes first, so that enter cannot take a server chosen under the tab just left.
    resetSelectServerData();
    const bool isRecent = group.id == LAST_SERVER_GROUP_ID;
    for (const char* name : {"historyImg", "historyList", "recommandImg", "recommandList"}) setVisible(name, isRecent);
    setVisible("noHistoryTxt", isRecent && serverListViewModel().getHistoryList().empty());
    setVisible("serverList", !isRecent);
    // The recent group has no servers of its own, so this empties the rows that are hidden then.
    _serverList->initItems(group.serverList);
}

void ServerListView::selectServerListItem(ServerEntryPtr entry) {
    // Has to come before the flag is set: on a second tap on the same row it clears that very
    // entry, which would otherwise end up unselected.
    resetSelectServerData();
    Rows& rows = rowsOf(*entry);
    entry->selected = true;
    entry->listPos = rows.getRoot().getInnerContainerPosition();
    _selectedServerData = std::move(entry);
    rows.flush(true);
}

void ServerListView::resetSelectServerData() {
    const ServerEntryPtr before = std::exchange(_selectedServerData, nullptr);
    if (!before) return;
    before->selected = false;
    // The row changes its mark only when it is drawn again.
    rowsOf(*before).flush(true);
}

void ServerListView::onClickEnterGameBtn() {
    if (!_selectedServerData) {
        engine::logDebug("请选择服务器");
        return showMessage(LoginTexts::kNoServerChosen);
    }
    _selectedServerData->groupIndex = _grouplistView.getSelectIndex();
    _selectedServerData->enterGameBtnType = EnterGameBtnType::SERVER_LIST_VIEW;
    // Stored before entering, so that the list can come back to this server if it is opened again.
    serverListViewModel().setSelectedServerInfo(_selectedServerData);
    LoginCtrl::instance->handleClickEnterGameBtn(_selectedServerData);
}

void ServerListView::onClickCloseBtn() {
    // Closing by the button forgets the place: the next opening starts at the recent group with
    // nothing chosen.
    serverListViewModel().setSelectedServerInfo(nullptr);
    close();
}

}  // namespace game
