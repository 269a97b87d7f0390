/*
 * Covers the windows of courtship: the confession with its friend list and ring, the proposal to
 * be answered, and the wedding announcement with its fireworks. Tests deliver server messages,
 * open the windows through MarryCtrl and then look at controls and sent messages. The model keeps
 * a received proposal until it is answered, which is why closing its window differs from replying.
 * Two listeners in the fixture record notices and proposal events for the tests to check. Names
 * carrying markup run through the tests, because they must appear exactly as written.
 */
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MarryData.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_309.h"
#include "engine/base/Strings.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/base/NoticeEvent.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/MarrySuccessView.h"
#include "game/marry/RelationTexts.h"
#include "game/shop/ShopCtrl.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/TimerManager.h"

namespace game {
namespace {

using namespace RelationTexts;
using testing::HasSubstr;

constexpr Int64 kLady{support::TestClient::kServerId << 6, 31};
constexpr Int64 kOfflineLady{support::TestClient::kServerId << 6, 32};
constexpr Int64 kMan{support::TestClient::kServerId << 6, 33};
constexpr Int64 kProposer{support::TestClient::kServerId << 6, 34};

MarryCtrl& ctrl() {
    return *MarryCtrl::instance;
}

// The default logout of 0 makes a friend count as online; the 1000 given to kOfflineLady makes her
// count as offline.
proto::RelationRecord friendOf(Int64 rid, std::string name, uint8_t sex, uint32_t logout = 0) {
    return {.rid = rid, .name = std::move(name), .sex = sex, .logout = logout};
}

class CourtshipWindows : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        config::edit(config::MarryData).keyvalue.guide_type.value = 0;
        // With a player of sex 1, friends of sex 0 are the candidates, which leaves kMan out of
        // the list.
        setAttr("role_sex", 1);
        // Both listeners capture the fixture, so they are bound to scope and must not outlive it.
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(MarryEvent::MARRY_RECEIVE_INFO, [this] { ++proposalEvents; });
    }
    void TearDown() override {
        // The listeners end before the base class tears the game down, so no event raised
        // meanwhile reaches this fixture.
        scope.end();
        InGame::TearDown();
    }

    // Of the three friends only kLady passes: kOfflineLady fails on her logout time and kMan on
    // his sex. The friends arrive before the window opens, so its list can be built from them.
    void openConfession() {
        receive(proto::U15101{.friend_ = {friendOf(kLady, "<i>红袖</i>", 0), friendOf(kOfflineLady, "白露", 0, 1000),
                                          friendOf(kMan, "铁山", 1)}});
        settle();
        ctrl().openExpressSendView();
        settle();
    }
    // Delivers a proposal and opens its window. The grade counts from 1; cost type 1 means the
    // proposer pays everything, 2 that the cost is halved.
    void propose(uint8_t grade, uint8_t costType) {
        receive(
            proto::U30911{.from_id = kProposer, .name = "<b>少年</b>", .sex = 1, .type = grade, .cost_type = costType});
        settle();
        ctrl().openMarryPromiseView();
        settle();
    }
    /// The rockets in flight, apart from the rising lights and the bursts.
    size_t rockets() {
        const auto& sky = find<engine::Node>("MarryPromiseUI/fireworks").getChildren();
        // Rockets are told apart by their type alone, so this count holds only while lights and
        // bursts are not ImageViews.
        return static_cast<size_t>(std::ranges::count_if(
            sky, [](const auto& child) { return dynamic_cast<const engine::ImageView*>(child.get()) != nullptr; }));
    }

    sys::Scope scope;
    std::vector<std::string> notices;
    int proposalEvents = 0;
};

