/*
 * Plays the exchange window through its widgets: a test sets the role's points, opens the window
 * for an item group, reads the grid by position and taps buttons. Drawings are paid from
 * `forge_map` and bought under type 101, clothes from `forge_clothes` under type 102, and a
 * purchase is seen as the P12103 that was sent. The two kinds differ in when their rows notice a
 * change of points, so the order of setting points, opening and touching the bag matters in each
 * test.
 */
#include "data/cfg/ShopData.h"
#include "data/proto/proto_121.h"
#include "engine/base/Error.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/BaseView.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipExchangeView.h"
#include "game/equip/ForgeTabs.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

constexpr int kCapDrawing = 3030103;   // 100 drawing points, tab 1
constexpr int kRobeDrawing = 3030104;  // 120
constexpr int kCloudShoes = 1002006;   // stage 2, which the shoes drawing raises them to

class ExchangeShop : public ForgeTabs {
protected:
    void open(int itemGroup) {
        EquipCtrl::instance->showExchangeView(itemGroup);
        settle();
    }

    /// The grid's goods in reading order, by their names.
    std::vector<engine::Node*> goods() {
        // Hidden cells stay among the container's children, so they are skipped here; otherwise
        // the counts and places would include goods the player cannot see.
        std::vector<engine::Node*> shown;
        for (const auto& cell : find<engine::ScrollView>("SmeltExchangeUI/scrollview").getContainer().getChildren()) {
            if (cell->isVisible()) shown.push_back(cell.get());
        }
        // The y axis points up, so the larger y is the upper row; within a row the smaller x comes
        // first. Cells at (0, 200), (150, 200) and (0, 100) keep that order.
        std::ranges::sort(shown, [](const engine::Node* a, const engine::Node* b) {
            const engine::Vec2 pa = a->getPosition(), pb = b->getPosition();
            return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
        });
        return shown;
    }
    // The list is gathered anew at each call, so a place refers to the grid as it is now, for
    // instance after a change of tab. A place past the end throws.
    engine::Node& good(int place) { return *goods().at(static_cast<size_t>(place)); }
    engine::Button& buttonOf(int place) {
        return engine::checkedCast<engine::Button>(*good(place).findChild("btnExchange"));
    }
    bool isHad(int place) { return good(place).findChild("hasGotIcon")->isVisible(); }
    std::string nameOf(int place) {
        return engine::checkedCast<engine::Text>(*good(place).findChild("name")).getString();
    }
    int tabCount() { return find<engine::ListView>("TablistView_0").getItemCount(); }
};

TEST_F(ExchangeShop, DrawingPointsBuyOneDrawingATimeAndADrawingThePieceHasReachedShowsAsHad) {
    setAttrs({{"forge_map", 100}});
    wear({{.pos = 6, .base_id = kCloudShoes}});
    open(config::ITEMTYPE_DRAWING);
    // The prices below are judged against exactly 100 points, so the test stops here if the role
    // does not have them.
    ASSERT_EQ(MainRoleVo::instance->getNumber("forge_map"), 100) << exchangePointsLabel(101);

    EXPECT_EQ(frameOf("Image_3"), "title2.png");
    EXPECT_EQ(frameOf("pointsBg/Image_28"), "ronglianIcon1.png");
    EXPECT_EQ(textOf("pointsBg/number_1"), "100");
    EXPECT_EQ(tabCount(), 2);
    EXPECT_EQ(textOf("TablistView_0/0"), "防具图纸");
    ASSERT_EQ(goods().size(), 5u);
    EXPECT_EQ(nameOf(0), "玄霜冠图纸");

    // Exactly the price is enough; short of it the button is disabled.
    EXPECT_TRUE(buttonOf(0).isEnabled());
    // The robe drawing costs 120 against the 100 points held.
    EXPECT_FALSE(buttonOf(1).isEnabled());
    tap(buttonOf(0));
    EXPECT_EQ(sent<proto::P12103>().type, 101);
    EXPECT_EQ(sent<proto::P12103>().base_id, static_cast<uint32_t>(kCapDrawing));
    EXPECT_EQ(sent<proto::P12103>().num, 1);
    // Without this the cap's request would still be on record, and the check that the robe sent
    // nothing would fail.
    peer().clearSent();
    EXPECT_THROW(tap(buttonOf(1)), engine::Error);
    EXPECT_FALSE(hasSent<proto::P12103>());

    // The shoes worn are of the drawing's stage: no button, whatever the points; a held drawing shows so too.
    EXPECT_EQ(nameOf(4), "流云履图纸");
    EXPECT_TRUE(isHad(4));
    EXPECT_FALSE(good(4).findChild("btnExchange")->isVisible());
    EXPECT_FALSE(isHad(1));
    // The robe drawing is put in the bag directly, since 100 points could not buy it; holding one
    // is enough for the mark.
    addToBag(300, kRobeDrawing, 1);
    settle();
    EXPECT_TRUE(isHad(1));

    // The second tab; choosing it again changes nothing.
    tap("TablistView_0/1");
    EXPECT_EQ(nameOf(0), "玄霜剑图纸");
    // The count would betray a grid that was filled a second time on top of the first.
    tap("TablistView_0/1");
    EXPECT_EQ(goods().size(), 5u);
}

