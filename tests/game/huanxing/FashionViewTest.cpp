/*
 * Drives the appearance page through the tabs that share it, from fashions and mounts to head
 * frames, bubbles and titles. Server messages set the collection and the bag, the container opens
 * a tab at an appearance or at its overview, and the checks read the widgets, the button tree and
 * the requests sent. A tap on activate or wear only sends a request; the page changes when the
 * answer is received and the screen has settled. Tree entries are addressed by a key of category
 * times 100 plus position, so 203 is the third entry of category 2 and 101 is the overview. Loops
 * that open several appearances clean the view after each, so that the next one starts from a
 * fresh page.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/OutlookData.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_161.h"
#include "data/proto/proto_163.h"
#include "data/proto/proto_164.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/common/FashionBtnTree.h"
#include "game/huanxing/FashionBtnTreeItem.h"
#include "game/huanxing/FashionPageTexts.h"
#include "game/huanxing/FashionView.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/huanxing/HuanXingTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"
#include "support/Ink.h"
#include "support/Items.h"
#include "support/Unlocks.h"
#include "sys/PathDefine.h"
#include "sys/Time.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/NameText.h"
#include "util/tools/RedPoint.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using config::OUTLOOK::FASHION;
using config::OUTLOOK::TITLE;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Fashions of the shipped catalogue. Category 2 holds 1 to 3, category 3 holds 4 to 6; all but 6 have star steps.
constexpr int kStarred = 1;
constexpr int kThird = 3;
// Opened through key 303, the third place of category 3. It serves both as the fashion without
// stars and as the owned one whose further pieces are spare.
constexpr int kStarless = 6;
// Held in quantity where the star button has to be enabled.
constexpr int kStarStone = 4089000;
constexpr int kTitleItem = 6020102;
// Type tags of the two extras that extraOf writes: the end time and the star count.
constexpr int kExpiry = 1;
constexpr int kStar = 17;

// Writes both extras, also when they are zero. extraOf(7) gives {1, 0} and {17, 7}: seven stars
// and an expiry of 0, which the page treats as lasting.
proto::OutlookExtras extraOf(int star, int32_t expiry = 0) {
    return {{.type = kExpiry, .value = expiry}, {.type = kStar, .value = star}};
}

// Starts in the world with the tabs unlocked, and records notices and opened views from the start
// of the test.
class FashionPage : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        support::unlockEveryTabOf("fun_open_huanxing");
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(MainEvent::OPEN_VIEW,
                     [this](const OpenedView& opened) { announced.emplace_back(opened.kind, opened.id.asInt()); });
    }

    // The parameter is an appearance id, not a selection key. Without one the page starts at key
    // 101.
    void open(std::string_view tab, const Value& param = {}) {
        CommonCtrl::instance->openContainer(tab, param);
        settle();
    }
    // Sends the collection as one list. The worn entries pair a group with an appearance id, and a
    // value of 0 stands for nothing worn.
    void own(std::vector<proto::OutlookOwned> list, std::vector<proto::OutlookWorn> worn = {}) {
        receive(proto::U16401{.use_list = std::move(worn), .list = std::move(list)});
        settle();
    }
    // Fills the bag with one cell per pair, numbered from 1 in the order given. Naming the same
    // item twice makes two separate stacks, which the decomposition test relies on. A later call
    // takes the place of the earlier bag.
    void hold(std::vector<std::pair<int, int64_t>> items) {
        std::vector<proto::ItemEntry> entries;
        int cell = 1;
        for (const auto& [baseId, count] : items) entries.push_back(support::itemEntry(cell++, baseId, count));
        receive(support::bagOf(std::move(entries)));
        settle();
    }
    // The cast is to a reference, so a tab whose view has another type throws at once instead of
    // handing on a null.
    static FashionView& page(std::string_view tab = "Fashion") {
        return dynamic_cast<FashionView&>(HuanXingCtrl::instance->getView(tab));
    }
    static const config::OutlookRow& row(int id) { return config::OutlookData.DATA1.at(id); }
    // Takes the first cost and throws for an appearance without one, so use it only with
    // appearances that are bought with an item.
    static const config::ItemAmount& costOf(int id) { return row(id).loss.at(0); }
    std::string frameOf(std::string_view path) { return find<engine::ImageView>(path).getPicture().getFrameName(); }
    /// The frames of the star panel's five slots, and how many slots of the column beside the model show.
    std::pair<std::vector<std::string>, int> stars() {
        std::vector<std::string> frames;
        int column = 0;
        for (int slot = 1; slot <= 5; ++slot) {
            frames.push_back(frameOf(fmt::format("FashionUI/star{}", slot)));
            // Counts the visible slots without saying which they are; the frames on the left keep
            // the order of the slots.
            column += isShown(fmt::format("FashionUI/starSv{}", slot)) ? 1 : 0;
        }
        return {frames, column};
    }
    // Positions count from 1 within the category that is open in the tree, so entry(3) is fashion
    // 3 while category 2 is open. A position past the list throws.
    static FashionBtnTreeItem& entry(int position, std::string_view tab = "Fashion") {
        return dynamic_cast<FashionBtnTreeItem&>(*page(tab).getBtnTree()->getDetailBtnList().at(position - 1));
    }

    sys::Scope scope;
    // Both lists grow over the whole test, so a check on exact contents also proves that nothing
    // else was announced before it.
    std::vector<std::string> notices;
    std::vector<std::pair<int, int64_t>> announced;
};

TEST_F(FashionPage, AnAppearanceIsActivatedWithItsCostAndThenWorn) {
    // Exactly the cost is held, which is why the panel reads "(1/1)" and the button is enabled.
    hold({{costOf(kThird).base_id, costOf(kThird).num}});
    open("Fashion", Value(kThird));
    EXPECT_THAT(announced, ElementsAre(std::pair{1, 12}));
    EXPECT_EQ(page().selectionKey(), 203);
    EXPECT_EQ(textOf("FashionUI/titleText"), config::lang[FashionPageTexts::kNotActivated]);
    // The same image serves two states: this frame before activation, and illusion.png once the
    // appearance is worn. Checking its visibility alone would not tell them apart.
    EXPECT_EQ(frameOf("FashionUI/Image_17"), "notActive.png");
    EXPECT_FALSE(isShown("FashionUI/wearBtn"));
    EXPECT_FALSE(isShown("FashionUI/Image_1"));
    EXPECT_THAT(textOf("FashionUI/actPanel"), HasSubstr("(1/1)"));
    EXPECT_TRUE(find<engine::Button>("FashionUI/btnActive").isEnabled());
    EXPECT_EQ(textOf("FashionUI/nameText"), util::Tools::getVerticalName(row(kThird).samll_name));
    shot("not activated");

    tap("FashionUI/btnActive");
    EXPECT_EQ(sent<proto::P16402>().id, kThird);
    EXPECT_EQ(textOf("FashionUI/titleText"), config::lang[FashionPageTexts::kNotActivated]) << "not before the answer";

    // The answer carries an expiry of 0, so no remaining time may show below. It also opens a
    // window of its own, which is closed without wearing, so that the wear button still has
    // something to do.
    receive(proto::U16403{.id = kThird, .extra = extraOf(0)});
    settle();
    // The new appearance is shown off first.
    tap("FuncOpenUI/noDressButton");
    settle();
    EXPECT_THAT(notices, ElementsAre(config::lang[HuanXingTexts::kActivated]));
    // The name of an activated entry takes this colour in the tree.
    EXPECT_EQ(entry(3).text("nameText").getTextColor(), engine::Color::rgb(0x97ff69));
    EXPECT_EQ(textOf("FashionUI/titleText"), config::lang[FashionPageTexts::kActivated]);
    EXPECT_FALSE(isShown("FashionUI/actPanel"));
    EXPECT_TRUE(isShown("FashionUI/starPanel"));
    EXPECT_TRUE(isShown("FashionUI/wearBtn"));
    EXPECT_FALSE(isShown("FashionUI/Image_1")) << "it lasts";

    tap("FashionUI/wearBtn");
    EXPECT_EQ(sent<proto::P16404>().id, kThird);
    // Wearing is confirmed by group and id. Until this arrives, the page still offers the wear
    // button.
    receive(proto::U16405{.group = FASHION, .id = kThird});
    settle();
    EXPECT_FALSE(isShown("FashionUI/wearBtn"));
    EXPECT_TRUE(isShown("FashionUI/Image_17"));
    EXPECT_EQ(frameOf("FashionUI/Image_17"), "illusion.png");
    EXPECT_TRUE(entry(3).node("flag").isVisible());
    shot("worn");

    // The same entry again draws nothing: the figure is not made anew.
    const engine::Handle<engine::Node> figure(*find("FashionUI/Panel_1").getChildren().at(0));
    // The handle tests true while its node lives, so it tells a figure that was kept from one that
    // was rebuilt to look the same.
    tap(entry(3).node("panel"));
    settle();
    EXPECT_TRUE(figure);
    tap(entry(1).node("panel"));
    settle();
    EXPECT_FALSE(figure) << "another entry's figure replaces it";
}

TEST_F(FashionPage, TheActivationButtonFollowsTheBag) {
    const config::ItemAmount cost = costOf(2);
    // One piece short of the cost: the count is still shown, but the button stays disabled.
    hold({{cost.base_id, cost.num - 1}});
    open("Fashion", Value(2));
    EXPECT_FALSE(find<engine::Button>("FashionUI/btnActive").isEnabled());
    EXPECT_THAT(textOf("FashionUI/actPanel"), HasSubstr(fmt::format("({}/{})", cost.num - 1, cost.num)));

    // The page is not opened again; the bag message alone has to update the count and the button.
    hold({{cost.base_id, cost.num}});
    EXPECT_TRUE(find<engine::Button>("FashionUI/btnActive").isEnabled());
    EXPECT_THAT(textOf("FashionUI/actPanel"), HasSubstr(fmt::format("({}/{})", cost.num, cost.num)));
    tap("FashionUI/btnActive");
    EXPECT_EQ(sent<proto::P16402>().id, 2);
}

// Each star raises one slot, and after five the next round starts again at the first slot with the
// next frame. Seven stars are five of the first tier plus two raised to the second, so the slots
// read two, two, one, one, one. The column beside the model is empty at 0 stars and full at 5 and
// 7.
TEST_F(FashionPage, StarsFillFiveSlotsATierEveryFiveAndTheTopOrNoStepsReplaceThePanel) {
    struct Case {
        int star;
        std::vector<std::string> slots;
        int column;
    };
    const std::string none = "star0.png", one = "star1.png", two = "star2.png";
    for (const Case& one_case : {Case{0, {none, none, none, none, none}, 0}, Case{5, {one, one, one, one, one}, 5},
                                 Case{7, {two, two, one, one, one}, 5}}) {
        own({{.id = kStarred, .extra = extraOf(one_case.star)}});
        open("Fashion", Value(kStarred));
        EXPECT_TRUE(isShown("FashionUI/starPanel"));
        EXPECT_FALSE(isShown("FashionUI/stateImg"));
        EXPECT_EQ(stars(), std::pair(one_case.slots, one_case.column)) << one_case.star;
        // Closing the page makes the next case open with its own star count instead of keeping
        // what is already drawn.
        CommonCtrl::instance->cleanView();
        settle();
    }

    own({{.id = kStarred, .extra = extraOf(7)}, {.id = kStarless, .extra = extraOf(0)}});
    // Enough stones for the next step, so the star button can be tapped.
    hold({{kStarStone, 100}});
    open("Fashion", Value(kStarred));
    shot("seven stars");
    EXPECT_TRUE(find<engine::Button>("FashionUI/starBtn").isEnabled());
    tap("FashionUI/starBtn");
    EXPECT_EQ(sent<proto::P16407>().group, FASHION);
    EXPECT_EQ(sent<proto::P16407>().id, kStarred);

    // Another appearance's star leaves the page, which would otherwise show the nine stars that a later list gave.
    receive(proto::U16401{.list = {{.id = kStarred, .extra = extraOf(9)}}});
    receive(proto::U16408{.group = FASHION, .id = 2, .lev = 9});
    settle();
    EXPECT_EQ(stars().first, (std::vector{two, two, one, one, one}));
    // A star for the appearance on show does redraw: at eight, the third slot joins the second
    // tier.
    receive(proto::U16408{.group = FASHION, .id = kStarred, .lev = 8});
    settle();
    EXPECT_EQ(stars().first, (std::vector{two, two, two, one, one}));

    // At the top, and past the tables, the seal stands in the panel's place.
    receive(proto::U16408{.group = FASHION, .id = kStarred, .lev = config::OUTLOOK_MAX_STAR + 3});
    settle();
    EXPECT_FALSE(isShown("FashionUI/starPanel"));
    EXPECT_TRUE(isShown("FashionUI/stateImg"));
    EXPECT_EQ(frameOf("FashionUI/stateImg"), "maxStar.png");
    // The column beside the model stays at the top star, whereas the starless fashion below hides
    // it together with the panel.
    EXPECT_TRUE(isShown("FashionUI/starNodeSv"));

    // Key 303 leads to fashion 6, which has no star steps, so the seal's picture changes from the
    // top star to the one for stars that can't be raised.
    page().getBtnTree()->selectBtn(303);
    settle();
    EXPECT_EQ(page().selectedRow()->id, kStarless);
    EXPECT_EQ(frameOf("FashionUI/stateImg"), "unableStart.png");
    EXPECT_FALSE(isShown("FashionUI/starPanel"));
    EXPECT_FALSE(isShown("FashionUI/starNodeSv"));
}

TEST_F(FashionPage, TheDotsOfTheCollectionReachTheTreeAndTheButtonsOfWhatIsShown) {
    // The starless fashion is already owned, so the two pieces held below are spare. The third
    // fashion is not owned, and its full cost is in the bag.
    own({{.id = kStarless, .extra = extraOf(0)}});
    hold({{costOf(kStarless).base_id, 2}, {costOf(kThird).base_id, costOf(kThird).num}});
    open("Fashion");
    const auto dotted = [](engine::Node& node) { return util::Tools::hasRedPoint(node); };
    // Recounts the dots for this tab; the checks below read the tree and the buttons after it.
    HuanXingCtrl::instance->updatePop("Fashion");
    settle();
    // Spares mark the overview, where they are broken up; the third fashion can be activated.
    EXPECT_TRUE(dotted(page().getBtnTree()->getBigButton(1)));
    EXPECT_TRUE(dotted(page().getBtnTree()->getBigButton(2)));
    // Category 3 holds the starless fashion, but spare pieces of an owned appearance don't mark
    // its category.
    EXPECT_FALSE(dotted(page().getBtnTree()->getBigButton(3)));
    EXPECT_TRUE(dotted(find("FashionUI/pieceBtn")));

    // Leaving the overview for the third fashion moves the dot: the activation button gets one and
    // the decomposition button loses its own.
    page().getBtnTree()->selectBtn(203);
    settle();
    EXPECT_TRUE(entry(3).node("redPoint").isVisible());
    EXPECT_FALSE(entry(1).node("redPoint").isVisible());
    EXPECT_TRUE(dotted(find("FashionUI/btnActive")));
    EXPECT_FALSE(dotted(find("FashionUI/pieceBtn")));
    // The activation button is shared by the entries, so its dot has to go when the selection
    // moves to a fashion that can't be activated.
    tap(entry(1).node("panel"));
    settle();
    EXPECT_FALSE(dotted(find("FashionUI/btnActive")));
}

TEST_F(FashionPage, APlaceWithoutAnAppearanceOrACostShowsNothingOfAnother) {
    // The mount skins have no overview and no rows of category 1.
    config::edit(config::OutlookData).showTotal.erase(config::OUTLOOK::MOUNT);
    open("Mount");
    // The key still points at the overview's place although nothing fills it. That place has no
    // row, so selectedRow() is null, and whatever reads it has to cope with that.
    EXPECT_EQ(page("Mount").selectionKey(), 101);
    EXPECT_EQ(page("Mount").selectedRow(), nullptr);
    for (const char* hidden : {"actNode", "totalNode", "Image_11", "Image_17", "wearBtn", "Image_1", "starNodeSv"}) {
        EXPECT_FALSE(isShown(fmt::format("FashionUI/{}", hidden))) << hidden;
    }

    // One bought with an item, then one obtained elsewhere: no cost of the first stays behind.
    const int bought = 204;
    // This is an id, and its entry in the tree is key 301, the first of category 3. For the mount
    // before it, id and key happen to be the same number.
    const int obtained = 205;
    // Without this guard, a cost added to the table would make the checks below test something
    // else.
    ASSERT_TRUE(row(obtained).loss.empty());
    hold({{costOf(bought).base_id, costOf(bought).num}});
    page("Mount").getBtnTree()->selectBtn(204);
    settle();
    EXPECT_TRUE(find<engine::Button>("FashionUI/btnActive").isEnabled());
    // The item for the first mount is still in the bag. A cost left over from it would keep the
    // button enabled and its count on the panel.
    page("Mount").getBtnTree()->selectBtn(301);
    settle();
    EXPECT_EQ(page("Mount").selectedRow()->id, obtained);
    EXPECT_FALSE(find<engine::Button>("FashionUI/btnActive").isEnabled());
    EXPECT_THAT(textOf("FashionUI/actPanel"), testing::Not(HasSubstr("(1/1)")));
}

// Goes through the tabs one by one and opens the first row of category 2, as category 1 is the
// overview's place. Tabs that show a figure have the pedestal; head frames and bubbles do not.
TEST_F(FashionPage, EachGroupStandsItsFirstAppearanceInTheMiddle) {
    struct Case {
        std::string_view tab;
        int group;
        bool pedestal;
    };
    for (const Case& one : {Case{"Mount", config::OUTLOOK::MOUNT, true}, Case{"Weapon", config::OUTLOOK::WEAPON, true},
                            Case{"Wing", config::OUTLOOK::WING, true}, Case{"PetWing", config::OUTLOOK::PETWING, true},
                            Case{"Child", config::OUTLOOK::CHILD, true}, Case{"Toy", config::OUTLOOK::TOY, true},
                            Case{"Dragonsoul", config::OUTLOOK::DRAGONSOUL, true}}) {
        const int first = HuanXingCtrl::instance->getCfgList(one.group)->at(2).at(0)->id;
        open(one.tab, Value(first));
        EXPECT_EQ(page(one.tab).selectedRow()->id, first) << one.tab;
        const engine::Node& figure = *find("FashionUI/Panel_1").getChildren().at(0);
        // The figure is not visible right away, so the test runs on until it is before it looks
        // further or takes the picture.
        runUntil([&] { return figure.isVisible(); });
        EXPECT_EQ(isShown("FashionUI/Image_23"), one.pedestal) << one.tab;
        shot(one.tab);
        CommonCtrl::instance->cleanView();
        settle();
    }
    // Head frames and bubbles stand without the pedestal, as the chat shows them: each its own picture, the bubble
    // around its name and the frame around the role's head.
    for (const std::string_view tab : {"Headbg", "Bubble"}) {
        const int group = tab == "Headbg" ? config::OUTLOOK::HEADBG : config::OUTLOOK::BUBBLE;
        const auto& rows = HuanXingCtrl::instance->getCfgList(group)->at(2);
        // Holds the sheet path of each look. Two looks sharing one picture would collapse into a
        // single element and fail the size check after the loop.
        std::set<std::string> sheets;
        for (const config::OutlookRow* look : {rows.at(0), rows.at(1)}) {
            open(tab, Value(look->id));
            ASSERT_EQ(page(tab).selectedRow()->id, look->id) << tab;
            const engine::Node& stage = *find("FashionUI/Panel_1").getChildren().at(0);
            std::vector<const engine::ImageView*> pictures;
            // Collects the images among the stage's direct children, in their order. For a head
            // frame the first is the role's head and the last the frame around it; for a bubble
            // the last one carries the name as its child.
            for (const auto& child : stage.getChildren()) {
                if (const auto* picture = dynamic_cast<const engine::ImageView*>(child.get()))
                    pictures.push_back(picture);
            }
            ASSERT_FALSE(pictures.empty()) << tab;
            const std::string sheet = sys::PathDefine::getUiAnimPath(look->res_xx).value();
            // The sheet arrives after the page has opened, so the test waits for the expected
            // path. Reading the frame name earlier could meet a picture that has not been set yet.
            runUntil([&] { return pictures.back()->getPicture().getSheetPath() == sheet; });
            EXPECT_EQ(pictures.back()->getPicture().getFrameName(), "default") << tab;
            sheets.insert(sheet);
            if (tab == "Bubble") {
                // A reference cast again: a child that is not a text throws here rather than
                // passing unnoticed.
                const auto& line = dynamic_cast<const engine::Text&>(*pictures.back()->getChildren().at(0));
                EXPECT_EQ(line.getString(), look->samll_name);
            } else {
                const MainRoleVo& role = *MainRoleVo::instance;
                EXPECT_EQ(pictures.front()->getPicture().getFrameName(),
                          util::Tools::getHeadIcon(role.role_sex, role.icon).value());
            }
            EXPECT_FALSE(isShown("FashionUI/Image_23")) << tab;
            EXPECT_FALSE(isShown("FashionUI/Image_23_0")) << tab;
            shot(tab);
            CommonCtrl::instance->cleanView();
            settle();
        }
        EXPECT_EQ(sheets.size(), 2u) << tab << ": two looks, two pictures";
    }
}

TEST_F(FashionPage, TheOverviewShowsTheCollectionAndItsLevel) {
    // Two of the catalogue's six fashions are owned, hence "2 / 6" below, and the worn value of 0
    // leaves the middle to the first activated one.
    own({{.id = kStarred, .extra = extraOf(2)}, {.id = kStarless, .extra = extraOf(0)}},
        {{.type = FASHION, .value = 0}});
    open("Fashion");
    EXPECT_EQ(page().selectionKey(), 101);
    EXPECT_TRUE(page().isOverview());
    // Opening the overview sends two requests for the group. The level and the attributes come in
    // further down as separate messages, and each updates its own part of the page.
    EXPECT_EQ(sent<proto::P16410>().group, FASHION);
    EXPECT_EQ(sent<proto::P16411>().group, FASHION);
    EXPECT_TRUE(isShown("FashionUI/totalNode"));
    EXPECT_FALSE(isShown("FashionUI/actNode"));
    EXPECT_FALSE(isShown("FashionUI/Image_11"));
    EXPECT_EQ(textOf("FashionUI/collectText"), "2 / 6");
    // With nothing worn, the first activated appearance stands in the middle.
    EXPECT_EQ(page().selectedRow()->id, kStarred);

    const auto& levels = config::OutlookData.starLev.at(FASHION);
    // Levels are used as indexes into the table, so the entry at index 2 has to describe level 2,
    // and index 3 the level after it.
    const auto& level = levels.at(2);
    // Half of the cost should fill half of the bar. The division is in whole numbers, so the check
    // for exactly 50 holds for an even cost; an odd one would land slightly below.
    receive(proto::U16409{.group = FASHION, .lev = 2, .exp = static_cast<uint32_t>(level.cost.at(0).num / 2)});
    settle();
    EXPECT_FLOAT_EQ(find<engine::LoadingBar>("FashionUI/bar").getPercent(), 50);
    EXPECT_EQ(textOf("FashionUI/pieceExpText"),
              config::lang.format(FashionPageTexts::kLevelExp, 2, level.cost.at(0).num / 2, level.cost.at(0).num));
    // The table keeps the bonus in tenths: an attr of 25 is shown as 2.5.
    EXPECT_EQ(textOf("FashionUI/pieceCostText"),
              config::lang.format(FashionPageTexts::kLevelBonus, fmt::format("{}", level.attr / 10.0)));
    EXPECT_EQ(textOf("FashionUI/pieceNextText"),
              config::lang.format(FashionPageTexts::kNextLevelBonus, fmt::format("{}", levels.at(3).attr / 10.0)));

    // Another group's level changes nothing here.
    receive(proto::U16409{.group = TITLE, .lev = 3, .exp = 0});
    settle();
    EXPECT_FLOAT_EQ(find<engine::LoadingBar>("FashionUI/bar").getPercent(), 50);

    // The top level has no cost to fill and no level after it: a full bar and 0 to go.
    const int top = levels.back().lev;
    receive(proto::U16409{.group = FASHION, .lev = static_cast<uint32_t>(top), .exp = 40});
    settle();
    EXPECT_FLOAT_EQ(find<engine::LoadingBar>("FashionUI/bar").getPercent(), 100);
    EXPECT_EQ(textOf("FashionUI/pieceExpText"), config::lang.format(FashionPageTexts::kLevelExp, top, 40, 0));
    EXPECT_EQ(textOf("FashionUI/pieceNextText"), "");

    // The attributes of the collection arrive on their own and must appear without a new level
    // message.
    receive(proto::U16412{.group = FASHION, .attr = {{.type = 4, .value = 900}}});
    settle();
    EXPECT_THAT(textOf("FashionUI/layoutAttr"), HasSubstr("900"));
    shot("overview");
}

TEST_F(FashionPage, SpareItemsAreBrokenUpExactlyAsChosen) {
    own({{.id = kStarless, .extra = extraOf(0)}});
    const int spare = costOf(kStarless).base_id;
    // What one piece yields when broken up. The item needs a smelt entry, as the arrow reads it
    // unchecked.
    const int64_t perUnit = config::ItemData.DATA1.at(spare).smelt->points;
    // The spare item lies in two stacks of 3 and 2, with a piece of the third fashion between
    // them. That fashion is not owned, so its piece is still needed and must not be listed.
    hold({{spare, 3}, {costOf(kThird).base_id, 1}, {spare, 2}});
    open("Fashion");
    tap("FashionUI/pieceBtn");
    EXPECT_TRUE(isShown("FashionUI/pieceNode"));
    // Only the starless fashion's pieces are spare, every copy chosen at first.
    ASSERT_EQ(page().stuff().items().size(), 2U);
    EXPECT_FALSE(isShown("FashionUI/noEqmImg"));
    // All copies are chosen at first: 3 + 2 pieces, each worth perUnit.
    EXPECT_EQ(textOf("FashionUI/pieceNumText"), std::to_string(5 * perUnit));
    EXPECT_TRUE(find<engine::Button>("FashionUI/onKeyPiece").isEnabled());
    shot("decomposition");

    // Cells count from 1 while items() counts from 0, so cell(1) belongs to items()[0].
    const auto cell = [](int position) -> engine::Node& { return page().stuff().cell(position)->root(); };
    // A tap on a chosen cell takes its stack out of the choice, so only the second stack counts
    // from here on.
    tap(cell(1));
    // The id is read before sending, because the panel closes then. It is compared with the
    // request below.
    const uint32_t kept = page().stuff().items()[1].id;
    EXPECT_EQ(textOf("FashionUI/pieceNumText"), std::to_string(page().stuff().items()[1].quantity * perUnit));
    tap(cell(2));
    EXPECT_EQ(textOf("FashionUI/pieceNumText"), "0");
    EXPECT_FALSE(find<engine::Button>("FashionUI/onKeyPiece").isEnabled());
    // Chosen again, so the request has to carry this stack and leave the first one out.
    tap(cell(2));
    tap("FashionUI/onKeyPiece");
    const auto items = sent<proto::P16108>().items;
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].id, kept);
    // The panel closes with the request; no answer from the server has been received here.
    EXPECT_FALSE(isShown("FashionUI/pieceNode"));

    // Nothing spare: the empty picture, a disabled button and nothing to gain.
    hold({{costOf(kThird).base_id, 1}});
    // This bag replaces the old one, so both spare stacks are gone and what remains is a piece
    // that is still needed.
    tap("FashionUI/pieceBtn");
    EXPECT_TRUE(isShown("FashionUI/noEqmImg"));
    EXPECT_EQ(textOf("FashionUI/pieceNumText"), "0");
    EXPECT_FALSE(find<engine::Button>("FashionUI/onKeyPiece").isEnabled());
    tap("FashionUI/closePieceBtn");
    EXPECT_FALSE(isShown("FashionUI/pieceNode"));
}

TEST_F(FashionPage, AnExpiryIsShownAsTheServerGaveIt) {
    // The cases lie an hour either side of the server's clock, and an expiry of 0 stands for none.
    // Fashions show a passed end time, whereas titles hide it, as the last test checks.
    const int64_t now = sys::Time::instance->getServerTime();
    struct Case {
        int32_t expiry;
        bool shown;
    };
    // A time that has passed still shows: the server takes the appearance away.
    for (const Case& one :
         {Case{0, false}, Case{static_cast<int32_t>(now + 3600), true}, Case{static_cast<int32_t>(now - 3600), true}}) {
        own({{.id = kStarred, .extra = extraOf(0, one.expiry)}});
        open("Fashion", Value(kStarred));
        EXPECT_EQ(isShown("FashionUI/Image_1"), one.shown) << one.expiry;
        if (one.shown) {
            EXPECT_EQ(textOf("FashionUI/textRemain"), util::Tools::formatExpiry(one.expiry));
        }
        CommonCtrl::instance->cleanView();
        settle();
    }
}

TEST_F(FashionPage, TheWornTitleStandsOnThePedestalWhereAFigureWould) {
    // Takes the first title row that is marked to be shown, so the test does not hang on a fixed
    // id. The assertion below has to come before the iterator is used.
    const auto title = std::ranges::find_if(config::OutlookData.DATA1, [](const auto& entry) {
        return entry.second.group == TITLE && entry.second.show == 1;
    });
    ASSERT_NE(title, config::OutlookData.DATA1.end());
    const auto id = static_cast<int16_t>(title->first);
    // The title is owned and also worn. The overview prefers what is worn, which is what this test
    // looks at.
    own({{.id = id, .extra = extraOf(0)}}, {{.type = TITLE, .value = id}});
    open("Title");
    ASSERT_TRUE(page("Title").isOverview());
    EXPECT_EQ(page("Title").selectedRow()->id, title->first);
    // A title has no figure to wait for, so the test waits until something is drawn in the panel.
    // The optional read next is filled for that reason.
    runUntil([&] { return support::inkOf(find("FashionUI/Panel_1")).has_value(); });
    const engine::Rect drawn = *support::inkOf(find("FashionUI/Panel_1"));
    // This is the left half of the pedestal, so its right edge is the middle of the whole.
    const engine::Rect pedestal = support::screenRectOf(find("FashionUI/Image_23"));
    // Centred where the pedestal's two halves meet, and just over it.
    EXPECT_NEAR(drawn.center().x, pedestal.maxX(), 4);
    // Y grows upwards: the title's lower edge has to lie above the middle of the pedestal, and at
    // most 60 over its top.
    EXPECT_GT(drawn.minY(), pedestal.center().y);
    EXPECT_LT(drawn.minY(), pedestal.maxY() + 60);
    shot("title overview");
}

TEST_F(FashionPage, ATitleIsActivatedByUsingOneOfItsItemsAndWornThroughTheTitles) {
    const auto title = std::ranges::find_if(config::OutlookData.DATA1, [](const auto& entry) {
        return entry.second.group == TITLE && entry.second.show == 1;
    });
    ASSERT_NE(title, config::OutlookData.DATA1.end());
    const int id = title->first;
    // A title whose cost asks for three of its items.
    const config::ItemAmount cost{.base_id = kTitleItem, .bind = 1, .num = 3};
    // Asking for three tells the two amounts apart: the button needs all three in the bag, while
    // the request must use one. The edit has to precede opening the page.
    config::edit(config::OutlookData).DATA1[id].loss = {cost};
    hold({{cost.base_id, 3}});
    open("Title", Value(id));
    EXPECT_TRUE(find<engine::Button>("FashionUI/btnActive").isEnabled());
    tap("FashionUI/btnActive");
    // Titles are activated by using the item, so quantity is 1 although the cost is 3, and the
    // activation request of the other groups must not be sent.
    EXPECT_EQ(sent<proto::P16011>().quantity, 1);
    EXPECT_FALSE(hasSent<proto::P16402>());
    EXPECT_TRUE(isShown("FashionUI/Image_23")) << "titles keep the pedestal";

    // An owned title shows its end only while that lies ahead, and is worn through the titles.
    const int32_t now = static_cast<int32_t>(sys::Time::instance->getServerTime());
    // The same title is reported twice, first with an end a minute ago and then with one an hour
    // ahead. It counts as activated both times, but the remaining time appears for the second.
    for (const auto& [ts, shown] : {std::pair{now - 60, false}, std::pair{now + 3600, true}}) {
        receive(proto::U16306{.id = proto::fit(id), .type = 2, .ts = ts});
        settle();
        tap("FuncOpenUI/noUseButton");  // the new title is shown off first
        settle();
        EXPECT_EQ(textOf("FashionUI/titleText"), config::lang[FashionPageTexts::kActivated]);
        EXPECT_EQ(isShown("FashionUI/Image_1"), shown) << ts;
    }
    // Wearing goes through the titles' own request. The check after it makes sure that the request
    // used by fashions was not sent as well.
    tap("FashionUI/wearBtn");
    EXPECT_EQ(sent<proto::P16302>().id, id);
    EXPECT_FALSE(hasSent<proto::P16404>());
}

}  // namespace
}  // namespace game
