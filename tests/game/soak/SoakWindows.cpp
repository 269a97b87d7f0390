// The windows of the world, the character and the trade, each opened and closed in every round.

#include "data/cfg/GGrownData.h"
#include "data/cfg/MapData.h"
#include "engine/base/Log.h"
#include "engine/ui/Slider.h"
#include "game/arena/ArenaCtrl.h"
#include "game/chat/ChatCtrl.h"
#include "game/common/CommonCtrl.h"
#include "game/exterior/AdvancedSuccessView.h"
#include "game/exterior/ExitPanel.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/UseDanPanel.h"
#include "game/friend/FriendCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/hook/HookCtrl.h"
#include "game/interface/InterfaceCtrl.h"
#include "game/mail/MailCtrl.h"
#include "game/scene/map/MapCtl.h"
#include "game/selectGift/SelectGiftCtrl.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/shop/ShopCtrl.h"
#include "game/sit/SitCtrl.h"
#include "game/soak/Soak.h"
#include "game/stronger/StrongerCtrl.h"
#include "game/stronger/StrongerView.h"
#include "game/sysSet/SysSetCtrl.h"
#include "game/team/TeamCtrl.h"
#include "game/tokenAwaken/TokenAwakenCtrl.h"
#include "game/worldmap/WorldMapCtrl.h"
#include "game/worldmap/WorldMapSmallMapPanel.h"
#include "game/worldmap/WorldMapView.h"
#include "support/Finger.h"
#include "util/BtnTree.h"

