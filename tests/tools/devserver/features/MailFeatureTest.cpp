/*
 * Checks the mailbox from the client's side and from the server's: claiming, deleting and
 * delivering mail, what a full bag or a full box does, and how long answers are cut and limited.
 * Tests either send requests as a player or call the mail feature's deliver directly, and the
 * larger ones write mails straight into the session's mailbox. Claims are verified against the bag
 * and not just by their reply. Restarts in between show that the mails, and the fact that the
 * welcome was given, are kept with the role.
 */
#include "data/proto/proto_100.h"
#include "data/proto/proto_152.h"
#include "data/wire/Codec.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MailFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

using ServerMail = GameTest;

// News of mail that arrived earlier is dropped first, so that a later take of U15202 sees
// deliveries made after this call.
std::vector<MailRecord> listOf(GameClient& client) {
    client.takeAll<U15202>();
    client.send(P15200{});
    return client.take<U15201>().mails;
}

/// A bag with no cell left and no pile that a gift could top up.
void fillBag(Session& player) {
    // The bag is filled with bare entries that differ in their ids and name no item, so a gift
    // finds neither a free cell nor a pile of its own kind.
    auto& bag = player.state<Belongings>().bag;
    bag.clear();
    while (bag.size() < BagFeature::kVolume) bag.push_back({.id = 90000u + static_cast<uint32_t>(bag.size())});
}

TEST_F(ServerMail, ANewRoleFindsAWelcomeGiftThatPaysOnceAndThenGoes) {
    GameClient ann = play("安");
    const std::vector<MailRecord> box = listOf(ann);
    ASSERT_EQ(box.size(), 1u);
    const MailRecord& welcome = box.front();
    EXPECT_FALSE(welcome.items.empty());
    EXPECT_TRUE(welcome.content.starts_with("{mail,2}"));

    ann.send(P15205{{{welcome.id}}});
    EXPECT_EQ(ann.take<U15206>().ids.size(), 1u);
    // The mail has been read but its gift is unclaimed, so the deletion is refused. The same
    // request goes through once the gift has been taken.
    ann.send(P15203{{{welcome.id}}});
    EXPECT_TRUE(ann.takeAll<U15204>().empty()) << "nothing unclaimed is deleted";

    const int64_t before = server().feature<BagFeature>().count(ann.session(), welcome.items.front().base_id);
    ann.send(P15208{welcome.id});
    EXPECT_EQ(ann.take<U15209>().id, welcome.id);
    // The second claim is answered like the first, so the reply proves nothing about the payment:
    // the bag's count must have grown by the gift's quantity once.
    ann.send(P15208{welcome.id});
    EXPECT_EQ(ann.take<U15209>().id, welcome.id);
    EXPECT_EQ(server().feature<BagFeature>().count(ann.session(), welcome.items.front().base_id),
              before + welcome.items.front().quantity);

    ann.send(P15203{{{welcome.id}}});
    EXPECT_EQ(ann.take<U15204>().ids.size(), 1u);
    // The box is empty now and was saved so. The next login must remember that the welcome was
    // given, and not judge by an empty box.
    restart();
    GameClient again = play("安");
    EXPECT_TRUE(listOf(again).empty()) << "the welcome comes once";
}

TEST_F(ServerMail, AFullBagRefusesAClaimAndOneRoleCannotTouchAnothersMail) {
    GameClient ann = play("安");
    GameClient bo = play("博");
    const Int64 annMail = listOf(ann).front().id;
    // The id is a real one but lies in the other role's box, so neither the claim nor the deletion
    // finds anything to act on.
    bo.send(P15208{annMail});
    bo.send(P15203{{{annMail}}});
    EXPECT_TRUE(bo.takeAll<U15209>().empty());
    EXPECT_TRUE(bo.takeAll<U15204>().empty());

    fillBag(ann.session());
    ann.send(P15208{annMail});
    ann.send(P15210{});
    EXPECT_TRUE(ann.takeAll<U15209>().empty());
    EXPECT_TRUE(ann.takeAll<U15204>().empty());
    // The single claim and the request for the whole box are both turned down with a message of
    // their own, and the mail stays.
    EXPECT_EQ(ann.takeAll<U10005>().size(), 2u);
    EXPECT_EQ(listOf(ann).size(), 1u);
}

TEST_F(ServerMail, ADeliveryReachesARoleAtOnceOrAtItsNextLogin) {
    GameClient ann = play("安");
    const Int64 annId = ann.session().role().id;
    // Reads the box for its side effect: the news waiting from the login is dropped, so the next
    // U15202 is the delivery's.
    listOf(ann);
    server().feature<MailFeature>().deliver(annId, {.from_name = "系统", .subject = "补偿"});
    EXPECT_EQ(ann.take<U15202>().mails.front().subject, "补偿");

    restart();
    // The role is not in play after the restart, so this mail has to be stored for it and found at
    // the login.
    server().feature<MailFeature>().deliver(annId, {.from_name = "系统", .subject = "又一封"});
    GameClient again = play("安");
    const std::vector<MailRecord> box = listOf(again);
    ASSERT_EQ(box.size(), 3u);
    // The two mails were made in different runs of the server, and their ids must differ all the
    // same, since claims and deletions go by id.
    EXPECT_NE(box[1].id, box[2].id);
    again.send(P15210{});
    EXPECT_EQ(again.take<U15204>().ids.size(), 3u);
    EXPECT_TRUE(listOf(again).empty());
}

