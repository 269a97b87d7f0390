/*
 * Drives the hall of operated events, the view that lists a group's events as tabs and shows the
 * chosen event's page. Test pages are registered for two made-up kinds, and run() fills the event
 * table, the descriptions and the open list, from which the hall takes its tabs when it opens.
 * Taps and fired events then move it on, and the results are read from the view, the screen texts
 * and a static count of page openings. One test goes the whole way instead, from the server's
 * messages through the group button to the open hall.
 */
#include "data/cfg/ActSrvYunData.h"
#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_308.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/base/Hud.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityHallView.h"
#include "game/operateActivity/OperatePage.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "sys/TimerManager.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Kinds of event that no shipped page takes, each with a page of its own here; kPagelessType has none.
constexpr int kPageType = 9901;
constexpr int kOtherPageType = 9902;
constexpr int kPagelessType = 9903;
constexpr int kGroup = 3;

// Puts the kind in front of a two-digit number: kind 9901 and number 1 give 990101. run() takes
// the kind back with id / 100 and the number with id % 100, so n must stay below 100.
constexpr uint32_t idOf(int type, int n) {
    return static_cast<uint32_t>(type * 100 + n);
}

/// A page that counts down to its event's end and shows its picture, as every event page does.
class CountdownPage final : public OperatePage {
public:
    // Counts openings, not pages made, over both registered kinds. It is static and outlives a
    // test, so SetUp sets it back to zero.
    static inline int opened = 0;

private:
    // The path must match the layout that SetUp adds under test/EventPage.json.
    void init() override { _uiPath = "test/EventPage"; }
    void openViewCallBack() override {
        ++opened;
        // Writes the event's id on the page, so that a test can tell from the screen whose page is
        // shown.
        setText("nameText", std::to_string(actId()));
        setActTime();
        showAd();
    }
};

// Static objects, so both kinds are registered before a test runs. They share one page class but
// remain separate kinds.
const OperatePageRegistration<CountdownPage> kPage(kPageType);
const OperatePageRegistration<CountdownPage> kOtherPage(kOtherPageType);

// One event for run(). The defaults describe an event that the hall shows; each test changes only
// what it is about. endsIn is in seconds from now and may be negative for an event that is over.
struct Event {
    uint32_t id = 0;
    int group = kGroup;
    int sort = 0;
    int isOpenPanel = config::OperatedEventRow::kTabAndButton;
    bool hasDisplay = true;
    bool hasRow = true;
    int64_t endsIn = 3600;
};

class EventHall : public support::InGame {
protected:
    void SetUp() override {
        // Gives the page the named nodes that the tests read: nameText for the id and actTimeText
        // for the countdown.
        addContent("test/EventPage.json", R"({"style": "screen", "children": [
            {"name": "adImg", "kind": "image", "frame": "pixel.png", "anchor": "bottom-left", "at": [110, 42]},
            {"name": "nameText", "style": "label", "at": [800, 400]},
            {"name": "actTimeText", "style": "label", "at": [800, 560]}]})");
        InGame::SetUp();
        CountdownPage::opened = 0;
    }

    // Fills the model directly, without messages from the server. The open list is set last, when
    // the rows and descriptions that belong to its events are in place.
    void run(const std::vector<Event>& events) {
        OperateActivityModel& model = OperateActivityCtrl::instance->getModel();
        auto& rows = config::edit(config::ActSrvYunData).DATA1;
        std::vector<proto::ActTerm> list;
        // Read once, so that the events of one call are all timed from the same second.
        const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
        for (const Event& event : events) {
            // The start lies a minute back, so even an event with endsIn = -30 ends after it
            // started.
            list.push_back({event.id, now - 60, static_cast<uint32_t>(now + event.endsIn)});
            if (event.hasRow) {
                rows[static_cast<int>(event.id)] = {.id = static_cast<int>(event.id),
                                                    .type = static_cast<int>(event.id / 100),
                                                    .sort = event.sort,
                                                    .is_open_panel = event.isOpenPanel};
            }
            if (event.hasDisplay) {
                // The name carries the number within the kind, so id 990101 is shown as 活动1.
                model.setCfgData({.act_id = event.id,
                                  .group = static_cast<uint8_t>(event.group),
                                  .name = fmt::format("活动{}", event.id % 100),
                                  .res_id = "5"});
            }
        }
        model.setOpenUpData(list);
    }
    // Opens the hall for a group and lets it settle, so that its tabs and first page are there
    // when it returns. Group 0 stands for opening it without a group.
    OperateActivityHallView& openHall(int group = kGroup) {
        OperateActivityHallView& hall = OperateActivityCtrl::instance->view<OperateActivityHallView>();
        hall.open(group);
        settle();
        return hall;
    }
    static std::vector<uint32_t> tabIds(const OperateActivityHallView& hall) {
        std::vector<uint32_t> ids;
        for (const HallTab& tab : hall.tabs()) ids.push_back(tab.term.id);
        return ids;
    }
    /// Counted from 1, as the strip counts them.
    void chooseTab(int index) { tap(fmt::format("OperateActivityHall/ListView/{}", index - 1)); }
    std::string timeLeft() { return textOf("actTimeText"); }
};