TEST_F(ExchangeShop, DrawingRowsReadThePointsAgainOnlyWhenTheBagGainsWhileTheWindowFollowsAtOnce) {
    setAttrs({{"forge_map", 90}});
    open(config::ITEMTYPE_DRAWING);
    EXPECT_FALSE(buttonOf(0).isEnabled());

    setAttrs({{"forge_map", 100}});
    EXPECT_EQ(textOf("pointsBg/number_1"), "100");
    // The label already reads 100, the price of the first drawing, while its row still goes by the
    // 90 it was drawn with.
    EXPECT_FALSE(buttonOf(0).isEnabled());
    // Refining stones are no part of the price: the gain itself makes the rows read the points
    // again.
    addToBag(300, kRefiningStone, 1);
    settle();
    EXPECT_TRUE(buttonOf(0).isEnabled());
}

TEST_F(ExchangeShop, AnyOtherGroupOpensTheClothesKindWithItsOwnTabsAndRowsAboveTheLevelStayOut) {
    // Opening the drawings first shows that the title, icon and points below are those of the
    // second opening and not left from the first.
    open(config::ITEMTYPE_DRAWING);
    tap("SmeltExchangeUI/btnClose");
    // The rows must be changed before the window opens for the clothes, as the tabs checked below
    // are those built at that opening.
    auto& rows = config::edit(config::ShopData).special[102];
    for (auto& row : rows) {
        if (row.index == 1) row.limit_lev = 999;  // the whole first tab is out of reach
    }
    setAttrs({{"forge_clothes", 30}});
    open(config::ITEMTYPE_EXTERIOR);

    EXPECT_EQ(frameOf("Image_3"), "title1.png");
    EXPECT_EQ(frameOf("pointsBg/Image_28"), "ronglianIcon2.png");
    EXPECT_EQ(textOf("pointsBg/number_1"), "30");
    // Without a first tab the column ends at once, and the grid shows nothing.
    EXPECT_EQ(tabCount(), 0);
    EXPECT_TRUE(goods().empty());
    // A jump closes it with the other windows.
    sys::fire(View::CLOSE_VIEW);
    settle();
    EXPECT_FALSE(isOpen("SmeltExchangeUI"));
}

TEST_F(ExchangeShop, ClothesRowsFollowTheClothesPointsAndBuyTheirGoods) {
    setAttrs({{"forge_clothes", 20}});
    open(config::ITEMTYPE_EXTERIOR);
    tap("TablistView_0/1");
    EXPECT_EQ(nameOf(0), "云纹气泡碎片");
    EXPECT_TRUE(buttonOf(0).isEnabled());
    EXPECT_FALSE(buttonOf(4).isEnabled());  // 30 points
    setAttrs({{"forge_clothes", 30}});
    // Unlike the drawings, these rows follow the points at once: no item was gained and nothing
    // was settled between the change and this check.
    EXPECT_TRUE(buttonOf(4).isEnabled());
    tap(buttonOf(4));
    EXPECT_EQ(sent<proto::P12103>().type, 102);
    EXPECT_EQ(sent<proto::P12103>().base_id, 4060205u);
}

}  // namespace
}  // namespace game
