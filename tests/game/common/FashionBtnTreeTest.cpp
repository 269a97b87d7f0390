/*
 * Checks the two-level button tree of categories and children. The addTree helper builds a tree
 * inside a scrolling list and opens it, and the tree's callback adds each announced choice to
 * heard as category * 100 + child, the same form that the open index takes. Leaf records what the
 * tree calls on a child, so selection, dots and reuse can be read back. Two tests put the game's
 * own FashionBtnTreeItem in its place, and the last checks star frames without a tree.
 */
#include "data/proto/proto_163.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/common/FashionBtnTree.h"
#include "game/common/GameItem.h"
#include "game/huanxing/FashionBtnTreeItem.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/tools/StarRow.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A child that says what the tree made of it.
class Leaf final : public FashionTreeEntry {
public:
    void init() override {
        _uiPath = "src/data/ui/huanxing/FashionBtnTreeItem";
        // Passes the tap on to the tree through clicked(); the tests that tap a child's "panel"
        // rely on this to have the choice announced.
        on("detailBtnClick", [this] { clicked(); });
    }
    // The tree may call this again on a Leaf that served another category. It replaces only the
    // value and the name; pressed and dotted hold until the tree sets them anew.
    void updateData(int value) override {
        this->value = value;
        setText("nameText", std::to_string(value));
    }
    void setStateChangedToPressed() override { pressed = true; }
    void setStateChangedToNormal() override { pressed = false; }
    void setRedPoint(bool shown) override { dotted = shown; }

    int value = 0;
    bool pressed = false;
    bool dotted = false;
};

class TreeMenu : public support::InGame {
protected:
    // The same numbers lay out the tree in addTree and give the expected positions in the tests,
    // so the two cannot drift apart.
    static constexpr float kBigHeight = 51, kBigGap = 13, kChildHeight = 90, kChildGap = 5;

    /// A tree as the collection's pages make one, with the rows of `maker`.
    FashionBtnTree& addTree(std::vector<FashionBtnTree::Entry> entries, std::optional<int> openIndex = {},
                            FashionBtnTree::EntryMaker maker = FashionBtnTree::entriesOf<Leaf>()) {
        auto& list = sys::LayerManager::instance->getUILayer().add<engine::ListView>();
        list.setContentSize({190, 640});
        list.setPosition(100, 40);
        FashionBtnTree::Param param{
            .callback = [this](int category, int child) { heard.push_back(category * 100 + child); },
            .triangle = true,
            .bigBtnParam = {.tab_n = "three_tab_n.png",
                            .tab_s = "three_tab_s.png",
                            .size = {184, kBigHeight},
                            .space_y = kBigGap,
                            .tabN_capInset = engine::Rect{{67, 25}, {4, 4}}},
            .smallBtnParam = {.size = {170, kChildHeight}, .space_y = kChildGap, .offSet_X = 4},
        };
        // Follows the latest tree only: after a second addTree it points to the second list.
        host = list;
        auto& tree = list.getContainer().add<FashionBtnTree>(param, std::move(entries), openIndex, std::move(maker));
        // By the time addTree returns, the first choice has already been announced, so heard is
        // not empty even before a test taps.
        tree.open();
        return tree;
    }

    // Positions count from 1 as in the callback, while the list counts from 0. A position past the
    // end throws, and so does a tree made with entries other than Leaf.
    static Leaf& child(const FashionBtnTree& tree, int position) {
        return dynamic_cast<Leaf&>(*tree.getDetailBtnList().at(static_cast<size_t>(position - 1)));
    }

    // A position of 0 marks the category alone, so {3, 0} flags category 3 and none of its
    // children, while {2, 3} flags the third child of category 2.
    static TreeDots dots(std::initializer_list<std::pair<int, int>> marks) {
        TreeDots made;
        for (const auto& [category, position] : marks) {
            position == 0 ? made.mark(category) : made.mark(category, position);
        }
        return made;
    }

    // 203 stands for child 3 of category 2. A category without children is announced with child 1,
    // as in 101.
    std::vector<int> heard;
    engine::Handle<engine::ListView> host;
};

TEST_F(TreeMenu, AnOverviewWithoutChildrenIsSelectedFirstAndAnOpenIndexIsKept) {
    const std::vector<FashionBtnTree::Entry> entries{{"总览", {}}, {"常规", {11, 12, 13}}};
    FashionBtnTree& tree = addTree(entries);
    EXPECT_THAT(heard, ElementsAre(101));
    EXPECT_EQ(tree.getBigButton(1).findChild("arrow"), nullptr);
    EXPECT_NE(tree.getBigButton(2).findChild("arrow"), nullptr);
    // The selected category has no children, so there is a selection but no child entry to return.
    EXPECT_EQ(tree.getSelectItem(), nullptr);

    FashionBtnTree& opened = addTree(entries, 203);
    // The first tree's 101 is still in heard, so only the last entry belongs to this tree.
    EXPECT_EQ(heard.back(), 203);
    EXPECT_EQ(opened.getSelectItem(), &child(opened, 3));
    EXPECT_TRUE(child(opened, 3).pressed);
    EXPECT_EQ(child(opened, 3).value, 13);
}

