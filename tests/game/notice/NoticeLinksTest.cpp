// What the player can touch in a notice: links, and item cells.
#include "data/proto/proto_100.h"
#include "game/base/Notices.h"
#include "game/common/GameItem.h"
#include "game/scene/livething/MainRole.h"
#include "support/Children.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "util/MathUtil.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

// Shows texts in a message box and taps their links at the place where they are drawn, so that
// layout, touch and link handling are tested together.
class NoticeLinks : public support::InGame {
protected:
    util::RichTextEx& showInBox(std::string text) {
        showMessage(std::move(text));
        settle();
        return find<util::RichTextEx>("PopMsgUI/body");
    }
    static engine::Vec2 placeOf(const util::RichTextEx& text, const std::string& url) {
        // A link that is missing from the text ends the test here instead of sending the tap to a
        // stray point.
        return text.convertToWorldSpace(text.findLink(url).value());
    }
};

TEST_F(NoticeLinks, AMapLinkWalksOnlyOnTheCurrentMapAndLeavesTheBoxOpen) {
    const engine::Vec2 goal = kStartPos + engine::Vec2{120, 0};
    const util::GridPos cell = util::MathUtil::changeToGridPos(goal);
    // Map 1002 is not the current one, so the role must stay at its start. On the start map it
    // walks to the centre of the goal's cell, since the link carries grid cells although the text
    // gave pixels.
    for (const auto& [mapId, end] : {std::pair{1002, kStartPos}, {kStartMap, cell.center()}}) {
        const auto& body = showInBox(fmt::format("快来{{mappos,s,{},{},{},0}}", mapId, goal.x, goal.y));
        support::tapAt(placeOf(body, fmt::format("map,s,{},{},{},0", mapId, cell.x, cell.y)));
        advance(3);
        EXPECT_LT(role().getPixelPos().distance(end), 20) << mapId;
        // This tap also shows that following the link left the box open.
        tap("PopMsgUI/closeButton");
    }
}

TEST_F(NoticeLinks, AFaultyLinkDoesNothing) {
    // Covers numbers at the limits of 32 bits, missing and unreadable arguments, a negative id and
    // an unknown kind of link.
    for (const char* url :
         {"map,s,1001,2147483647,-2147483648,0", "map,s,1001,x", "map", "item_show,-1", ",", "what"}) {
        support::tapAt(placeOf(showInBox(fmt::format("{{role}}<font url={}>here</font>", url)), url));
        advance(0.5);
        EXPECT_EQ(role().getPixelPos(), kStartPos) << url;
        tap("PopMsgUI/closeButton");
    }
}

TEST_F(NoticeLinks, ABarTakesTouchesOnItsLinksOnly) {
    showNotice(fmt::format("恭喜获得{{item,[{},0,2]}}", support::kMaterialItem), NoticeChannel::LIGHT_NOTICE_1);
    settle();
    const auto& line = *support::childrenOf<util::RichTextEx>(find("light_box_1")).at(0);
    const auto takesTouchOn = [&](const std::string& url) {
        const auto targets = support::touches().findTargetsAt(placeOf(line, url));
        return std::ranges::any_of(targets, [&](const auto& target) { return target == &line; });
    };
    EXPECT_TRUE(takesTouchOn(fmt::format("item,{},2", support::kMaterialItem)));
    // An empty url finds the plain text beside the link, where the bar must not catch the touch.
    EXPECT_FALSE(takesTouchOn(""));
}

TEST_F(NoticeLinks, AnItemCellShowsItsCountAndOpensItsTip) {
    auto& body =
        showInBox(fmt::format("<item baseid={} num=7 scale=0.8/><item baseid={} num=-9223372036854775808/>"
                              "<item baseid={} num=9223372036854775807 scale=0/>",
                              support::kMaterialItem, support::kUnknownItem, support::kSwordItem));
    engine::Node& cell = *body.getChildren().at(0);
    const engine::Handle<GameItem> item = getClass<GameItem>(cell);
    EXPECT_EQ(item->getData().value().quantity, 7);
    shot("cells");
    tap(cell);
    shot("tip");
    EXPECT_THAT(screenText(), testing::HasSubstr(item->getData()->name()));

    // Resetting the text destroys its cells. The handle does not keep the item alive and turns
    // false.
    body.reset("");
    settle();
    EXPECT_FALSE(item);
}

}  // namespace
}  // namespace game
