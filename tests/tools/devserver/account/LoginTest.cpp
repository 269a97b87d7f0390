/*
 * Drives the account web service and the game login as one chain: registering, logging in for a
 * proof, trading the proof for a ticket, and entering play with that ticket. Web requests are
 * forms signed with a shared key, and most go to a service built for that one request, so whatever
 * links two requests has to live in the store. The tests about slowed checks keep one service
 * instead and supply its wait callback, which lets them decide whether time passes. The last tests
 * speak the game protocol through clients, where a counting feature registered for the whole
 * program records entries and departures. Restarts in the middle of a test show what was saved
 * rather than merely remembered.
 */
#include "devserver/account/AccountService.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;
using engine::Json;
using native::Form;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

// Per-role state of the counter below, saved under kKey. FIELDS names the members that are written
// and read back, so a member left out of it would return to its default after a restart.
struct Visits {
    static constexpr std::string_view kKey = "testVisits";

    int entered = 0;
    int left = 0;
    // Integer keys, vectors and a two-part integer together, so the round trip through the save
    // covers nested values as well as plain counts.
    std::map<int, std::vector<Int64>> friends;
    FIELDS(entered, left, friends)
};

/// Counts for one role only, as it is part of every server in this program.
class VisitCounter final : public GameFeature {
    void onEnterPlay(Session& player) override {
        if (player.role().name == "访客") ++player.state<Visits>().entered;
    }
    void onLeavePlay(Session& player) override {
        if (player.role().name == "访客") ++player.state<Visits>().left;
    }
};

// An object at namespace scope, so the feature is registered during static initialization, before
// a test builds its server.
const GameFeature::Registration<VisitCounter> kRegistration;

class DevServerLogin : public GameTest {
protected:
    // Takes the form by value, so a caller can sign the same base form again. The sign covers just
    // the listed fields, and the time is the store's clock at this moment: a form that is kept
    // while the clock advances grows old.
    Form signedForm(Form form, std::initializer_list<std::string_view> fields) {
        form.add("cid", "0").add("time", std::to_string(store().now()));
        return form.add("sign", form.select(fields).signature("web-key"));
    }

    // Serves both registering and logging in. The repeated password travels in the form but is not
    // among the signed fields.
    Form signIn(const std::string& account, const std::string& password) {
        return signedForm({{"account", account}, {"password", password}, {"re_password", password}},
                          {"cid", "account", "password", "os", "device", "time"});
    }

    // The proof is not among the signed fields, so the sign is right whatever proof is passed, and
    // a refusal in these tests comes from the proof or the account.
    Form serverList(const std::string& account, const std::string& proof) {
        return signedForm({{"account", account}, {"openkey", proof}}, {"cid", "account", "os", "device", "time"});
    }

    // Fixed to the account alice1. As with the server list, the proof stays outside the sign,
    // while the server's id is inside it.
    Form roleCheck(const std::string& proof, int srvId = kServerId) {
        return signedForm({{"account", "alice1"}, {"openkey", proof}, {"srv_id", std::to_string(srvId)}},
                          {"cid", "account", "os", "device", "srv_id", "rid", "time"});
    }

    // Builds a new service for each request, so failures counted or proofs issued can reach the
    // next request only through the store. No wait callback is given here.
    Json answer(const std::string& action, const Form& form) {
        return AccountService(store(), {.webKey = "web-key"}).answer(action, form);
    }

    /// The id of the refusal's text, or 0.
    int refusal(const std::string& action, const Form& form) { return answer(action, form).get("error", 0).asInt(); }

    /// What the reply gives, or an empty text.
    std::string given(const std::string& key, const std::string& action, const Form& form) {
        return answer(action, form).get(key, "").asString();
    }

    // Needs both signs of success: the reply arrived and the session is still open. Each call uses
    // a new client, so one refused login cannot affect the next.
    bool isLoginAccepted(const P10011& login) {
        GameClient client(server());
        client.send(login);
        return !client.takeAll<U10012>().empty() && !client.session().isClosed();
    }
};