TEST_F(EventHall, ListsTheGroupsEventsThatShowInTheHallBySortAndOpensTheFirst) {
    const uint32_t first = idOf(kPageType, 1), second = idOf(kOtherPageType, 1);
    // The five events besides first and second each miss one condition: one is for the button
    // only, one has no description, one is in another group, one has no row and one is in group 0.
    // Four of them have sort 0 and would head the list if they were let in.
    run({{.id = second, .sort = 3},
         {.id = idOf(kPageType, 2), .sort = 2, .isOpenPanel = config::OperatedEventRow::kButtonOnly},
         {.id = idOf(kPageType, 3), .sort = 0, .hasDisplay = false},
         {.id = idOf(kPageType, 4), .group = kGroup + 1, .sort = 0},
         {.id = idOf(kPageType, 5), .sort = 0, .hasRow = false},
         {.id = idOf(kPageType, 6), .group = 0, .sort = 0},
         {.id = first, .sort = 1}});
    OperateActivityHallView& hall = openHall();
    EXPECT_THAT(tabIds(hall), ElementsAre(first, second));
    ASSERT_NE(hall.shownPage(), nullptr);
    EXPECT_EQ(hall.shownPage()->actId(), first);
    EXPECT_EQ(textOf("nameText"), std::to_string(first));
    EXPECT_EQ(timeLeft(), "活动剩余时间：1时0分0秒");
    EXPECT_EQ(textOf("OperateActivityHall/ListView/0/tabText_s"), "活动1");
    EXPECT_TRUE(isShown("OperateActivityHall/ListView/0/tab_s"));
    EXPECT_FALSE(isShown("OperateActivityHall/ListView/1/tab_s"));
    shot("hall");

    // Opened without a group, it lists nothing and shows no page.
    hall.close();
    settle();
    // One of the events above has group 0 itself, and even that one is not listed here.
    OperateActivityHallView& none = openHall(0);
    EXPECT_TRUE(none.tabs().empty());
    EXPECT_EQ(none.shownPage(), nullptr);
}

TEST_F(EventHall, ChoosingATabClosesThePageShownAndAnEndedEventCountsNoMore) {
    const uint32_t first = idOf(kPageType, 1), ended = idOf(kOtherPageType, 1), pageless = idOf(kPagelessType, 1);
    // The middle event ended 30 seconds ago, yet it is still in the open list and so keeps its
    // tab.
    run({{.id = first, .sort = 1}, {.id = ended, .sort = 2, .endsIn = -30}, {.id = pageless, .sort = 3}});
    OperateActivityHallView& hall = openHall();
    OperatePage* firstPage = hall.pageOf(first);
    // Taken while the first page is counting down, so its timer is included.
    const size_t timers = sys::TimerManager::instance->getLiveCount();

    chooseTab(2);
    EXPECT_FALSE(firstPage->isOpen());
    EXPECT_EQ(hall.shownPage(), hall.pageOf(ended));
    // The time left is -30 seconds, and the page shows it as zero.
    EXPECT_EQ(timeLeft(), "活动剩余时间：0秒");
    // Long enough for a countdown by the second to tick and find that the event is over.
    advance(1.5);
    // The first page's timer went when it closed, and the ended event's page keeps none, so there
    // is one fewer than before.
    EXPECT_EQ(sys::TimerManager::instance->getLiveCount(), timers - 1) << "neither page counts any more";

    // A kind without a page leaves the area empty, its tab chosen all the same.
    chooseTab(3);
    EXPECT_EQ(hall.shownPage(), nullptr);
    EXPECT_TRUE(isShown("OperateActivityHall/ListView/2/tab_s"));
    EXPECT_FALSE(isShown("nameText"));

    chooseTab(1);
    EXPECT_EQ(hall.shownPage(), firstPage) << "the same page, opened again";
    // The first page, the ended event's page and the first page again make three; the kind without
    // a page adds none.
    EXPECT_EQ(CountdownPage::opened, 3);
    chooseTab(1);
    EXPECT_EQ(CountdownPage::opened, 3) << "the chosen tab again does nothing";

    // Closing the hall closes its page; the next opening makes new ones and chooses the first tab.
    tap("OperateActivityHall/closeButton");
    settle();
    EXPECT_FALSE(isShown("nameText"));
    OperateActivityHallView& again = openHall();
    ASSERT_NE(again.shownPage(), nullptr);
    EXPECT_EQ(again.shownPage()->actId(), first);
    EXPECT_EQ(CountdownPage::opened, 4);
}

