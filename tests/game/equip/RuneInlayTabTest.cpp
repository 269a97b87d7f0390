#include "data/cfg/FunOpenData.h"
#include "data/cfg/ItemData.h"
#include "data/proto/proto_161.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/common/GameItem.h"
#include "game/common/TabPage.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/ForgeFixture.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/fuwenOver/FuwenOverCtrl.h"
#include "support/Finger.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using support::itemEntry;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kPoJun = 7010101;    // type 701: the first slot of the first piece
constexpr int kTanLang = 7010201;  // type 701 too
constexpr int kXuanWu = 7020101;   // type 702: the first slot of the second piece

/// A page that counts the inlay replies that it hears.
class RuneEar final : public TabPage, public FuwenPutOnListener {
public:
    static constexpr std::string_view kTab = "RuneEar";
    int heard = 0;

private:
    void init() override {
        // A small layout of the game's, whose buttons the page leaves alone.
        _uiPath = "src/data/ui/tips/ActiveTipUI";
        ignore("onClickClose");
        ignore("btnClickOne");
    }
    void fuWenPutOnResult(const proto::U16119&) override { ++heard; }
};

const FuwenPageRegistration<RuneEar> kEar(RuneEar::kTab);

class RuneInlayTab : public ForgeScenario {
protected:
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", 145}});
        // The level's achievement shows for a while over the window.
        advance(10);
        peer().clearSent();
        _scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                      [this](const ChannelNotice& notice) { _notices.push_back(notice.contens); });
    }

private:
    sys::Scope _scope;
    std::vector<std::string> _notices;

protected:
    GameItem& cell(std::string_view name) { return dynamic_cast<GameItem&>(LayoutOwner::ownerOf(find(name))); }
    GameItem& slotCell(int slot) { return cell(fmt::format("EquipFuWenUI/itemStone{}", slot)); }
    bool rowHasDot(int row) { return util::Tools::hasRedPoint(find(fmt::format("listEquip/{}", row - 1))); }
    std::string rowName(int row) { return textOf(fmt::format("listEquip/{}/textEquipName", row - 1)); }
    /// The runes of the picker, by base id, in its order.
    std::vector<int> candidates() {
        std::vector<int> ids;
        for (int index = 0; engine::Node* node = findNode(fmt::format("listItem/{}", index)); ++index) {
            ids.push_back(dynamic_cast<GameItem&>(LayoutOwner::ownerOf(*node)).getData()->base_id);
        }
        return ids;
    }
    void choose(std::string_view command) { chooseIn("fuwenMenu", command); }
    std::vector<std::string> commands() { return menuCommands("fuwenMenu"); }
    /// The notices told since the last call.
    std::vector<std::string> notices() { return std::exchange(_notices, {}); }
    /// The prompts that offer each better rune as it comes into the bag.
    void dismissRunePrompt() {
        for (int shown = 0; shown < 5 && isShown("NoticeTipUI/closeButton"); ++shown) tap("NoticeTipUI/closeButton");
    }
    /// As the function's button: the dots first, then the window at the tab that they choose.
    void openRunes(const Value& param = {}) {
        CommonCtrl::instance->updatePop("fun_open_fuwen");
        FuncOpenConfig::open("fun_open_fuwen", param);
        settle();
    }
};