TEST_F(DevServerLogin, TheWebSideChecksSignsAndPasswordsAcrossARestart) {
    // The five characters of "short" are too few, while the six of "secret" pass two lines on. The
    // name is refused for its path characters, with a code of its own.
    EXPECT_EQ(refusal("register", signIn("alice1", "short")), 9005);
    EXPECT_EQ(refusal("register", signIn("a/../b", "secret")), 9079);
    EXPECT_EQ(refusal("register", signIn("alice1", "secret")), 0);
    // After this the refusals can only come from the saved account, as the server has started
    // anew.
    restart();
    EXPECT_EQ(refusal("register", signIn("alice1", "another")), 9012);
    EXPECT_EQ(refusal("login", signIn("nobody", "secret")), 9013);
    EXPECT_EQ(refusal("login", signIn("alice1", "Secret")), 9014);
    // A missing sign and a wrong one are told apart, 9008 against 9009, and neither gets as far as
    // a password answer even though the password is right.
    EXPECT_EQ(refusal("login", {{"account", "alice1"}, {"password", "secret"}}), 9008);
    EXPECT_EQ(refusal("login", {{"account", "alice1"}, {"password", "secret"}, {"sign", "0"}}), 9009);

    const Form change{
        {"account", "alice1"}, {"old_password", "secret"}, {"password", "newest"}, {"re_password", "newest"}};
    EXPECT_EQ(refusal("password", signedForm(change, {"cid", "account", "time"})), 0);
    // The same change sent again fails, because the first one already replaced the old password it
    // shows.
    EXPECT_EQ(refusal("password", signedForm(change, {"cid", "account", "time"})), 9014);

    // Signed once and sent twice. Its time is right at first and 601 seconds old the second time,
    // when the age alone gets it refused.
    const Form login = signIn("alice1", "newest");
    EXPECT_EQ(refusal("login", login), 0);
    advance(601);
    EXPECT_EQ(refusal("login", login), 9001);
}

TEST_F(DevServerLogin, ARegistrationKeepsToTheFieldsBoundsAndLeavesAnAccountThatHoldsRolesToItsOwner) {
    // An earlier version's kit kept its roles under its account with no credential.
    store().roles.create({.account = "desktop", .srvId = kServerId, .name = "旧日"});
    const std::string longest(AccountService::kMaxNameBytes, 'n');
    const std::string huge(1 << 20, 'n');
    struct Case {
        std::string account;
        std::string password;
        int refusal;
    };
    // Each bound is tried from both sides: one byte over is refused and the exact length passes.
    // The last case therefore registers the longest name, and the logins at the end of the test
    // rely on that account.
    const Case cases[] = {
        {"desktop", "secret", 9012},
        {longest + "n", "secret", 9060},
        {huge, "secret", 9060},
        {longest, std::string(AccountService::kMaxNewPasswordBytes + 1, 'p'), 9062},
        {longest, std::string(AccountService::kMaxNewPasswordBytes, 'p'), 0},
    };
    for (const Case& sent : cases) {
        EXPECT_EQ(refusal("register", signIn(sent.account, sent.password)), sent.refusal) << sent.account.size();
    }
    // The name counts as taken because roles are kept under it, yet the refused registration must
    // not have left a credential there.
    EXPECT_FALSE(store().accounts.exists("desktop"));
    EXPECT_FALSE(store().accounts.exists(huge));
    // Nor is a name or password that no account can have looked for.
    EXPECT_EQ(refusal("login", signIn(huge, "secret")), 9060);
    EXPECT_EQ(refusal("srv_list", serverList(huge, "secret")), 9060);
    EXPECT_EQ(refusal("kit_login", signedForm({{"account", huge}, {"secret", std::string(32, 's')}}, {})), 9060);
    // Logging in has a bound of its own, kMaxPasswordBytes, apart from kMaxNewPasswordBytes, which
    // limits what may be newly set.
    EXPECT_EQ(refusal("login", signIn(longest, std::string(AccountService::kMaxPasswordBytes + 1, 'p'))), 9062);
    EXPECT_EQ(refusal("login", signIn(longest, std::string(AccountService::kMaxNewPasswordBytes, 'p'))), 0);
}

