// The road far in, against the real development server, with a second player beside the client: a friendship asked
// for and a private line, the welcome mail claimed, a purchase in the shop and a quick one, a strengthening at the
// forge, an advancement step, a dungeon fought to its result and left, and a boss fought.
#include "data/cfg/ItemData.h"
#include "data/cfg/LevBossData.h"
#include "data/proto/proto_102.h"
#include "data/proto/proto_151.h"
#include "game/bag/BagCtrl.h"
#include "game/boss/BossMainCtrl.h"
#include "game/common/CommonCtrl.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipModel.h"
#include "game/equip/EquipStrengthView.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/friend/FriendCtrl.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/jinjie/FuBenJinjieView.h"
#include "game/interface/InterfaceCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "game/shop/ShopCtrl.h"
#include "support/LiveTwoPlayers.h"

namespace game {
namespace {

constexpr int kWelcomeGift = 3400001;
constexpr int64_t kWelcomeGiftCount = 10;
constexpr const char* kWelcomeSubject = "欢迎来到青丘";
constexpr int kGoldShop = 1;
constexpr int kMount = 1;
/// The boss falls, and its scene closes, well within this.
constexpr double kLongestBossFight = 90;

class ProcessVeteranRoad : public support::LiveTwoPlayers {
protected:
    ProcessVeteranRoad() : LiveTwoPlayers({"--veteran"}) {}

