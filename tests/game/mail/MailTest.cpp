/*
 * Checks the mailbox from the server's messages through to the main screen's button, the list and
 * the window of a single mail. Tests feed it lists, pushes, deletions and claim replies, then
 * compare the rows shown, the mails held by MailCtrl's model and the requests sent back. Reading,
 * claiming and deleting each begin with a tap, but the mails held change just when the server's
 * reply names them. Rows are known by their place, so the order of the list decides which mail a
 * tap opens.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_152.h"
#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/GameEvent.h"
#include "game/mail/MailCtrl.h"
#include "game/mail/MailItem.h"
#include "game/mail/MailTexts.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t kDay = 86400;

// Makes a mail sent `age` seconds before the server's present time, with status 0 for unread and 1
// for read. The sender's name holds markup signs to show that they are not taken for markup.
proto::MailRecord mail(uint32_t id, int8_t status, int64_t age, std::vector<proto::MailRecord::Item> items = {}) {
    return {.id = Int64{7, id},
            .send_time = static_cast<int32_t>(sys::Time::instance->getServerTime() - age),
            .from_name = "青丘<仙使>&",
            .status = status,
            .subject = fmt::format("邮件{}", id),
            .content = "第一行\n第二行",
            .items = std::move(items)};
}

// Uses the same high half, 7, as mail(), so the ids match the mails made there.
std::vector<proto::MailId> ids(std::initializer_list<uint32_t> numbers) {
    std::vector<proto::MailId> list;
    for (const uint32_t number : numbers) list.push_back({Int64{7, number}});
    return list;
}

/// The numbers that `ids` made.
std::vector<uint32_t> numbersOf(const std::vector<proto::MailId>& list) {
    std::vector<uint32_t> numbers;
    for (const proto::MailId& entry : list) numbers.push_back(entry.id.low);
    return numbers;
}

class Mail : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld();
    }

    void openWindow() {
        tap("fun_open_mail");
        settle();
    }
    std::vector<std::string> subjects() {
        std::vector<std::string> shown;
        // Ends at the first row number that has no node, so an empty list gives no subjects.
        for (int i = 0; findNode(fmt::format("mailListItem/{}", i)); ++i) {
            shown.push_back(textOf(fmt::format("mailListItem/{}/mailName", i)));
        }
        return shown;
    }
    static const MailList& held() { return MailCtrl::instance->model().mails(); }
};

TEST_F(Mail, TheMainScreenAsksForTheBoxAndShowsItUnreadAndNewestFirst) {
    EXPECT_EQ(countSent<proto::P15200>(), 1);
    EXPECT_FALSE(isShown("fun_open_mail"));
    // Mail 1 is the newest but already read, so it comes after the unread ones, 3 and 2, even
    // though 2 is three days old.
    receive(proto::U15201{{mail(1, 1, 10), mail(2, 0, 3 * kDay), mail(3, 0, 60)}});
    ASSERT_TRUE(isShown("fun_open_mail"));

    openWindow();
    EXPECT_THAT(subjects(), ElementsAre("邮件3", "邮件2", "邮件1"));
    EXPECT_EQ(textOf("mailListItem/0/time"), config::lang[MailTexts::kToday]);
    EXPECT_THAT(textOf("mailListItem/0"), testing::HasSubstr(config::lang.format(MailTexts::kSender, "青丘<仙使>&")))
        << "the sender's name shows as written";
    EXPECT_TRUE(find<engine::Button>("btnGetandDel").isEnabled());
    shot("list");

    // A read mail is opened again and told to the server again; the row keeps its place until the next sort.
    peer().clearSent();
    // Row 1 is mail 2, the older of the two unread ones.
    tap("mailListItem/1/tab_n");
    EXPECT_THAT(numbersOf(sent<proto::P15205>().ids), ElementsAre(2));
    EXPECT_TRUE(isOpen("ItemMsg"));
    // Height on the screen of a plate's edge, 0 for the lower and 1 for the upper. World
    // coordinates are needed because the plates belong to different windows.
    const auto plateY = [this](std::string_view plate, float edge) {
        const engine::Node& node = find(plate);
        return node.convertToWorldSpace({0, node.getContentSize().height * edge}).y;
    };
    EXPECT_LT(plateY("ItemMsg/titlePlate", 1), plateY("MailUI/titlePlate", 0))
        << "the mail's title stands under the mailbox's, not over it";
    EXPECT_EQ(textOf("ItemMsg/list"), "第一行\n第二行");
    EXPECT_EQ(textOf("ItemMsg/btngetANDdel"), config::lang[MailTexts::kDeleteNoItems]);
    EXPECT_FALSE(isShown("ItemMsg/Image_1"));
    tap("ItemMsg/btnClose");
    // The box holds no mail 99; the reply must mark mail 2 and pass over the other.
    receive(proto::U15206{ids({2, 99})});
    EXPECT_EQ(MailCtrl::instance->model().find(Int64{7, 2})->status, 1);
    EXPECT_THAT(subjects(), ElementsAre("邮件3", "邮件2", "邮件1"));

    // The main screen opening again asks afresh; any other news of it asks nothing.
    peer().clearSent();
    // The flag tells the cases apart: with false nothing is asked and, unlike with true, nothing
    // is emptied.
    sys::fire(GameEvent::MAIN_UI_IS_OPEN, false);
    EXPECT_FALSE(hasSent<proto::P15200>());
}

TEST_F(Mail, ARepeatedListOrPushHoldsEachMailOnce) {
    receive(proto::U15201{{mail(1, 0, 10), mail(2, 0, 20)}});
    receive(proto::U15201{{mail(1, 0, 10), mail(2, 0, 20)}});
    EXPECT_EQ(held().size(), 2u);

    openWindow();
    // A pushed mail goes to the top without a sort: 2 passes the newer mail 1, and then 3 passes
    // both. Since 2 was already held, three mails remain and not four; the empty push changes
    // nothing.
    receive(proto::U15202{{mail(2, 1, 20)}});
    receive(proto::U15202{{mail(3, 0, 0)}});
    receive(proto::U15202{});
    EXPECT_EQ(held().size(), 3u);
    EXPECT_THAT(subjects(), ElementsAre("邮件3", "邮件2", "邮件1"));
}

TEST_F(Mail, ABoxInSeveralAnswersIsAddedUpUntilTheMainScreenAsksAfresh) {
    receive(proto::U15201{{mail(1, 1, 20), mail(2, 1, 10)}});
    // A second answer adds to the first, and the sort runs over both: unread 3 leads although it
    // is the oldest, then 2 and 1 by age.
    receive(proto::U15201{{mail(3, 0, 30)}});
    EXPECT_EQ(held().size(), 3u);
    EXPECT_EQ(MailCtrl::instance->model().lastListStatus(), 1) << "the unread mail came in the second";
    openWindow();
    EXPECT_THAT(subjects(), ElementsAre("邮件3", "邮件2", "邮件1"));

    // Empties the box at once, before the new answer. Without that, mails 1 and 3, which the
    // server no longer lists, would stay beside 2.
    sys::fire(GameEvent::MAIN_UI_IS_OPEN, true);
    EXPECT_THAT(held(), testing::IsEmpty());
    receive(proto::U15201{{mail(2, 1, 10)}});
    EXPECT_THAT(subjects(), ElementsAre("邮件2"));
}

TEST_F(Mail, AClaimDeletesTheMailThatTheReplyNames) {
    const std::vector<proto::MailRecord::Item> gift{{3400001, 1, 10, {}}};
    receive(proto::U15201{{mail(1, 0, 10, gift), mail(2, 0, 20, gift)}});
    openWindow();
    tap("mailListItem/0/tab_n");
    EXPECT_EQ(textOf("ItemMsg/Image_1"), "附件");
    tap("ItemMsg/btngetANDdel");
    // The window closes with the claim itself, but the mail stays listed until the reply, which is
    // why the other one is still in row 1.
    EXPECT_FALSE(isOpen("ItemMsg"));
    tap("mailListItem/1/tab_n");
    tap("ItemMsg/btngetANDdel");
    EXPECT_EQ(sent<proto::P15208>().id, (Int64{7, 2}));
    peer().clearSent();

    // The second claim found the bag full and has no reply; the first one's reply deletes the first mail alone.
    receive(proto::U15209{Int64{7, 1}});
    // The client asks for the deletion itself, and takes the id from the reply and not from the
    // mail opened last, which was 2.
    EXPECT_THAT(numbersOf(sent<proto::P15203>().ids), ElementsAre(1));
    peer().clearSent();
    // A reply for a mail that is not in the box leads to no request.
    receive(proto::U15209{Int64{7, 42}});
    EXPECT_FALSE(hasSent<proto::P15203>());
}

TEST_F(Mail, DeletingTheLastMailTakesTheButtonAwayAndEmptiesTheWindow) {
    receive(proto::U15201{{mail(1, 0, 10), mail(2, 1, 20)}});
    openWindow();
    tap("btnGetandDel");
    EXPECT_TRUE(hasSent<proto::P15210>());
    EXPECT_EQ(held().size(), 2u);  // nothing changes until the server names what it deleted

    // Mail 5 is not in the box and is passed over, while 2 is removed.
    receive(proto::U15204{ids({2, 5})});
    EXPECT_THAT(subjects(), ElementsAre("邮件1"));
    receive(proto::U15204{ids({1})});
    EXPECT_THAT(subjects(), IsEmpty());
    // With nothing left to claim or delete, the button stays in place but cannot be used.
    EXPECT_FALSE(find<engine::Button>("btnGetandDel").isEnabled());
    EXPECT_FALSE(isShown("fun_open_mail"));
    shot("empty");
}

TEST_F(Mail, AttachmentsAreCentredUpToFourAndScrollFromFive) {
    const auto cells = [](int n) { return std::vector<proto::MailRecord::Item>(n, {3400001, 1, 1, {}}); };
    receive(proto::U15201{{mail(1, 0, 10, cells(1)), mail(2, 0, 20, cells(5))}});
    openWindow();
    // Gives where the strip's first cell begins: 0 when the cells start at the edge and scroll,
    // and further in when they are centred.
    const auto firstCellX = [this] {
        auto& strip = find<engine::ScrollView>("ItemMsg/liewReward");
        return strip.getContainer().getChildren().front()->getPosition().x;
    };
    tap("mailListItem/0/tab_n");
    EXPECT_GT(firstCellX(), 100);
    shot("one attachment");
    tap("ItemMsg/btnClose");
    tap("mailListItem/1/tab_n");
    EXPECT_EQ(firstCellX(), 0);
    EXPECT_GT(find<engine::ScrollView>("ItemMsg/liewReward").getInnerContainerSize().width, 385);
}

TEST_F(Mail, TodayIsTheSameDateNotTheSameDayOfTheMonth) {
    const engine::Clock& clock = *engine::Clock::instance;
    // The C date counts months from 0 and years from 1900, so March 2026 is passed as 2 and 126.
    const auto at = [&](int year, int month, int day, int hour) {
        return clock.fromLocalDate({.tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900});
    };
    const int64_t now = at(2026, 3, 5, 9);
    // An hour later than now still counts if the date is the same. The same day number in another
    // month or year does not, nor does the evening before, though it is just ten hours back.
    const struct {
        int64_t sent;
        bool today;
    } cases[] = {{at(2026, 3, 5, 0), true},
                 {at(2026, 3, 5, 23), true},
                 {at(2026, 2, 5, 9), false},
                 {at(2025, 3, 5, 9), false},
                 {at(2026, 3, 4, 23), false}};
    for (const auto& row : cases) EXPECT_EQ(isSameLocalDay(row.sent, now), row.today) << row.sent;
}

TEST(MailText, ThePreviewIsOneLineAndTheBodyKeepsItsBreaks) {
    // Holds both kinds of line break. The preview drops them and joins the parts without a space,
    // while the body passes them on as they came.
    const proto::MailRecord record{.content = "甲<br>乙\n丙"};
    EXPECT_EQ(mailPreviewMarkup(record), "甲乙丙");
    EXPECT_EQ(mailBodyMarkup(record), "甲<br>乙\n丙");
}

}  // namespace
}  // namespace game