TEST_F(DevServerLogin, PasswordsThatAnEarlierVersionKeptSignInAndChangeBackToWhatTheRegisterScreenTakes) {
    // An earlier version took any new password: the password fields take 35 characters, of Chinese too.
    const auto chinese = [](size_t characters) {
        std::string text;
        for (size_t character = 0; character < characters; ++character) text += "密";
        return text;
    };
    const std::string twelve = chinese(12);  // 36 bytes
    const std::string longest = chinese(35);
    // Written straight into the store, past the bound that the service puts on new passwords. Each
    // character takes three bytes in UTF-8, so these are 36 and 105 bytes long.
    store().accounts.setPassword("alice1", twelve);
    store().accounts.setPassword("bob1", longest);
    restart();
    for (const auto& [account, password] : {std::pair("alice1", twelve), std::pair("bob1", longest)}) {
        SCOPED_TRACE(password.size());
        EXPECT_EQ(refusal("login", signIn(account, password)), 0);
        EXPECT_EQ(refusal("srv_list", serverList(account, password)), 0) << "the password in place of a proof";
        const auto change = [&](const std::string& to) {
            const Form form{{"account", account}, {"old_password", password}, {"password", to}, {"re_password", to}};
            return refusal("password", signedForm(form, {"cid", "account", "time"}));
        };
        // The refused change comes first, as it must leave the old password in force for the next
        // one to show. 36 bytes are too many for a new password and 33 are not, though the 36-byte
        // password still signs in.
        EXPECT_EQ(change(std::string(36, 'p')), 9062) << "longer than the register screen takes";
        EXPECT_EQ(change(chinese(11)), 0) << "33 bytes";
        EXPECT_EQ(refusal("login", signIn(account, chinese(11))), 0);
    }
}

TEST_F(DevServerLogin, WrongPasswordsSlowAnAccountsChecksDownButNeverRefuseItsRightOnes) {
    // The same guesses run twice, under accounts of their own so that the second run starts
    // without failures. In the first the clock moves by each wait; in the second it stands still,
    // as if the guesses had arrived together.
    for (const bool timePasses : {true, false}) {
        SCOPED_TRACE(timePasses ? "one guess after another" : "guesses all at once");
        const std::string owner = timePasses ? "alice1" : "alice2";
        const std::string other = timePasses ? "bob1" : "bob2";
        double waited = 0;
        // Stands in for sleeping: it adds up the seconds asked for, and moves the test's clock
        // only when time is meant to pass.
        AccountService service(store(), {.webKey = "web-key", .wait = [&](double seconds) {
                                             waited += seconds;
                                             if (timePasses) advance(seconds);
                                         }});
        const auto refusalOf = [&](const std::string& action, const Form& form) {
            return service.answer(action, form).get("error", 0).asInt();
        };
        refusalOf("register", signIn(owner, "secret"));
        refusalOf("register", signIn(other, "secret"));
        // Fetched before any wrong guess, so that it can be shown later, when the account's
        // password checks are slowed.
        const std::string proof = service.answer("login", signIn(owner, "secret")).get("openkey", "").asString();

        std::map<int, int> refusals;
        for (int guess = 0; guess < 30; ++guess) {
            const std::string password = fmt::format("guess{}", guess);
            // Odd guesses go to the login and even ones to the server list, so both ways of trying
            // a password feed the same count. With thirty guesses that makes fifteen answers of
            // 9014 and fifteen of 9009.
            ++refusals[guess % 2 ? refusalOf("login", signIn(owner, password))
                                 : refusalOf("srv_list", serverList(owner, password))];
        }
        if (timePasses) {
            EXPECT_THAT(refusals, ElementsAre(Pair(9009, 15), Pair(9014, 15)));
            EXPECT_GE(waited, 20) << "thirty guesses take their time";
            EXPECT_EQ(refusalOf("login", signIn(owner, "secret")), 0) << "the right password, in its turn";
            // A payment's check waits for nothing, as its caller holds the lock: a password before its turn fails.
            EXPECT_FALSE(service.proves(owner, "secret"));
            // The right password failed a line ago only because its turn had not come; one second
            // later the same call succeeds.
            advance(1);
            EXPECT_TRUE(service.proves(owner, "secret"));
        } else {
            // With the clock still, the turns lie further and further ahead, until guesses are
            // turned away with 9015 instead of waiting. That also keeps the total wait bounded.
            EXPECT_GT(refusals[9015], 15) << "those that would wait too long are refused unread";
            EXPECT_LE(waited, 30);
        }
        // Compared exactly, which is sound for a double here because nothing may be added to it
        // between the readings.
        const double before = waited;
        EXPECT_EQ(refusalOf("srv_list", serverList(owner, proof)), 0) << "an issued proof";
        EXPECT_TRUE(service.proves(owner, proof));
        EXPECT_EQ(refusalOf("login", signIn(other, "secret")), 0) << "another account";
        EXPECT_EQ(waited, before) << "neither waits";
        // After 601 seconds the owner's password passes without adding to the wait, so the
        // failures no longer count.
        advance(601);
        EXPECT_EQ(refusalOf("login", signIn(owner, "secret")), 0) << "the wrong ones are forgotten";
        EXPECT_EQ(waited, before);
    }
}