TEST_F(TreeMenu, TheOpenCategoryClosesStillPressedAndReopensAtItsFirstRedChild) {
    FashionBtnTree& tree = addTree({{"总览", {}}, {"常规", {11, 12, 13}}, {"活动", {21, 22}}}, 201);
    tree.setPop(dots({{1, 0}, {2, 3}, {3, 0}}));
    EXPECT_TRUE(util::Tools::hasRedPoint(tree.getBigButton(1)));
    EXPECT_TRUE(child(tree, 3).dotted);
    EXPECT_FALSE(child(tree, 1).dotted);

    // The first tap on the open category only folds it: the children hide, the button stays
    // latched, the selection stays 201 and nothing is announced.
    tap(tree.getBigButton(2));
    EXPECT_TRUE(tree.getBigButton(2).isLatched());
    EXPECT_FALSE(child(tree, 1).root().isVisible());
    EXPECT_EQ(tree.getSelectKey(), 201);
    // Reopening goes to the flagged child 3 and not back to the earlier selection of 201, so 203
    // is announced.
    tap(tree.getBigButton(2));
    // A category marked with no child flagged opens at its first child.
    tap(tree.getBigButton(3));
    EXPECT_FALSE(tree.getBigButton(2).isLatched());
    EXPECT_THAT(heard, ElementsAre(201, 203, 301));
    EXPECT_EQ(tree.getDetailBtnList().size(), 2u);
    EXPECT_FALSE(child(tree, 1).dotted);

    tap(child(tree, 2).node("panel"));
    // Tapping the child already selected announces it again, which is why 302 appears twice.
    tap(child(tree, 2).node("panel"));
    EXPECT_THAT(heard, ElementsAre(201, 203, 301, 302, 302));
    EXPECT_FALSE(child(tree, 1).pressed);
    EXPECT_TRUE(child(tree, 2).pressed);
}

TEST_F(TreeMenu, AnOpenCategoryPushesTheRestDownAndReusesTheChildren) {
    FashionBtnTree& tree = addTree({{"一", {1, 2}}, {"二", {3, 4, 5, 6}}, {"三", {}}, {"四", {}}, {"五", {}}});
    const float closed = 5 * (kBigHeight + kBigGap);
    const float step = kChildHeight + kChildGap;
    // No index was given, so the first category opens with its two children: 5 * 64 + 2 * 95 =
    // 510.
    EXPECT_EQ(tree.getContentSize().height, closed + 2 * step);
    const FashionTreeEntry* first = tree.getDetailBtnList()[0].get();

    // Category 2 has four children, so the height grows to 320 + 4 * 95 = 700. The first entry is
    // compared by address to prove that it was reused and not made again.
    tree.selectBtn(202);
    EXPECT_EQ(tree.getDetailBtnList()[0].get(), first);
    EXPECT_EQ(child(tree, 4).value, 6);
    EXPECT_EQ(host->getInnerContainerSize().height, closed + 4 * step);
    const float bigY = [&](int category) { return tree.getBigButton(category).getPosition().y; }(2);
    // Heights count up from the bottom: the second button stands at 700 - 2 * 64 = 572, the third
    // below the four children at 572 - 64 - 380 = 128, and child 2 at 572 - 190 = 382.
    EXPECT_EQ(bigY, closed + 4 * step - 2 * (kBigHeight + kBigGap));
    EXPECT_EQ(tree.getBigButton(3).getPosition().y, bigY - (kBigHeight + kBigGap) - 4 * step);
    EXPECT_EQ(child(tree, 2).root().getPosition(), (engine::Vec2{4, bigY - 2 * step}));

    tree.selectBtn(301);
    EXPECT_TRUE(tree.getDetailBtnList().empty());
    EXPECT_EQ(heard.back(), 301);
}