TEST_F(ServerMail, AFullBoxLetsGoOnlyAMailWithNothingToClaimAndSaysSoAndKeepsEveryGift) {
    GameClient ann = play("安");
    const Int64 annId = ann.session().role().id;
    auto& mail = server().feature<MailFeature>();
    const Int64 welcome = listOf(ann).front().id;
    // This is the one mail in the box with nothing to claim, and it is older than the gifts that
    // fill the box up after it.
    mail.deliver(annId, {.from_name = "系统", .subject = "无附件"});
    const Int64 bare = ann.take<U15202>().mails.front().id;
    const MailRecord gift{.from_name = "系统", .subject = "背包已满", .items = {{4000011, 1, 1, {}}}};
    while (listOf(ann).size() < Mailbox::kMostMails) mail.deliver(annId, gift);

    // The box is at its limit. The first gift too many pushes out the bare mail, so the number
    // stays the same.
    mail.deliver(annId, gift);
    const std::vector<MailId> gone = ann.take<U15204>().ids;
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone.front().id, bare) << "the gifts of the older mails stay";
    // With no bare mail left nothing can give way, so these three take the box over its limit, to
    // kMostMails + 3.
    for (int more = 0; more < 3; ++more) mail.deliver(annId, gift);
    EXPECT_TRUE(ann.takeAll<U15204>().empty());
    const std::vector<MailRecord> box = listOf(ann);
    EXPECT_EQ(box.size(), Mailbox::kMostMails + 3);
    EXPECT_EQ(box.front().id, welcome);
}

// Each list answers with the whole box, so a burst of requests that came in one read would build answers without
// bound if nothing looked at the output before the read had been handled whole.
TEST_F(ServerMail, ABurstOfListsEndsTheSessionOnceItsAnswersPassTheOutputCap) {
    const auto fill = [](GameClient& client) {
        std::vector<MailRecord>& held = client.session().state<Mailbox>().mails;
        held.clear();
        const std::string content = "{mail,1}{item," + std::string(400, '7') + "}";
        // Each text is 415 bytes long, so 2500 of them come to over a million bytes before the
        // gifts are counted.
        for (uint32_t i = 0; i < 2500; ++i)
            held.push_back({.id = Int64{1, i}, .content = content, .items = {{4000011, 1, 1, {}}}});
    };
    GameClient ann = play("安");
    fill(ann);
    ann.send(P15200{});
    // The output is taken from the session itself and not through the inbox, because its size in
    // bytes is what counts here.
    const size_t answerBytes = ann.session().takeOutput().size();
    ASSERT_GT(answerBytes, proto::kMaxFrameLength);

    std::string burst;
    for (int i = 0; i < 40; ++i) burst += proto::encode(P15200{});
    // All forty requests arrive in one call, so the limit has to be checked between the messages
    // and not just after the read.
    server().receive(ann.session(), burst);
    EXPECT_TRUE(ann.session().isClosed());
    // The check follows an answer that is already written, so the output may pass the cap by one
    // answer, but not by two.
    EXPECT_LE(ann.session().takeOutput().size(), GameServer::kMaxPendingOutput + answerBytes);

    // What still waits for the socket counts as well.
    GameClient bea = play("贝");
    fill(bea);
    // The third argument is what the socket still holds, here half an answer below the cap. The
    // first answer passes the cap, so the session ends with exactly one answer written.
    server().receive(bea.session(), burst, GameServer::kMaxPendingOutput - answerBytes / 2);
    EXPECT_TRUE(bea.session().isClosed());
    EXPECT_EQ(bea.session().takeOutput().size(), answerBytes);
}

TEST_F(ServerMail, ABoxBeyondWhatOneAnswerCarriesComesInSeveralWithEveryGift) {
    GameClient ann = play("安");
    listOf(ann);
    // Mails of a bag that stays full, each with a long list of what it holds, more than a frame's worth of them.
    const std::string content = "{mail,1}{item," + std::string(400, '7') + "}";
    std::vector<MailRecord>& held = ann.session().state<Mailbox>().mails;
    held.clear();
    // The texts alone come to more than two full frames, so at least three answers are needed. The
    // ids count up from 0 to make a lost, doubled or misplaced mail visible.
    for (uint32_t i = 0; held.size() * content.size() <= 2 * proto::kMaxFrameLength; ++i) {
        held.push_back({.id = Int64{1, i}, .subject = "背包已满", .content = content, .items = {{4000011, 1, 1, {}}}});
    }

    ann.send(P15200{});
    const std::vector<U15201> answers = ann.takeAll<U15201>();
    EXPECT_GT(answers.size(), 2u);
    std::vector<uint32_t> ids;
    for (const U15201& answer : answers) {
        for (const MailRecord& mail : answer.mails) {
            // A mail counts only if its gift came along, so an answer that dropped gifts to save
            // room would fail the comparison below.
            if (!mail.items.empty()) ids.push_back(mail.id.low);
        }
    }
    ASSERT_EQ(ids.size(), held.size());
    for (uint32_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], i);

    // The reference still points to the session's own mailbox, so clearing it empties the box that
    // the next request reads.
    held.clear();
    ann.send(P15200{});
    EXPECT_THAT(ann.take<U15201>().mails, testing::IsEmpty()) << "an empty box still answers";
}

}  // namespace
}  // namespace devserver