    static int64_t gold() { return MainRoleVo::instance->assets_gold; }
};

TEST_F(ProcessVeteranRoad, FriendsMailShopForgeAdvancementDungeonAndBoss) {
    // A friendship asked for through the search, which the other player takes, and a word in private each way.
    FriendCtrl::instance->openView(4);
    waitFor("searchLayer");
    type("inputText", kOtherName);
    tap("searchBtn");
    waitFor("Image_2");
    tap("applyBtn");
    const auto asked = waitForOther<proto::U15111>([](const proto::U15111& told) { return told.type == 4; });
    EXPECT_EQ(asked.list.at(0).rid, me);
    other->send(proto::P15105{.rid = me, .res = 1});
    tap("FriendBgUI/tab_1");
    runUntil([&] { return textOf("ItemlistView").find(kOtherName) != std::string::npos; });
    tap(rowWith("ItemlistView", kOtherName) + "/chatButton");
    waitFor("SendMsgBtn");
    type("InputText", "明日同去秘境");
    tap("SendMsgBtn");
    const auto heard =
        waitForOther<proto::U10204>([](const proto::U10204& line) { return line.msg == "明日同去秘境"; });
    EXPECT_EQ(heard.rid, me);
    other->send(proto::P10203{.id = me, .msg = "一言为定"});
    runUntil([&] { return textOf("siliaoList_1").find("一言为定") != std::string::npos; });
    shot("privateTalk");
    tap("HideChatBtn");
    runUntil([&] { return !isShown("ChatBlock"); });
    closeOpenedWindows();

    // The welcome mail's gift, claimed; the claimed mail leaves the box.
    const int64_t gifts = BagCtrl::instance->getItemNum(kWelcomeGift);
    tap("fun_open_mail");
    waitFor("MailUI");
    tap(rowWith("mailListItem", kWelcomeSubject) + "/tab_n");
    waitFor("ItemMsg/btngetANDdel");
    tap("ItemMsg/btngetANDdel");
    runUntil([&] { return BagCtrl::instance->getItemNum(kWelcomeGift) == gifts + kWelcomeGiftCount; });
    runUntil([&] { return textOf("MailUI").find(kWelcomeSubject) == std::string::npos; });
    tap("MailUI/btnClose");

    // The first goods of the yuanbao shop, bought at their price.
    ShopCtrl::instance->openView(kGoldShop);
    waitFor("ShopUI/btnBuy");
    const proto::ShopGoodsEntry goods = ShopCtrl::instance->getStroageData(kGoldShop)->at(0);
    const int64_t held = BagCtrl::instance->getItemNum(goods.base_id);
    const int64_t purse = gold();
    tap("ShopUI/btnBuy");
    runUntil([&] { return BagCtrl::instance->getItemNum(goods.base_id) == held + 1; });
    EXPECT_EQ(gold(), purse - goods.price);
    const std::string gain = fmt::format("获得[{}]", config::ItemData.DATA1.at(int(goods.base_id)).name);
    runUntil([&] { return screenText().find(gain) != std::string::npos; });
    shot("bought");
    closeOpenedWindows();

    // The first piece strengthened once at the forge, whose first levels always take.
    CommonCtrl::instance->openContainer("EquipStrength");
    waitFor("EquipStrengthUI/btnStrength");
    const int pos = EquipCtrl::instance->view<EquipStrengthView>().selectedPos().value();
    const int level = EquipModel::getStrengthInfo(pos)->strength_lev;
    tap("EquipStrengthUI/btnStrength");
    runUntil([&] { return EquipModel::getStrengthInfo(pos)->strength_lev == level + 1; });
    EXPECT_THAT(textOf("EquipStrengthUI"), testing::HasSubstr(fmt::format("+{}", level + 1)));
    shot("strengthened");
    tap(*CommonCtrl::instance->getCommonCloseBtn());
    settle();

    // The mount advanced by its automatic advance until it steps up, and the step's popup taken.
    ExteriorCtrl& lines = *ExteriorCtrl::instance;
    InterfaceCtrl::instance->showView();
    waitFor("InterfaceUI/titleFrameNode/returnButton");
    InterfaceCtrl::instance->closeTab();
    lines.openView(kMount);
    waitFor("ExteriorUI/skillNode");
    const int step = lines.getData().step.value();
    tap("ExteriorUI/autoButton");
    waitFor("AdvancedSuccess/receiveButton");
    EXPECT_EQ(lines.getData().step, step + 1);
    shot("steppedUp");
    tap("AdvancedSuccess/receiveButton");
    tap("InterfaceUI/titleFrameNode/returnButton");
    settle();

    // An advancement dungeon, entered from its lobby and fought by automatic battle to its result, which leads out;
    // the lobby opens again with the day's entry spent.
    const int field = MapCtl::instance->curId();
    FuBenMainCtrl& dungeons = *FuBenMainCtrl::instance;
    dungeons.openView(FuBenTab::kJinjie);
    waitFor("JinjieView/enterBtn");
    tap("JinjieView/enterBtn");
    runUntil([&] { return MapCtl::instance->curId() != field && isOpen("FubenSceneView"); });
    const int dungeon = dungeons.getCurFbData()->id;
    const proto::FubenEnterCount* entries = dungeons.getEnterDataById(dungeon);
    const int cleared = entries ? entries->count_his : 0;
    finishLoading();
    waitFor("SettlementJinjieView/Button_1");
    EXPECT_NE(textOf("SettlementJinjieView/timeText"), "");
    shot("dungeonResult");
    tap("SettlementJinjieView/Button_1");
    runUntil([&] { return MapCtl::instance->curId() == field && !isOpen("FubenSceneView"); });
    finishLoading();
    waitFor("JinjieView/enterBtn");
    EXPECT_EQ(dungeons.getEnterDataById(dungeon)->count_his, cleared + 1);
    tap(*CommonCtrl::instance->getCommonCloseBtn());
    settle();

    // A rank boss of the role's step: a token bought at the lobby's plus, the challenge, the fight in the boss's
    // scene by automatic battle until the boss falls to the role, which owns its drops, and the way back.
    CommonCtrl::instance->openContainer("RankBoss");
    waitFor("RankBossUI/challengeBtn");
    const int token = config::LevBossData.DATA0.token_id.value;
    const int64_t tokens = BagCtrl::instance->getItemNum(token);
    tap("RankBossUI/Button_1");
    waitFor("QuickPurchaseUI/buyButton");
    tap("QuickPurchaseUI/buyButton");
    runUntil([&] { return BagCtrl::instance->getItemNum(token) == tokens + 1 && !isOpen("QuickPurchaseUI"); });
    EXPECT_EQ(textOf("RankBossUI/propNumText"), fmt::format("({}/1)", tokens + 1));
    tap("RankBossUI/challengeBtn");
    runUntil([&] { return MapCtl::instance->curId() != field && isOpen("FubenSceneView"); });
    finishLoading();
    runUntil([] { return OperateCtl::instance->isHang(); });
    const int boss = BossMainCtrl::instance->getCurBossId();
    ASSERT_NE(boss, 0) << "the ranking names the boss";
    const config::ItemAmount drop = config::LevBossData.DATA1.at(boss).total_gain.front();
    const int64_t drops = BagCtrl::instance->getItemNum(drop.base_id);
    runUntil([&] { return textOf("RankBossSceneInfoUI").find(kRoleName) != std::string::npos; });
    shot("bossFight");
    runUntil([&] { return MapCtl::instance->curId() == field && !isOpen("FubenSceneView"); }, kLongestBossFight);
    finishLoading();
    EXPECT_EQ(BagCtrl::instance->getItemNum(drop.base_id), drops + drop.num);
}

}  // namespace
}  // namespace game