TEST_F(TreeMenu, AnAppearanceShowsItsCostNameStarsAndWornMark) {
    constexpr int kStarred = 21001, kPlain = 21002;
    // Both messages come before the tree is built: the first lists the appearances and their
    // stars, the second names the one being worn.
    receive(proto::U16301{.list = {{.id = kStarred, .type = 1, .star = 7}, {.id = kPlain, .type = 1}}});
    receive(proto::U16303{.id = kStarred, .res = 1});
    const auto* tree = HuanXingCtrl::instance->getTreeList(config::OUTLOOK::TITLE);
    ASSERT_NE(tree, nullptr);
    std::vector<FashionBtnTree::Entry> entries;
    for (const OutlookTreeEntry& entry : *tree) entries.push_back({entry.titleName, entry.treeList});
    FashionBtnTree& shown = addTree(entries, 201, FashionBtnTree::entriesOf<FashionBtnTreeItem>());
    settle();

    auto& starred = dynamic_cast<FashionBtnTreeItem&>(*shown.getDetailBtnList().at(0));
    // The checks that follow depend on this order of children, so the test stops here if another
    // appearance comes first.
    ASSERT_EQ(starred.getId(), kStarred);
    EXPECT_EQ(starred.text("nameText").getString(), "初出茅庐");
    EXPECT_EQ(starred.nested<GameItem>("itemIcon").getData()->base_id, 6020101);
    EXPECT_TRUE(starred.node("flag").isVisible());
    EXPECT_TRUE(starred.node("bg2").isVisible());
    // Seven stars still fill just these slots; the higher tier shows in the frames and not in more
    // nodes.
    for (int slot = 1; slot <= kStarSlots; ++slot) {
        EXPECT_TRUE(starred.node(fmt::format("star{}", slot)).isVisible());
    }
    auto& plain = dynamic_cast<FashionBtnTreeItem&>(*shown.getDetailBtnList().at(1));
    EXPECT_FALSE(plain.node("flag").isVisible());
    EXPECT_FALSE(plain.node("star1").isVisible()) << "no star yet";
    plain.setActive(false);
    shot("titles");

    // The message alone must move the worn mark from one entry to the other, as the test neither
    // rebuilds the tree nor updates the entries.
    receive(proto::U16303{.id = kPlain, .res = 1});
    EXPECT_FALSE(starred.node("flag").isVisible());
    EXPECT_TRUE(plain.node("flag").isVisible());
}

TEST_F(TreeMenu, AnEntryReusedForAnAppearanceWithoutACostOrRowKeepsNothingOfTheLast) {
    constexpr int kBought = 201, kElsewhere = 205, kUnknown = 299;
    const config::OutlookRow* elsewhere = HuanXingCtrl::getCfgById(kElsewhere);
    ASSERT_NE(elsewhere, nullptr);
    // Depends on the game's tables: if this skin gains a cost there, the test stops here instead
    // of failing on the icon below.
    ASSERT_TRUE(elsewhere->loss.empty()) << "the fixture needs a mount skin obtained elsewhere";
    FashionBtnTree& shown =
        addTree({{"坐骑", {kBought, kElsewhere}}}, 101, FashionBtnTree::entriesOf<FashionBtnTreeItem>());
    settle();

    auto& entry = dynamic_cast<FashionBtnTreeItem&>(*shown.getDetailBtnList().at(0));
    ASSERT_TRUE(entry.node("itemIcon").isVisible());
    // Gives the living entry a new id directly, as the tree does when it reuses a child, so the
    // icon of the first skin has to be taken away.
    entry.updateData(kElsewhere);
    EXPECT_EQ(entry.text("nameText").getString(), elsewhere->samll_name);
    EXPECT_FALSE(entry.node("itemIcon").isVisible()) << "no cost to show";

    // An id without a row clears the name and hides the stars and the mark, so nothing of the skin
    // before it remains.
    entry.updateData(kUnknown);
    EXPECT_EQ(entry.text("nameText").getString(), "");
    EXPECT_FALSE(entry.node("starNode").isVisible());
    EXPECT_FALSE(entry.node("flag").isVisible());
}

// A slot's frame number is how many of the stars slot, slot + 5, slot + 10 and so on have been
// reached. With 7 stars, slot 2 has 2 and 7 and shows star2, while slot 3 has only 3 and shows
// star1. A negative count looks like none.
TEST(StarRow, EveryFiveStarsAreATierOverTheSameFiveSlots) {
    const struct {
        int stars;
        std::array<const char*, 5> slots;
    } cases[] = {
        {0, {"star0.png", "star0.png", "star0.png", "star0.png", "star0.png"}},
        {3, {"star1.png", "star1.png", "star1.png", "star0.png", "star0.png"}},
        {5, {"star1.png", "star1.png", "star1.png", "star1.png", "star1.png"}},
        {7, {"star2.png", "star2.png", "star1.png", "star1.png", "star1.png"}},
        {20, {"star4.png", "star4.png", "star4.png", "star4.png", "star4.png"}},
        {-2, {"star0.png", "star0.png", "star0.png", "star0.png", "star0.png"}},
    };
    for (const auto& [stars, slots] : cases) {
        for (int slot = 1; slot <= kStarSlots; ++slot) {
            EXPECT_EQ(starFrame(slot, stars), slots[slot - 1]) << stars << " stars, slot " << slot;
        }
    }
}

}  // namespace
}  // namespace game
