/*
 * Drives the face picker with simulated touches and checks its pages, picks, group tabs and
 * closing. The fixture writes extra faces into the table before it opens the picker, so the page
 * counts follow from those rows. Picks come back through the callback into one list that grows
 * over a test, so later expectations include earlier picks.
 */
#include "data/cfg/ChatData.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/PageView.h"
#include "game/chat/ChatCtrl.h"
#include "game/chat/ChatFaceIconView.h"
#include "support/Finger.h"
#include "support/InGame.h"

namespace game {
namespace {

class FacePicker : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Sixteen faces of the first group, one of the second.
        auto& faces = config::edit(config::ChatData).DATA1;
        // Eight rows are written: 10 to 16 join group 1 and 17 alone makes group 2. The other nine
        // faces of group 1 must already be in the table.
        for (int id = 10; id <= 17; ++id) {
            faces[id] = {.id = id, .group = id == 17 ? 2 : 1, .sframe = 101, .eframe = 111, .delay = 100, .scale = 150};
        }
        picker().open({.callback = [this](int id) { picked.push_back(id); }});
        settle();
    }
    static ChatFaceIconView& picker() { return ChatCtrl::instance->view<ChatFaceIconView>(); }
    // Both indexes start at 0, while getCurPage counts from 1.
    engine::Node& face(int page, int index) {
        engine::Node* pageNode = find<engine::PageView>("PageView_2").getItem(page);
        return *pageNode->getChildren().at(index);
    }
    engine::Vec2 middleOf(const engine::Node& node) { return node.getNodeToScreen() * node.getContentSize().center(); }

    std::vector<int> picked;
};

TEST_F(FacePicker, SixteenFacesMakeTwoPagesAndTheSixteenthOpensTheSecond) {
    EXPECT_EQ(picker().getPageCount(), 2);
    EXPECT_EQ(find<engine::PageView>("PageView_2").getItem(1)->getChildrenCount(), 1u);
    const engine::Vec2 first = face(0, 0).getPosition();
    const engine::Vec2 sixteenth = face(1, 0).getPosition();
    EXPECT_EQ(first, sixteenth) << "the second page begins in the top-left cell";
    // The first and third of three dots stand 60 apart, centred on 245.
    EXPECT_FLOAT_EQ(facePageDotX(1, 3), 215);
    EXPECT_FLOAT_EQ(facePageDotX(3, 3), 275);
    shot("faces");
}

TEST_F(FacePicker, ATapPicksASecondTapOnTheSameFaceOnlyClearsAndASwipePicksNothing) {
    const engine::Vec2 third = middleOf(face(0, 2));
    // Three taps on one face report 3, nothing, then 3 again, because the second tap only clears
    // the choice. The fifth face then reports 5.
    support::tapAt(third);
    support::tapAt(third);
    support::tapAt(third);
    support::tapAt(middleOf(face(0, 4)));
    EXPECT_EQ(picked, (std::vector<int>{3, 3, 5}));

    // Released 40 to the right of the press, so the list must stay at three entries.
    support::touches().press(middleOf(face(0, 6)));
    support::touches().release(middleOf(face(0, 6)) + engine::Vec2{40, 0});
    EXPECT_EQ(picked.size(), 3u) << "a swipe of the pages is no pick";
    EXPECT_TRUE(picker().isOpen());
}

TEST_F(FacePicker, AnotherGroupStartsOnItsFirstPageAndATapOutsideCloses) {
    tap("tab_2");
    EXPECT_EQ(picker().getGroup(), 2);
    EXPECT_EQ(picker().getCurPage(), 1);
    EXPECT_EQ(picker().getPageCount(), 1);
    EXPECT_TRUE(find<engine::CheckBox>("facePanel/pageDot_1").isSelected());
    // A point off the panel; settle lets the closing finish before isOpen is read.
    support::tapAt({40, 680});
    settle();
    EXPECT_FALSE(picker().isOpen());
}

}  // namespace
}  // namespace game