namespace game::soak {

// Visits a private talk with a made-up player, then the channels. The face panel has to be closed
// before the back button is tapped, and the panel for adding friends before the channel tabs are.
void Soak::browseChat() {
    ChatCtrl& chat = *ChatCtrl::instance;
    chat.showOrHeightChat(ChatShow::privateWith({.rid = {kServerId << 6, 9001}, .name = "云游客", .lev = 30}));
    waitFor("back_siliao_btn");
    tap("FaceIconBtn");
    waitFor("ChatFaceIconUI/facePanel");
    chat.closeFaceView();
    tap("back_siliao_btn");
    tap("add_friend_btn");
    waitFor("ChatSiliaoFriendAddPanel/btnClose");
    tap("ChatSiliaoFriendAddPanel/btnClose");
    // The same tab comes last in every round, so that the chat is left on the same channel each
    // time.
    for (const char* tab : {"xitongTag_n", "fujingTag_n", "bangpaiTag_n", "duiwuTag_n", "shijieTag_n"}) tap(tab);
    chat.showOrHeightChat(false);
    advance(0.3);
}

void Soak::browseMailAndFriends() {
    MailCtrl& mail = *MailCtrl::instance;
    mail.openView();
    waitFor("mailListItem/0/tab_n");  // the welcome mail stays
    // front() needs a mail in the list, and the wait for row 0 above makes sure that there is one.
    mail.openMail(mail.model().mails().front());
    FriendCtrl& friends = *FriendCtrl::instance;
    friends.openView();
    waitFor("FriendBgUI/tab_4");
    // The tabs are chosen through the controller, not by taps, and the one settle after the loop
    // serves all three.
    for (int tab = 2; tab <= 4; ++tab) friends.selectedTag(tab);
    settle();
    closeOpenedWindows();
    // The team's lists, which need no team.
    TeamCtrl& teams = *TeamCtrl::instance;
    // The two invitation windows lie open together and go with one call. The window of the own
    // team is opened only after they are gone.
    teams.showInviteView();
    waitFor("InviteViewUI/Button_5_1");
    teams.showInviteListView();
    waitFor("TaPlistViewUI/title");
    settle();
    closeOpenedWindows();
    teams.showMyTeamView();
    waitFor("MyTeamViewUI/creatTeamBtn");
    closeOpenedWindows();
    // The pop-up of actions on a player, which a touch beside it closes.
    friends.showMoreView(ActionTarget{.rid = {kServerId << 6, 9001}, .name = "云游客", .lev = 30});
    waitFor("FriendMoreUI/Btn_1");
    // This touch is the only thing here that closes the pop-up, as closeOpenedWindows is not
    // called after it. The check that follows keeps it from staying unnoticed through the rest of
    // the round.
    touchBesidePanels();
    if (isOpen("FriendMoreUI")) engine::fail("the pop-up of actions stays after a touch beside it");
}

void Soak::browseRanksAndMarket() {
    // The flower ranking, on both of its boards.
    FuncOpenConfig::open("fun_open_flower_rank");
    waitFor("FlowerRankUI/Button_15");
    tap("FlowerRankUI/board/Button_1");
    settle();
    tap("FlowerRankUI/Button_14");
    SellMarketCtrl& market = *SellMarketCtrl::instance;
    // Each pass ends with the window closed, so every tab is reached by opening the market anew
    // and not by switching tabs in an open window.
    for (const int tab : {SellMarketCtrl::kBuyTab, SellMarketCtrl::kSellTab, SellMarketCtrl::kListingsTab}) {
        market.openView(tab);
        waitFor("SellMarketBgUI/btnClose");
        closeTips();
        closeOpenedWindows();
    }
}

void Soak::browseArena() {
    ArenaCtrl& arena = *ArenaCtrl::instance;
    arena.sendArenaRecordReq();
    // The records are asked for before their window opens. The wait below is for the close button,
    // so it does not tell whether the answer has come.
    arena.openRecordView();
    waitFor("ArenaRecordUI/btnClose");
    closeOpenedWindows();
    arena.openAwardView();
    waitFor("ArenaAwardUI/closeBtn");
    settle();
    closeOpenedWindows();
}

void Soak::browseShop() {
    constexpr int kFlyShoes = 4000011;
    ShopCtrl& shop = *ShopCtrl::instance;
    shop.openView();
    waitFor("ShopUI/giftlistView/0/ImageBG");
    tap("ShopUI/tablistView/1/tab_n");
    // The purchase window opens over the shop and is closed without a tap on its buy button, so
    // this visit buys no shoes.
    shop.quickPurchase({.itemId = kFlyShoes, .num = 1});
    waitFor("QuickPurchaseUI/buyButton");
    closeOpenedWindows();
}

void Soak::browseMaps() {
    // The visit is skipped on a map that the small-map table does not hold, since the wait below
    // is for that map's panel to load.
    if (!config::MapData.smallMap.contains(MapCtl::instance->curId())) return;
    WorldMapCtrl::instance->openView();
    waitFor("WorldMapPanel/Button_2");
    // The small map has a loaded state of its own, so seeing the window's button is not enough.
    // The taps wait until the panel says that it is loaded.
    runUntil([] { return WorldMapCtrl::instance->shown<WorldMapView>()->getSmallMapPanel().isLoaded(); });
    tap("WorldMapPanel/Button_2");
    tap("WorldMapPanel/Button_1");
}

void Soak::browseSceneExtras() {
    HookCtrl::instance->showSetView();
    waitFor("OnHookUI/t_2");
    closeOpenedWindows();
    SitCtrl::instance->openListView();
    waitFor("PlayerListUI/titleText");
    closeOpenedWindows();
    // The settings, with the screen locked over them and slid open again.
    SysSetCtrl::instance->openView();
    waitFor("SysSetView/Button_20_0");
    putGiftsAside();
    tap("SysSetView/Button_20_0");
    waitFor("SysLockView/unlockBar");
    // The lock is gone as soon as the knob passes its mark, so everything needed from the bar is
    // read before the drag begins. The drag runs along the middle of the track from 0 to its full
    // width, well past the 90 percent at which the lock opens.
    const auto& knob = find<engine::Slider>("SysLockView/unlockBar");
    const engine::Size track = knob.getContentSize();
    support::drag(knob.getNodeToScreen() * engine::Vec2(0, track.height / 2),
                  knob.getNodeToScreen() * engine::Vec2(track.width, track.height / 2));
    settle();
    // This tap works only if the lock is really gone, because a covered button cannot be tapped.
    tap("SysSetView/Button_1");
}

void Soak::browseAdvancement() {
    constexpr int kLines = 7;
    constexpr int kMount = 1;
    ExteriorCtrl& lines = *ExteriorCtrl::instance;
    InterfaceCtrl::instance->showView();
    waitFor("InterfaceUI/titleFrameNode/returnButton");
    putGiftsAside();
    // Counts down from 7 to 1 so that the loop ends on the mount. The steps after it depend on
    // that page: they tap its buttons and skill, and getData() must give the mount's data to the
    // success panel.
    for (int line = kLines; line >= kMount; --line) {
        // As a tab of the window does, which closes the page that it shows first.
        InterfaceCtrl::instance->closeTab();
        lines.openView(line);
        // The skills show with the first blessing record.
        waitFor("ExteriorUI/skillNode");
    }
    tap("ExteriorUI/rightArrowButton");
    tap("ExteriorUI/leftArrowButton");
    tap("ExteriorUI/equipButton");
    waitFor("ExteriorEquipUI/closeButton");
    tap("ExteriorEquipUI/closeButton");
    tap("ExteriorUI/skill_3_3");
    waitFor("ExteriorSkillUI/closeButton");
    tap("ExteriorSkillUI/closeButton");
    // The mount's first steps take no feeding, so the panels that a later step opens are opened as it would.
    const config::GrownLineRow& mount = config::GGrownData.DATA1.at(kMount);
    // The item comes from the mount's own table row, and none used of one allowed leaves the panel
    // something to offer.
    lines.addView<UseDanPanel>().open({.itemId = mount.cz_id, .type = kMount, .used = 0, .max = 1});
    waitFor("UseDanUI/closeButton");
    tap("UseDanUI/closeButton");
    lines.addView<AdvancedSuccessView>().open(successDataOf(lines.getData()));
    waitFor("AdvancedSuccess/receiveButton");
    tap("AdvancedSuccess/receiveButton");
    lines.addView<ExteriorExitPanel>().open();
    waitFor("ExteriorExitPanel/backButton");
    tap("ExteriorExitPanel/backButton");
    // No blessing runs out on the first step, so the window goes at once.
    tap("InterfaceUI/titleFrameNode/returnButton");
    // A window left open here would be counted with those that come after it, so it is reported
    // where it happens.
    if (isOpen("InterfaceUI")) engine::fail("the character window stays after its return button");
}

void Soak::browseRoleChange() {
    InterfaceCtrl::instance->showView();
    waitFor("RoleUI/btnRoleChange");
    putGiftsAside();
    tap("RoleUI/btnRoleChange");
    waitFor("RoleChangeUI/btnClose");
    for (const char* tab : {"nameTag_n", "sexTag_n", "headTag_n"}) tap(std::string("RoleChangeUI/") + tab);
    tap("RoleChangeUI/btnClose");
    if (isOpen("RoleChangeUI")) engine::fail("the role change stays after its close button");
}

void Soak::browseForgeTip() {
    openForThisRole("EquipStone");
    CommonCtrl::instance->openContainer("EquipStone");
    waitFor("EquipStoneUI/imgStoneSuit");
    putGiftsAside();
    tap("EquipStoneUI/imgStoneSuit");
    waitFor("EquipStoneUI/layoutContent");
    // Only the tip may go with this touch. The window under it must stay, because its common close
    // button is tapped next, and so the check asks whether the tip's node is shown and not whether
    // a window is open.
    touchBesidePanels();
    if (isShown("EquipStoneUI/layoutContent")) engine::fail("the set-bonus tip stays after a touch beside it");
    tap(*CommonCtrl::instance->getCommonCloseBtn());
    settle();
}

void Soak::browseTokenAwakening() {
    TokenAwakenCtrl::instance->openView();
    waitFor("TokenAwakenUI/closeButton");
    tap("TokenAwakenUI/closeButton");
    settle();
}

void Soak::browseChooseOneGift() {
    SelectGiftCtrl::instance->openView(5000003);
    waitFor("SelectGiftUI/Button_15");
    tap("SelectGiftUI/Button_15");
    settle();
}

void Soak::browseStrongerGuide() {
    StrongerCtrl::instance->showView();
    waitFor("StrongerUI/btnClose");
    putGiftsAside();
    // The tree belongs to the view, so it is fetched only after the window has come up.
    util::BtnTree& groups = *StrongerCtrl::instance->view<StrongerView>().getBtnTree();
    // Tabs count from 1. The guide opens on its first group, and a tap on the group already chosen
    // changes nothing, so going down, as in 3, 2, 1 for three groups, makes each tap a change of
    // group.
    for (auto tab = static_cast<int>(StrongerCtrl::instance->getNameList().size()); tab >= 1; --tab) {
        tap(groups.getBigButton(tab));
    }
    tap("StrongerUI/btnClose");
    settle();
}

}  // namespace game::soak