TEST_F(DevServerLogin, FewChecksOfAllAccountsWaitTheirTurnAtOnceAndAnIssuedProofWaitsBehindNone) {
    // Throwaway accounts, each past its free failures, whose checks come in while the ones before them wait.
    constexpr int kAccounts = 20;
    const auto throwaway = [](int number) { return fmt::format("throwaway{}", number); };
    // Left empty while the accounts are prepared, so waits during the setup return at once. The
    // service's callback holds it by reference and sees the function assigned later.
    std::function<void(double)> wait;
    AccountService service(store(), {.webKey = "web-key", .wait = [&](double seconds) {
                                         if (wait) wait(seconds);
                                     }});
    const auto refusalOf = [&](const std::string& action, const Form& form) {
        return service.answer(action, form).get("error", 0).asInt();
    };
    service.answer("register", signIn("alice1", "secret"));
    const std::string proof = service.answer("login", signIn("alice1", "secret")).get("openkey", "").asString();
    for (int number = 0; number < kAccounts; ++number) {
        service.answer("register", signIn(throwaway(number), "secret"));
        // Six wrong logins leave each account with enough failures that its next check has to
        // wait.
        for (int guess = 0; guess < 6; ++guess) service.answer("login", signIn(throwaway(number), "wrong"));
    }

    int next = 0;
    size_t waiting = 0;
    size_t mostWaiting = 0;
    std::vector<int> refusals;
    std::vector<int> meanwhile;
    // Plays the requests that come in during a wait by sending the next account's check from
    // inside it. The calls nest: the first check waits, its wait starts the second, and so on
    // until one is refused with 9015 without waiting. Then the calls return in reverse, and each
    // check that waited gets its 9014.
    wait = [&](double) {
        mostWaiting = std::max(mostWaiting, ++waiting);
        if (next < kAccounts) {
            // The index moves on before the call is made, so the nested call takes the following
            // account instead of repeating this one.
            const int refusal = refusalOf("login", signIn(throwaway(next++), "wrong"));
            refusals.push_back(refusal);
            if (refusal == 9015) {
                // Sent while every waiting place is taken. If either request waited, it would call
                // this function again and push mostWaiting past the limit checked below.
                meanwhile.push_back(refusalOf("srv_list", serverList("alice1", proof)));
                meanwhile.push_back(refusalOf("login", signIn("alice1", "secret")));
            }
        }
        --waiting;
    };
    // Starts the whole chain. It returns last, so its own answer is the last one recorded.
    // kAccounts has to be larger than kMostWaitingChecks, or no check would meet the limit.
    refusals.push_back(refusalOf("login", signIn(throwaway(next++), "wrong")));
    EXPECT_EQ(mostWaiting, AccountService::kMostWaitingChecks);
    EXPECT_EQ(std::ranges::count(refusals, 9015), 1) << "the one past the most, at once";
    EXPECT_EQ(std::ranges::count(refusals, 9014), AccountService::kMostWaitingChecks);
    EXPECT_THAT(meanwhile, ElementsAre(0, 0)) << "an issued proof and an account without failures wait for none";
    EXPECT_EQ(waiting, 0);
}