TEST_F(CourtshipWindows, TheConfessionListsOnlineFriendsOfTheOtherSexAndNeedsOneChosen) {
    openConfession();
    ASSERT_TRUE(isOpen("ExpressSendUI"));
    // The row is already there while the drop-down is still hidden; opening it only shows the
    // list.
    EXPECT_EQ(find<engine::ListView>("nameList").getContainer().getChildren().size(), 1u);
    EXPECT_FALSE(isShown("nameList"));
    const std::string ring = config::ItemData.DATA1.at(config::MarryData.keyvalue.ring.value.at(0)).name;
    // The figures are held over needed: no ring in the bag, one required. The colour changes once
    // the two are equal.
    EXPECT_EQ(textOf("goods_txt"), ring + "(0/1)");
    EXPECT_EQ(find<engine::Text>("goods_txt").getTextColor(), engine::Color::rgb(0xff3600));

    tap("express_btn");
    EXPECT_EQ(notices.back(), config::lang[kChooseSomeone]);
    EXPECT_FALSE(hasSent<proto::P30906>());

    tap("friend_btn");
    EXPECT_TRUE(isShown("nameList"));
    shot("friends");
    tap("nameList/0");
    EXPECT_FALSE(isShown("nameList")) << "choosing closes the drop-down";
    EXPECT_EQ(textOf("name_txt"), "<i>红袖</i>");
    // Sent while the ring's line is red: the server judges.
    tap("express_btn");
    // The phrase has to be read before random_btn is tapped below, since that replaces the
    // placeholder.
    const std::string phrase = find<engine::TextField>("InputText").getPlaceHolder();
    EXPECT_EQ(sent<proto::P30906>().tar_id, kLady);
    EXPECT_EQ(sent<proto::P30906>().words, phrase) << "an empty field sends the phrase on show";

    type("InputText", "执子之手");
    tap("random_btn");
    tap("express_btn");
    EXPECT_EQ(sent<proto::P30906>().words, "执子之手") << "a new phrase changes only the placeholder";

    // The same friend may be chosen again after the drop-down has been opened once more: the list reports the tap,
    // which closes it.
    tap("friend_btn");
    tap("nameList/0");
    EXPECT_FALSE(isShown("nameList"));
    EXPECT_EQ(textOf("name_txt"), "<i>红袖</i>");
}

TEST_F(CourtshipWindows, TheRingsLineFollowsTheBagAndItsPlusBuysTheShortfall) {
    openConfession();
    const int ring = config::MarryData.keyvalue.ring.value.at(0);
    // The window is already open, so this also shows that the line follows a change of the bag
    // without reopening.
    receive(support::bagOf({support::itemEntry(1, ring, 1)}));
    settle();
    EXPECT_THAT(textOf("goods_txt"), testing::EndsWith("(1/1)"));
    EXPECT_EQ(find<engine::Text>("goods_txt").getTextColor(), engine::Color::rgb(0x97ff69));
    tap("add_btn");
    // Asserted, because the lines below read through the result and must not run without one.
    ASSERT_TRUE(ShopCtrl::instance->quickData());
    EXPECT_EQ(ShopCtrl::instance->quickData()->itemId, ring);
    // One ring is held and one is needed, so nothing is short, and still the purchase is set to
    // one.
    EXPECT_EQ(ShopCtrl::instance->quickData()->num, 1);
    EXPECT_EQ(ShopCtrl::instance->quickData()->hasNum, 1);
}

TEST_F(CourtshipWindows, TheWordsTakeSeventyCharactersAndTheCloseButtonBringsTheHallBack) {
    openConfession();
    std::string long_;
    // Each of these characters takes three bytes in UTF-8, so the text is 80 characters but 240
    // bytes. Keeping 70 shows that the limit counts characters.
    for (int i = 0; i < 80; ++i) long_ += "爱";
    type("InputText", long_);
    // A friend has to be chosen, or the send button would give a notice and send no words to
    // measure.
    tap("friend_btn");
    tap("nameList/0");
    tap("express_btn");
    EXPECT_EQ(engine::toCodePoints(sent<proto::P30906>().words).size(), 70u);
    tap("close_btn");
    settle();
    EXPECT_FALSE(isOpen("ExpressSendUI"));
    EXPECT_TRUE(isOpen("MarryOverUI")) << "the hall, on the overview";
}

TEST_F(CourtshipWindows, AConfessionSentClosesTheScreenAndBringsTheHallBack) {
    openConfession();
    EXPECT_FALSE(isOpen("MarryHallUI")) << "the confession takes the hall's place";
    receive(proto::U30919{.type = 1});
    settle();
    EXPECT_FALSE(isOpen("ExpressSendUI"));
    EXPECT_TRUE(isOpen("MarryHallUI"));
    EXPECT_TRUE(isOpen("MarryOverUI"));

    // Reopened, it has forgotten the friend chosen before.
    ctrl().openExpressSendView();
    settle();
    EXPECT_EQ(textOf("name_txt"), "");
}