TEST_F(EventHall, TabDotsFollowTheFlagsAtEveryTickWhateverItsGroup) {
    const uint32_t first = idOf(kPageType, 1), second = idOf(kOtherPageType, 1);
    run({{.id = first, .sort = 1}, {.id = second, .sort = 2}});
    openHall();
    EXPECT_FALSE(isShown("OperateActivityHall/ListView/1/red_point"));
    OperateActivityCtrl::instance->getModel().setRedPointData(second, true);
    // Fired for group 7 and with false, yet the second tab's dot must light: the event only tells
    // the hall to look, and the answer comes from each event's flag in the model.
    sys::fire(MainEvent::SYNC_OPERATE_ICON_RED, kGroup + 4, false);
    EXPECT_TRUE(isShown("OperateActivityHall/ListView/1/red_point"));
    EXPECT_FALSE(isShown("OperateActivityHall/ListView/0/red_point"));
    OperateActivityCtrl::instance->getModel().setRedPointData(second, false);
    // This time the hall's own group is named, and the dot goes out because the flag was cleared.
    sys::fire(MainEvent::SYNC_OPERATE_ICON_RED, kGroup, false);
    EXPECT_FALSE(isShown("OperateActivityHall/ListView/1/red_point"));
}

TEST_F(EventHall, TheGroupButtonOpensTheHallOnTheEventsThatTheServerListed) {
    const uint32_t first = idOf(kPageType, 1), second = idOf(kOtherPageType, 1), buttonOnly = idOf(kPageType, 2);
    auto& rows = config::edit(config::ActSrvYunData).DATA1;
    const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
    proto::U30802 list{.type = proto::P30801::kOperated};
    // The ids come in the reverse of their sort order, so the hall has to sort them to open the
    // first.
    for (const auto& [id, sort, panel] : {std::tuple{second, 3, config::OperatedEventRow::kTabAndButton},
                                          std::tuple{buttonOnly, 2, config::OperatedEventRow::kButtonOnly},
                                          std::tuple{first, 1, config::OperatedEventRow::kTabAndButton}}) {
        // The row is given no type, yet the page of the event is expected to open.
        rows[static_cast<int>(id)] = {.id = static_cast<int>(id), .sort = sort, .is_open_panel = panel};
        list.list.push_back({.id = id, .start_time = now, .end_time = now + 7200});
    }
    receive(list);
    // The list alone brings no button: the descriptions put the events in the group, and the
    // button to tap comes with them.
    for (const proto::ActTerm& term : list.list) {
        receive(proto::U30891{.act_id = term.id, .group = kGroup, .name = "累计充值", .res_id = "4"});
    }
    settle();
    tap(fmt::format("fun_open_operate_activity_{}", kGroup));
    ASSERT_TRUE(isOpen("OperateActivityHall"));
    // The list's texts are joined with a bar, so two names mean two tabs for the three events
    // sent.
    EXPECT_EQ(textOf("OperateActivityHall/ListView"), "累计充值|累计充值") << "no tab for the button's own event";
    EXPECT_EQ(CountdownPage::opened, 1);
    EXPECT_EQ(textOf("nameText"), std::to_string(first));
    EXPECT_EQ(timeLeft(), "活动剩余时间：2时0分0秒");
}

TEST_F(EventHall, TheGroupsRowTitlesTheHall) {
    run({{.id = idOf(kPageType, 1), .sort = 1}});
    // Looks the picture up at each call, since the hall is closed and opened again between the
    // checks.
    const auto title = [&] {
        return find<engine::ImageView>("OperateActivityHall/title_img").getPicture().getFrameName();
    };
    // The only event is in group 3, so the title comes from the row of the group asked for and not
    // from an event.
    OperateActivityHallView& hall = openHall(2);
    EXPECT_EQ(title(), "title_operate_2.png");
    hall.close();
    settle();
    openHall(99);
    EXPECT_EQ(title(), "title_operate.png") << "a group without a row keeps the layout's title";
}

}  // namespace
}  // namespace game