TEST_F(DevServerLogin, OnlyTheClientThatLoggedInListsAndEntersAndEachTicketServesOneGameLogin) {
    refusal("register", signIn("alice1", "secret"));
    refusal("register", signIn("bob1", "secret"));
    const std::string proof = given("openkey", "login", signIn("alice1", "secret"));
    const std::string bobsProof = given("openkey", "login", signIn("bob1", "secret"));
    ASSERT_THAT(proof, testing::SizeIs(64));

    // An empty proof, an invented one, and a real one that belongs to another account. All get the
    // same answer from both requests.
    for (const std::string& stranger : {std::string(), std::string("forged"), bobsProof}) {
        EXPECT_EQ(refusal("srv_list", serverList("alice1", stranger)), 9009) << stranger;
        EXPECT_EQ(refusal("login_role", roleCheck(stranger)), 9009) << stranger;
    }
    EXPECT_EQ(refusal("srv_list", serverList("nobody", proof)), 9013);
    EXPECT_EQ(refusal("srv_list", serverList("alice1", proof)), 0);
    EXPECT_EQ(refusal("login_role", roleCheck(proof, 10120)), 9016);

    // The login key alone, which every client holds, is no longer enough, even while the account holds a ticket.
    EXPECT_FALSE(isLoginAccepted(signedLogin("alice1")));
    const std::string ticket = given("ticket", "login_role", roleCheck(proof));
    ASSERT_FALSE(ticket.empty());
    EXPECT_FALSE(isLoginAccepted(signedLogin("alice1")));
    EXPECT_FALSE(isLoginAccepted(signedLogin("bob1", ticket)));
    // Changed after signing, so the sign no longer fits the message although the ticket is the
    // right one.
    P10011 forged = signedLogin("alice1", ticket);
    ++forged.timestamp;
    EXPECT_FALSE(isLoginAccepted(forged));
    // The refused logins above did not use the ticket up; this accepted one does, and the same
    // login fails right after it.
    EXPECT_TRUE(isLoginAccepted(signedLogin("alice1", ticket)));
    EXPECT_FALSE(isLoginAccepted(signedLogin("alice1", ticket)));

    const std::string late = given("ticket", "login_role", roleCheck(proof));
    // A ticket that was never used also ends, here after 301 seconds.
    advance(301);
    EXPECT_FALSE(isLoginAccepted(signedLogin("alice1", late)));

    // A name past the account's bound is looked for nowhere, even one that an earlier version let hold a ticket.
    const std::string longest(AccountService::kMaxNameBytes, 'n');
    for (const std::string& name : {longest, longest + "n"}) {
        // Issued by the store directly, so both names hold a ticket and only their length can
        // decide the outcome.
        const std::string held = store().accounts.issueTicket(name, store().now());
        EXPECT_EQ(isLoginAccepted(signedLogin(name, held)), name == longest) << name.size();
    }

    // A client that shows the password, as the protocol first had it, still passes; a new password ends the proofs.
    EXPECT_EQ(refusal("login_role", roleCheck("secret")), 0);
    const Form change{
        {"account", "alice1"}, {"old_password", "secret"}, {"password", "newest"}, {"re_password", "newest"}};
    EXPECT_EQ(refusal("password", signedForm(change, {"cid", "account", "time"})), 0);
    // The proof was issued under the old password and ends with it, while Bob's, from another
    // account, goes on working.
    EXPECT_EQ(refusal("srv_list", serverList("alice1", proof)), 9009);
    EXPECT_EQ(refusal("srv_list", serverList("bob1", bobsProof)), 0);

    GameClient stranger(server());
    // This client never logged in. Its request for a role list goes unanswered, but the time
    // request after it is answered, so the connection itself still works.
    stranger.send(P10013{.srv_id = kServerId});
    stranger.send(P10000{});
    EXPECT_THAT(stranger.takeAll<U10014>(), IsEmpty());
    EXPECT_EQ(stranger.take<U10001>().time, store().now());
}