TEST_F(RuneInlayTab, ARuneOfTheBagGoesIntoAnEmptySlotThroughThePickerAndItsReplyIsTold) {
    std::vector<OpenedView> opened;
    sys::Scope scope;
    scope.listen(MainEvent::OPEN_VIEW, [&](const OpenedView& view) { opened.push_back(view); });
    wear({{.pos = 1}, {.pos = 2}});
    holdInBag({itemEntry(11, kPoJun, 1, {attack(30)}), itemEntry(12, kTanLang, 1, {attack(90)})});
    dismissRunePrompt();

    openRunes();
    ASSERT_TRUE(isShown("EquipFuWenUI/listEquip"));
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().kind, 1);
    EXPECT_EQ(opened.back().id.asInt(), 6);
    EXPECT_TRUE(rowHasDot(1));
    EXPECT_FALSE(rowHasDot(2));
    EXPECT_EQ(textOf("textCurName"), rowName(1));
    EXPECT_TRUE(slotCell(1).isCanOperate());
    // The second slot opens at the second step, the third at the third.
    for (int slot : {2, 3}) {
        EXPECT_TRUE(slotCell(slot).isLock());
        EXPECT_EQ(textOf(fmt::format("textDesc{}", slot)), "尚未开启");
        EXPECT_EQ(find<engine::Text>(fmt::format("textDesc{}", slot)).getTextColor(), (engine::Color{255, 54, 0, 255}));
    }
    support::tapOn(find("EquipFuWenUI/itemStone2"));
    settle();
    EXPECT_FALSE(isShown("listItem"));

    tap("EquipFuWenUI/itemStone1");
    ASSERT_TRUE(isShown("listItem"));
    EXPECT_EQ(candidates(), (std::vector<int>{kTanLang, kPoJun}));
    EXPECT_TRUE(isShown("listItem/0/arrow"));
    shot("picker");
    tap("listItem/0");
    const auto inlay = sent<proto::P16118>();
    EXPECT_EQ(inlay.pos, 1);
    EXPECT_EQ(inlay.type, 1);
    EXPECT_EQ(inlay.id, 12u);
    tick(1);
    EXPECT_FALSE(isShown("listItem"));

    wear({{.pos = 1, .runes = {{1, attack(90)}}, .runeIds = {{1, kTanLang}}}, {.pos = 2}});
    receive(proto::U16119{.pos = 1});
    EXPECT_THAT(notices(), ElementsAre("贪狼符文已镶嵌到装备上"));
    EXPECT_FALSE(find("listEquip/0/imgSlot1").getChildren().empty()) << "the row shows the rune's icon";
    EXPECT_EQ(textOf("textDesc1"), "攻击+90");
    EXPECT_FALSE(slotCell(1).isCanOperate());
}

