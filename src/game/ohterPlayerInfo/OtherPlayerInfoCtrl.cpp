/*
 * Opens another player's window from the server's answer and switches its pages. The window
 * reports a tab choice to changeTab here, which has the window close the old page and set its
 * title, hands it the new page and then opens that page. The pages read the player from rid.
 */
#include "game/ohterPlayerInfo/OtherPlayerInfoCtrl.h"

#include "game/common/PlayerActions.h"
#include "game/interface/InterfaceCtrl.h"
#include "game/ohterPlayerInfo/OtherExteriorPanel.h"
#include "game/ohterPlayerInfo/OtherPlayerInfoView.h"
#include "game/ohterPlayerInfo/OtherRolePanel.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

const sys::ModuleRegistration<OtherPlayerInfoCtrl> kModule("ohterPlayerInfo");
const PlayerActionRegistration kShowDetails(PlayerAction::ShowDetails,
                                            [](Int64 rid) { OtherPlayerInfoCtrl::instance->openView(rid); });

}  // namespace

void OtherPlayerInfoCtrl::openView(Int64 rid, int tab) {
    if (MainRoleVo::instance && util::Tools::compareId(rid, MainRoleVo::instance->id)) {
        return InterfaceCtrl::instance->showView(tab);
    }
    // Stored before the request, because the handler compares each answer with it: after asking
    // for A and then B, A's answer no longer matches.
    _rid = rid;
    PlayerInfoCtrl::instance->getOpenFuncList(rid, [this, tab](const proto::U17301& list) {
        // A late answer for a player asked about before the last one opens nothing.
        if (!util::Tools::compareId(list.rid, _rid)) return;
        const OtherPlayerTabs tabs{.list = list, .tab = tab};
        OtherPlayerInfoView& window = view<OtherPlayerInfoView>();
        if (window.isOpen()) return window.rebuild(tabs);
        window.open(tabs);
    });
}

void OtherPlayerInfoCtrl::changeTab(int tab) {
    OtherPlayerInfoView* window = shown<OtherPlayerInfoView>();
    if (!window) return;
    window->changeTab(tab);
    BaseView& panel = tab == 1 ? static_cast<BaseView&>(view<OtherRolePanel>()) : view<OtherExteriorPanel>();
    window->showTab(panel);
    // Both pages open with tab + 1, which is the id the server's tab list uses: tab 3 opens with
    // 4.
    if (tab == 1) return view<OtherRolePanel>().open(tab + 1);
    view<OtherExteriorPanel>().open(tab + 1);
}

void OtherPlayerInfoCtrl::clean() {
    _rid = {};
}

}  // namespace game