TEST_F(DevServerLogin, AKitsAccountEntersOnlyWithASessionIssuedToTheKitsCredential) {
    // Unlike the forms above, this one is signed over every field it holds and carries no time.
    const auto kitLogin = [](const std::string& account, const std::string& secret) {
        Form form{{"account", account}, {"secret", secret}};
        return form.add("sign", form.signature("web-key"));
    };
    const std::string kitKey(32, 'k');
    // The first login under a free name ties the account to this key; a different key for the same
    // name is refused further down. The session it returns is then used where others show a proof.
    const std::string session = given("session", "kit_login", kitLogin("kitplayer", kitKey));
    ASSERT_EQ(session.size(), 64u);
    EXPECT_EQ(refusal("srv_list", serverList("kitplayer", session)), 0);
    const std::string ticket =
        given("ticket", "login_role",
              signedForm({{"account", "kitplayer"}, {"openkey", session}, {"srv_id", std::to_string(kServerId)}},
                         {"cid", "account", "os", "device", "srv_id", "rid", "time"}));
    EXPECT_TRUE(isLoginAccepted(signedLogin("kitplayer", ticket)));
    EXPECT_NE(given("session", "kit_login", kitLogin("kitplayer", kitKey)), session) << "each login a new one";

    // Another install's kit cannot sign the account in, and neither a session that anyone can compute from the name
    // and the web key nor another account's lets anyone in.
    EXPECT_EQ(refusal("kit_login", kitLogin("kitplayer", std::string(32, 'x'))), 9014);
    const std::string someones = given("session", "kit_login", kitLogin("someone", std::string(32, 's')));
    // An unfit proof gets 9013 here, as for an unknown account, because this account has no
    // password. For alice1, who has one, the kit's session gets 9009.
    for (const std::string& forged : {Form{{"account", "kitplayer"}}.signature("web-key"), someones, std::string()}) {
        EXPECT_EQ(refusal("srv_list", serverList("kitplayer", forged)), 9013) << forged;
    }
    EXPECT_EQ(refusal("srv_list", serverList("nobody", Form{{"account", "nobody"}}.signature("web-key"))), 9013);
    EXPECT_EQ(refusal("register", signIn("kitplayer", "secret")), 9012) << "nor may anyone give it a password";
    EXPECT_EQ(refusal("login", signIn("kitplayer", "secret")), 9013);

    refusal("register", signIn("alice1", "secret"));
    EXPECT_EQ(refusal("kit_login", kitLogin("alice1", kitKey)), 9012) << "an account with a password is not the kit's";
    EXPECT_EQ(refusal("srv_list", serverList("alice1", session)), 9009);
    EXPECT_EQ(refusal("kit_login", kitLogin("a:b", kitKey)), 9079);
}

