/*
 * Feeds the notice system with server messages, fired events and direct calls, steps the clock by
 * frames or seconds, and reads back the texts, positions and visibility that result. The fixture
 * records what is sent to the chat as a list of lines, while the bars, the centre and the power
 * counter are checked on the screen. Several tests look just before and just after a change is
 * due, so their numbers depend on one another: changing one wait shifts the checks after it.
 */
#include "data/cfg/AttrData.h"
#include "data/proto/proto_100.h"
#include "engine/base/Object.h"
#include "game/base/NoticeEvent.h"
#include "game/notice/NoticeScenario.h"
#include "game/scene/RoleInfoEvent.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

using enum NoticeChannel;
using testing::ElementsAre;
using testing::IsEmpty;

class Notices : public NoticeScenario {
protected:
    void SetUp() override {
        NoticeScenario::SetUp();
        // The channel's number goes in front of the text, so that one string comparison checks
        // both the routing and the wording.
        scope.listen(NoticeEvent::ADD_MSG_TO_CHAT, [this](NoticeChannel channel, const std::string& text) {
            chat.push_back(fmt::format("{}:{}", static_cast<int>(channel), text));
        });
    }

    // The event's payload has the new value before the old one, the reverse of this function's
    // parameters.
    static void change(std::string_view label, int64_t old, int64_t value) {
        sys::fire(RoleInfoEvent::NumberChanged[label], {value, old, config::AttrData.mapping.at(label).number});
    }
    // The exchange stores the new power and yields the old one, so the role already holds the new
    // value when the event fires.
    static void setPower(int64_t power) { change("role_fc", std::exchange(role().role_fc, power), power); }
    // Needs a bar that holds a line at that moment, as it takes the first child without looking
    // whether there is one.
    engine::Rect lineOn(std::string_view bar) { return find(bar).getChildren().at(0)->getBoundingBox(); }

    std::vector<std::string> chat;
};

TEST_F(Notices, ABurstFromTheServerIsRoutedOneAFrame) {
    peer().receive(proto::U10004{1});
    peer().receive(proto::U10004{9999});
    peer().receive(proto::U10005{3, "{str,a}"});
    peer().receive(proto::U10005{0, "{style,[2,14]}{content,abc}"});
    runUntil([&] { return !chat.empty(); });
    // The second 1 is the frame spent on code 9999, which takes its turn in the queue but adds no
    // chat line.
    for (const size_t routed : {1, 1, 2, 3}) {
        EXPECT_EQ(chat.size(), routed);
        tick();
    }
    // The chat receives {str,a} as it was sent, while the bar below shows it resolved to a.
    EXPECT_THAT(chat, ElementsAre("7:测试用", "1:测试用{str,a}", "2:abc"));
    EXPECT_EQ(centerTexts(), "abc");
    EXPECT_EQ(textOf("light_box_1"), "测试用a");
}

TEST_F(Notices, AFloodLosesItsOldest) {
    // No frame passes while the 1500 texts are sent, so they pile up. 1024 survive and 476 are
    // lost; as the last line is still number 1499, the loss is not at the new end.
    for (int i = 0; i < 1500; ++i) util::Tools::sendNoticeByKey("notice_test1", std::to_string(i));
    tick(1500);
    ASSERT_EQ(chat.size(), 1024u);
    EXPECT_EQ(chat.back(), "7:测试用1499");
}

TEST_F(Notices, TheLevelAndTheMasterSwitchDecideWhatShows) {
    role().role_lev = 4;
    for (const NoticeChannel channel : {SYS_CHAT, LIGHT_NOTICE_1, LIGHT_NOTICE_2, WIND_NOTICE})
        showNotice("low", channel);
    settle();
    EXPECT_EQ(textOf("NoticeUI"), "");
    EXPECT_THAT(chat, IsEmpty());

    // At level 5 texts pass again, but the switch is off: it empties the centre and yet lets the
    // line for the chat through.
    role().role_lev = 5;
    notices().setMsgVisible(false);
    showNotice("muted", SYS_CHAT);
    showNotice("muted");
    EXPECT_EQ(centerTexts(), "");
    EXPECT_THAT(chat, ElementsAre("1:muted"));
}