TEST_F(RuneInlayTab, AnInlaidSlotOffersOnlyAReplacementAndAReplyNamesOnlyTheRuneAskedForThere) {
    wear({{.pos = 1, .runes = {{1, attack(30)}}, .runeIds = {{1, kPoJun}}}, {.pos = 2}});
    holdInBag({itemEntry(12, kTanLang, 1, {attack(90)})});
    dismissRunePrompt();
    CommonCtrl::instance->openContainer(FuwenTab::kInlay);
    settle();
    EXPECT_EQ(textOf("textDesc1"), "攻击+30");
    EXPECT_TRUE(util::Tools::hasRedPoint(slotCell(1).root())) << "the bag has a better rune";

    tap("EquipFuWenUI/itemStone1");
    EXPECT_EQ(commands(), (std::vector<std::string>{"替换"}));
    shot("menu");
    // Left without a choice, the menu records nothing: a reply from elsewhere tells nothing.
    support::tapOn(find("EquipFuWenUI/listEquip"));
    settle();
    receive(proto::U16119{.pos = 1});
    EXPECT_THAT(notices(), IsEmpty());

    tap("EquipFuWenUI/itemStone1");
    choose("替换");
    ASSERT_TRUE(isShown("listItem"));
    tap("listItem/0");
    EXPECT_EQ(sent<proto::P16118>().id, 12u);
    // The other piece's reply, as the rune prompt's would be, names nothing; the asked piece's names the rune once.
    receive(proto::U16119{.pos = 2});
    EXPECT_THAT(notices(), IsEmpty());
    receive(proto::U16119{.pos = 1});
    EXPECT_THAT(notices(), ElementsAre("贪狼符文已镶嵌到装备上"));
    receive(proto::U16119{.pos = 1});
    EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(RuneInlayTab, TheFirstDotsChooseTheOpeningPositionElseAPieceToFillElseOneWithABetterRune) {
    // The sword holds a rune that the bag beats (code 2); the cap's slot is empty with a rune for it (code 1).
    wear({{.pos = 1, .runes = {{1, attack(30)}}, .runeIds = {{1, kPoJun}}},
          {.pos = 2, .base_id = kFirstTierPiece + 2},
          {.pos = 4, .base_id = kFirstTierPiece + 4},
          {.pos = 6, .base_id = kFirstTierPiece + 6}});
    holdInBag({itemEntry(12, kTanLang, 1, {attack(90)}), itemEntry(13, kXuanWu, 1, {attack(20)})});
    dismissRunePrompt();
    openRunes();
    EXPECT_EQ(cell("EquipFuWenUI/itemEquip").getData()->base_id, kFirstTierPiece + 2);
    EXPECT_TRUE(rowHasDot(1));
    EXPECT_TRUE(rowHasDot(2));
    // Nothing is worn at the third position: the third row is the fourth's, without a dot.
    EXPECT_EQ(rowName(3), config::ItemData.DATA1.at(kFirstTierPiece + 4).name);
    EXPECT_FALSE(rowHasDot(3));

    CommonCtrl::instance->cleanView();
    settle();
    openRunes(Value(6));
    EXPECT_EQ(cell("EquipFuWenUI/itemEquip").getData()->base_id, kFirstTierPiece + 6);
}

TEST_F(RuneInlayTab, EveryPageOfTheWindowHearsAReplyShownOrHiddenAndNoneOnceTheWindowCloses) {
    // A page of a tab that no shipped window has, which counts the replies that it hears.
    auto& tables = config::edit(config::FunOpenData);
    tables.DATA5["fun_open_fuwen"].push_back({std::string(RuneEar::kTab), "FuwenOverCtrl"});
    tables.DATA4[std::string(RuneEar::kTab)] = tables.DATA4.at(std::string(FuwenTab::kMake));
    wear({{.pos = 1}});
    holdInBag({itemEntry(12, kTanLang, 1, {attack(90)})});
    dismissRunePrompt();
    CommonCtrl::instance->openContainer(RuneEar::kTab);
    settle();
    for (const std::string& missing : takeMissing()) EXPECT_THAT(missing, HasSubstr("RuneEar")) << "its tab's art";
    RuneEar& ear = FuwenOverCtrl::instance->view<RuneEar>();
    ASSERT_TRUE(ear.isOpen());

    CommonCtrl::instance->openContainer(FuwenTab::kInlay);
    settle();
    tap("EquipFuWenUI/itemStone1");
    tap("listItem/0");
    EXPECT_EQ(sent<proto::P16118>().id, 12u);
    CommonCtrl::instance->openContainer(FuwenTab::kOverview);
    settle();
    auto holeOne = [this] { return getClass<GameItem>(find("FuwenOverUI/item1")).getData(); };
    EXPECT_FALSE(holeOne());

    // The reply comes while the overview is shown and the other two are hidden behind it: all three hear it.
    wear({{.pos = 1, .runes = {{1, attack(90)}}, .runeIds = {{1, kTanLang}}}});
    receive(proto::U16119{.pos = 1});
    ASSERT_TRUE(holeOne()) << "the overview redraws";
    EXPECT_EQ(holeOne()->base_id, kTanLang);
    EXPECT_THAT(notices(), ElementsAre("贪狼符文已镶嵌到装备上"));
    EXPECT_EQ(ear.heard, 1);

    CommonCtrl::instance->cleanView();
    settle();
    receive(proto::U16119{.pos = 1});
    EXPECT_EQ(ear.heard, 1) << "a closed page hears nothing";
}

TEST_F(RuneInlayTab, ARequestThatTheServerRefusedIsNotNamedByTheReplyToALaterOne) {
    wear({{.pos = 1, .runes = {{1, attack(30)}}, .runeIds = {{1, kPoJun}}}});
    holdInBag({itemEntry(12, kTanLang, 1, {attack(90)})});
    dismissRunePrompt();
    CommonCtrl::instance->openContainer(FuwenTab::kInlay);
    settle();
    tap("EquipFuWenUI/itemStone1");
    choose("替换");
    tap("listItem/0");
    EXPECT_EQ(sent<proto::P16118>().id, 12u);
    // No reply: the server refused. A better rune comes, whose prompt waits while the window shows, and another
    // request puts it on.
    holdInBag({itemEntry(12, kTanLang, 1, {attack(90)}), itemEntry(14, kPoJun, 1, {attack(120)})});
    EXPECT_FALSE(isShown("NoticeTipUI/fuwenBtn"));
    EquipCtrl::instance->sendPutFuWen(1, 1, 14);
    EXPECT_EQ(sent<proto::P16118>().id, 14u);
    wear({{.pos = 1, .runes = {{1, attack(120)}}, .runeIds = {{1, kPoJun}}}});
    receive(proto::U16119{.pos = 1});
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_EQ(textOf("textDesc1"), "攻击+120");
}

}  // namespace
}  // namespace game