// What cannot be saved is not made, and the screen that waits for the role is told.
TEST_F(DevServerLogin, ARoleThatCannotBeSavedIsNotMadeAndTheClientIsTold) {
    GameClient client = logIn("bob");
    // Ids follow the number of roles, so the next one, and with it the file to block, can be
    // worked out beforehand.
    const Int64 next = roleIdOf(kServerId, static_cast<uint32_t>(store().roles.all().size()) + 1);
    const std::filesystem::path file =
        engine::Files::instance->getWritablePath() / "roles" / fmt::format("{}.json", next);
    blockWritesTo(file);
    client.send(P10017{.role_name = "青丘", .srv_id = kServerId});
    EXPECT_THAT(client.take<U10005>().msg, HasSubstr(Session::kNotSaved));
    EXPECT_THAT(client.takeAll<U10018>(), testing::IsEmpty());
    // The failed role must not stay in memory either, or its name would count as taken in the
    // second attempt.
    EXPECT_EQ(store().roles.findByName("青丘"), nullptr);

    unblockWritesTo(file);
    client.send(P10017{.role_name = "青丘", .srv_id = kServerId});
    // The same id as predicted before the failure, so the failed attempt used none up.
    EXPECT_EQ(client.take<U10018>().role_id, next);
}

TEST_F(DevServerLogin, RolesAreCreatedUnderFreeNamesAndEnteredOnlyByTheirAccount) {
    const Int64 taken = play("青丘").session().role().id;
    // The server's number sits in the high half of the id, above its lowest six bits.
    EXPECT_EQ(taken.high >> 6, kServerId);
    EXPECT_NE(taken.low, 0u);

    GameClient client = logIn("bob");
    // A name in use, an empty one, one with markup characters and one of thirteen characters, all
    // refused with a notice about the name.
    for (const char* name : {"青丘", "", "<b>", "一二三四五六七八九十十一二"}) {
        client.send(P10017{.role_name = name, .srv_id = kServerId});
        EXPECT_THAT(client.take<U10005>().msg, HasSubstr("角色名")) << name;
    }
    // A name that is not UTF-8 goes no further than the codec, which drops the request unanswered.
    client.send(P10017{.role_name = "\xFF", .srv_id = kServerId});
    EXPECT_THAT(client.takeAll<U10005>(), testing::IsEmpty());
    EXPECT_THAT(client.takeAll<U10018>(), testing::IsEmpty());
    client.send(P10015{.sex = 1});
    // The name the server has just proposed must itself be acceptable and free.
    client.send(P10017{.role_name = client.take<U10016>().role_name, .srv_id = kServerId});
    EXPECT_NE(client.take<U10018>().role_id, taken);

    // The role belongs to another account than bob's, so entering is answered with res 0.
    client.send(P10019{.role_id = taken});
    EXPECT_EQ(client.take<U10003>().res, 0);
    EXPECT_THAT(server().players(), SizeIs(1));
}

TEST_F(DevServerLogin, ASecondLoginKicksTheFirstAndAFeaturesStateSurvivesARestart) {
    GameClient first = play("访客");
    // Set on the live session, so it has to pass to the second login and then through both
    // restarts. One half has all 32 bits set, which would show a sign or width lost in saving.
    first.session().state<Visits>().friends[3] = {{0xFFFFFFFF, 7}};
    GameClient second = play("访客");
    EXPECT_EQ(first.take<U10003>().res, U10003::kLoggedInElsewhere);

    server().broadcast(U10004{});
    EXPECT_THAT(first.takeAll<U10004>(), IsEmpty());
    EXPECT_THAT(second.takeAll<U10004>(), SizeIs(1));

    restart();
    restart();  // a run that never asks for the state keeps it too
    // Copied, because the client is a temporary that ends with this statement.
    const Visits visits = play("访客").session().state<Visits>();
    // Entered by the first client, the second and the one after the restarts. Left twice: when the
    // first was kicked and when the second's server stopped.
    EXPECT_EQ(visits.entered, 3);
    EXPECT_EQ(visits.left, 2);
    EXPECT_EQ(visits.friends.at(3).at(0), (Int64{0xFFFFFFFF, 7}));
}

}  // namespace
}  // namespace devserver