TEST_F(CourtshipWindows, AHalfPaidProposalShowsHalfTheGradesCostWithItsPoint) {
    const int firstGrade = config::MarryData.weddingdinner.begin()->first;
    // An odd cost makes the half a fraction: 99 / 2 is 49.5, where whole-number division would
    // show 49.
    config::edit(config::MarryData).weddingdinner[firstGrade].loss.at(0).num = 99;
    propose(1, 2);
    ASSERT_TRUE(isOpen("ExpressPromiseUI"));
    // This button belongs to the wedding announcement. A proposal is answered with express_btn,
    // which sends result 1, or cancle_btn, which sends result 2.
    EXPECT_FALSE(isShown("sure_btn"));
    EXPECT_EQ(textOf("name_txt_2"), "<b>少年</b>");
    EXPECT_THAT(textOf("ExpressPromiseUI"), HasSubstr("<b>少年</b>向你求婚")) << "its name is no markup";
    EXPECT_THAT(textOf("ExpressPromiseUI"), HasSubstr("49.5"));
    EXPECT_TRUE(isShown("costImg_1"));
    EXPECT_FALSE(isShown("costImg_2"));
    EXPECT_FALSE(isShown("costImg_3"));
    EXPECT_EQ(textOf("costText"), "49.5");

    tap("express_btn");
    EXPECT_EQ(sent<proto::P30912>().from_id, kProposer);
    EXPECT_EQ(sent<proto::P30912>().result, 1);
    // The proposal is gone from the model as soon as the answer is sent, before any frame has run.
    EXPECT_FALSE(ctrl().getModel().getMarryReceiveInfo());
    EXPECT_EQ(proposalEvents, 2) << "once as it came, once as it was answered";
    settle();
    EXPECT_FALSE(isOpen("ExpressPromiseUI"));
}

TEST_F(CourtshipWindows, AProposalPaidByTheProposerShowsOnlyItsBadgeAndStaysWhenClosed) {
    propose(2, 1);
    EXPECT_TRUE(isShown("costImg_3"));
    EXPECT_FALSE(isShown("costImg_1"));
    EXPECT_FALSE(isShown("costText"));
    // Grades count from 1 and the names from 0, so grade 2 takes entry 1.
    EXPECT_THAT(textOf("ExpressPromiseUI"), HasSubstr(config::lang[kGradeNames[1]]));
    tap("close_btn");
    settle();
    EXPECT_FALSE(hasSent<proto::P30912>());
    EXPECT_TRUE(ctrl().getModel().getMarryReceiveInfo()) << "closing leaves the proposal waiting";

    // A newer proposal meanwhile: the screen answers the one it shows.
    ctrl().openMarryPromiseView();
    settle();
    receive(proto::U30911{.from_id = kMan, .name = "铁山", .type = 3, .cost_type = 1});
    settle();
    // The model has received kMan's proposal by now, but the window still holds the one from
    // kProposer. Its answer also empties the model, so neither proposal is left waiting.
    tap("cancle_btn");
    EXPECT_EQ(sent<proto::P30912>().from_id, kProposer);
    EXPECT_EQ(sent<proto::P30912>().result, 2);
    EXPECT_FALSE(ctrl().getModel().getMarryReceiveInfo());
}

TEST_F(CourtshipWindows, TheWeddingsFireworksBurstEvery45FramesUntilClosed) {
    // The hall is opened first so that its replacement by the announcement can be seen.
    ctrl().openView(2);
    settle();
    receive(proto::U30917{.rid = kLady, .name = "红袖", .sex = 0});
    ASSERT_TRUE(isOpen("MarryPromiseUI"));
    EXPECT_FALSE(isOpen("MarryHallUI")) << "the announcement replaces the hall";
    EXPECT_EQ(textOf("name_txt_2"), "红袖");
    EXPECT_FALSE(isShown("express_btn"));
    EXPECT_TRUE(isShown("sure_btn"));

    EXPECT_EQ(rockets(), 0u);
    EXPECT_EQ(find<engine::Node>("MarryPromiseUI/fireworks").getChildrenCount(), 4u) << "the four rising lights";
    // Frame by frame to the next burst: the first within 45 frames of the opening, then every 45.
    const auto framesToBurst = [this] {
        int frames = 0;
        while (rockets() == 0 && frames < 100) {
            tick();
            ++frames;
        }
        return frames;
    };
    // Delivering the report took a frame or two of the first 45.
    EXPECT_LE(framesToBurst(), 45);
    for (int burst = 0; burst < 3; ++burst) {
        EXPECT_GE(rockets(), 5u);
        EXPECT_LE(rockets(), 10u);
        tick(20);
        EXPECT_EQ(rockets(), 0u) << "each rocket goes once it has flown, in 0.3 s";
        // The 20 frames above belong to the same interval, so a burst every 45 frames leaves 25 to
        // count here.
        EXPECT_EQ(framesToBurst() + 20, 45);
    }
    // Taken while the window is open, so the count includes the timer behind the bursts.
    const size_t timers = sys::TimerManager::instance->getLiveCount();
    tap("sure_btn");
    settle();
    EXPECT_FALSE(isOpen("MarryPromiseUI"));
    EXPECT_LT(sys::TimerManager::instance->getLiveCount(), timers) << "the bursts' timer has gone";
}

}  // namespace
}  // namespace game