TEST_F(Notices, TheQueuedBarShowsEachTextForFourSecondsWhateverGoesToTheChat) {
    showNotice("first", LIGHT_NOTICE_1);
    showNotice(std::string(200, 'w'), LIGHT_NOTICE_1);
    showNotice("chat", SYS_CHAT);
    // The first text is checked at 3.9 s and the second at 7.9 s, each just before its four
    // seconds end; at 8.2 s the bar is gone. The chat line sent in between takes no turn.
    advance(3.9);
    EXPECT_EQ(textOf("light_box_1"), "first");
    EXPECT_NEAR(lineOn("light_box_1").center().x, 703 / 2., 1);
    advance(4);
    // The 200 letters are wider than the bar, so by the end of its turn the text has moved until
    // its right edge meets the bar's, at 703.
    EXPECT_NEAR(lineOn("light_box_1").maxX(), 703, 1);
    advance(0.3);
    EXPECT_FALSE(isShown("boxImg1"));
}

TEST_F(Notices, ANewTextTakesOverTheScrollingBar) {
    showNotice("first", LIGHT_NOTICE_2);
    advance(1);
    // The text enters at the right edge, 703, and has moved about 240 to the left after one
    // second.
    EXPECT_NEAR(lineOn("light_box_2").minX(), 703 - 240, 8);
    showNotice("second", LIGHT_NOTICE_2);
    EXPECT_EQ(textOf("light_box_2"), "second");
    // The comparison is exact because no time passes after the second request: the new text starts
    // from the edge, not from where the first one was.
    EXPECT_EQ(lineOn("light_box_2").minX(), 703);
    advance(3.4);
    EXPECT_NEAR(lineOn("light_box_2").center().x, 703 / 2., 1);
    advance(0.4);
    EXPECT_FALSE(isShown("boxImg2"));
}

TEST_F(Notices, CentreTextsStartTenFramesApartAndReuseTheirItems) {
    for (int i = 1; i <= 9; ++i) showNotice(std::to_string(i));
    runUntil([&] { return textOf("center_notice_box") == "1"; });
    tick(9);
    EXPECT_EQ(textOf("center_notice_box"), "1");
    // This is 84 frames after text 1 came up. Text n starts 10 × (n − 1) frames after it, so text
    // 9 started at 80, text 4 is 54 frames old and still there, and text 3, at 64, has gone.
    tick(75);
    EXPECT_EQ(textOf("center_notice_box"), "4|5|6|7|8|9");
    advance(1.4);
    EXPECT_EQ(centerTexts(), "");

    showNotice(std::string(40, 'w'));
    // Called for its effect, as its result is dropped: the line has to be up before it is
    // measured.
    centerTexts();
    EXPECT_EQ(find("msgBg").getContentSize().width, lineOn("msgBox").size.width + 66);
}

TEST_F(Notices, TheCentreHoldsAsMuchAfterOneTextAsAfterABurst) {
    showNotice("1");
    advance(2);
    // The baseline is taken after one text has come and gone, so that objects kept from a first
    // use are already in it and just a burst's extra ones would show.
    const size_t afterOne = engine::Object::getLiveCount();
    for (int i = 1; i <= 9; ++i) showNotice(std::to_string(i));
    advance(4);
    EXPECT_EQ(centerTexts(), "");
    EXPECT_EQ(engine::Object::getLiveCount(), afterOne);
}

TEST_F(Notices, ButtonTextsRiseOverTheLatestButtonWhileItLasts) {
    engine::Node& panel = sys::LayerManager::instance->getUILayer().add();
    panel.setName("panel");
    engine::Node& button = panel.add();
    showNotice("one", button);
    // This message names no button, so its text goes to the one given last, inside that button's
    // parent.
    receive(proto::U10004{6});
    EXPECT_EQ(textOf("panel"), "one|使用成功");
    button.removeFromParent();
    advance(1);
    receive(proto::U10004{6});
    EXPECT_EQ(textOf("panel"), "");
}

TEST_F(Notices, ThePowerCounterSumsChangesThatOverlapOrWereMuted) {
    notices().setMsgVisible(false);
    setPower(1200);
    EXPECT_FALSE(isShown("zdl_box"));
    notices().setMsgVisible(true);
    setPower(1300);
    // 300 is the muted rise of 200 and the new one of 100 together, so the count runs from 1000.
    EXPECT_EQ(textOf("zdlText"), "300");
    EXPECT_TRUE(isShown("arrow_up"));

    advance(1);
    setPower(980);
    advance(1.3);
    // The fall to 980 came while the box still showed, so it joins the same sum: 980 − 1000 = −20,
    // shown as 20 with the arrow down.
    EXPECT_EQ(textOf("zdlText"), "20");
    EXPECT_TRUE(isShown("arrow_down"));
    advance(0.5);
    EXPECT_FALSE(isShown("zdl_box"));

    sys::fire(NoticeEvent::SHOW_ZDL_CHANGE, 900);
    // The payload is the new total, not a difference. The box had closed, so the sum starts afresh
    // from 980, and 980 − 900 gives 80.
    EXPECT_EQ(textOf("zdlText"), "80");
}

TEST_F(Notices, OnlyARiseOfAMarkedAttributeIsAnnounced) {
    sys::fire(GameEvent::INIT_ROLE_INFO);
    // Without an item, honour is announced as a name with +5; gold, which has one, as [元宝] x 250.
    config::edit(config::AttrData).DATA1[config::AttrData.mapping.at("assets_honor").number].item_id = 0;
    // Gold falls here and dmg is not marked, so neither of these two changes gives a text.
    change("assets_gold", 350, 100);
    change("dmg", 1, 2);
    change("assets_honor", 0, 5);
    change("assets_gold", 100, 350);
    tick(25);
    EXPECT_EQ(centerTexts(), "获得荣誉 +5|获得[元宝] x 250");
}

TEST_F(Notices, OneEffectShowsAtATimeAndTheNextKeepsItsPlace) {
    notices().showCenterEff("success_step", {.offset = {340, -280}});
    notices().showEff("find_treasure", {.fadeSeconds = 2});
    advance(0.4);
    shot("centerEffect");
    advance(0.9);
    // At 1.3 s the node is gone, though a fade of 2 s would still hold it: the second request did
    // not take over.
    EXPECT_FALSE(isShown("effNode"));

    notices().showEff("find_monster", {.fadeSeconds = 2});
    advance(1.5);
    EXPECT_TRUE(isShown("effImg"));
    // showEff passes no offset here, so this is the place that the earlier centre effect gave the
    // node.
    EXPECT_EQ(find("effNode").getPosition(), (engine::Vec2{980, 240}));
    advance(0.6);
    EXPECT_FALSE(isShown("effNode"));
}

TEST_F(Notices, EveryKindShowsAtOnce) {
    showNotice("{role,1,2,慕容青丘}在{mappos,s,1001,800,900,0}寻得{item,[1001001,0,1]}{fi,1}{open,1}", LIGHT_NOTICE_1);
    showNotice("服务器将在十分钟后维护", LIGHT_NOTICE_2);
    setPower(13'450);
    // The counter would be gone 1.8 s after its last change, so the check at 1.5 s still finds it
    // together with the later texts.
    advance(1);
    change("assets_gold", 0, 88);
    showNotice("背包已满，请先整理背包再来领取这份奖励");
    showNotice("攻击提升", BUFF_NOTICE);
    advance(0.5);
    for (const char* part : {"light_box_1", "light_box_2", "center_notice_box", "buff_notice_box", "zdl_box"}) {
        EXPECT_NE(textOf(part), "") << part;
    }
}

}  // namespace
}  // namespace game
