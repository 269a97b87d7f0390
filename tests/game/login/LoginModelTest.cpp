/*
 * Checks LoginModel beneath its screens: which accounts it keeps in the UserDefault entry GACOUNT,
 * how the file accounts.key opens that entry, and how it reads server lists, history and flags.
 * The tests act through model(), which belongs to the booted client, and through further
 * LoginModel objects that read what earlier ones stored. A call of boot() starts the client again,
 * so an account that outlives it came from storage.
 */
#include "engine/io/Files.h"
#include "engine/io/UserDefault.h"
#include "game/login/LoginScenario.h"
#include "game/servicemgr/AccountInfo.h"
#include "native/Bridge.h"
#include "native/Secrets.h"

namespace game {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LoginData : public LoginScenario {
protected:
    static std::string stored() { return engine::UserDefault::instance->getStringForKey("GACOUNT"); }

    static std::vector<int> ids(const ServerList& servers) {
        std::vector<int> result;
        for (const ServerEntryPtr& server : servers) result.push_back(server->srvId);
        return result;
    }

    // Changes its own copy of the item, so a test can spoil or extend one field of a listed server
    // within an expression.
    static Json with(Json item, std::string_view key, Json value) {
        item.set(key, std::move(value));
        return item;
    }
};

TEST_F(LoginData, TwentyAccountsAreRememberedMostRecentFirst) {
    // One account more than the twenty that are kept, so user1, the oldest, drops out. Saving
    // user5 again must move it to the front without using a second place; a duplicate would push
    // out user2 as well.
    for (int i = 1; i <= 21; ++i) model().setAccountPwd(fmt::format("user{}", i), fmt::format("pwd{}", i));
    model().setAccountPwd("user5", "changed");

    // A new model sees just what was stored, so the checks cover the saved form and not the first
    // model's memory.
    LoginModel next;
    EXPECT_EQ(next.getAccountList().size(), 20u);
    EXPECT_EQ(next.getLoginAccount(), "user5");
    EXPECT_EQ(next.getPwdByAccount("user5"), "changed");
    EXPECT_EQ(next.getPwdByAccount("user2"), "pwd2");
    EXPECT_EQ(next.getPwdByAccount("user1"), std::nullopt);

    next.delAccount("user5");
    EXPECT_EQ(next.getLoginAccount(), "user21");
    for (const std::string& name : next.getAccountList()) next.delAccount(name);
    EXPECT_EQ(next.getLoginAccount(), "");
    // Removing the last account leaves the entry empty instead of holding encoded empty lists.
    EXPECT_EQ(stored(), "");

    // With this flag set, the model still knows the account for now, but writes nothing.
    loginAccount.accountInfo.isNotRember = true;
    next.setAccountPwd("channel", "");
    EXPECT_EQ(next.getLoginAccount(), "channel");
    EXPECT_EQ(stored(), "");
}

TEST_F(LoginData, PasswordsAreEncryptedUnderThisInstallationsKeyAndMayHoldSeparators) {
    model().setAccountPwd("bob", "100%41");
    model().setAccountPwd("ann", "secret");
    // Three lists parted by = run in the same order, latest account first: names, passwords,
    // services. The percent sign stands unescaped here, and the password must still come back as
    // 100%41 and not as 100A.
    EXPECT_EQ(native::Bridge::instance->decode(stored()),
              "ann,bob=secret,100%41=https://admin.test:443,https://admin.test:443");
    EXPECT_THAT(stored(), Not(HasSubstr("secret")));
    // Name and password contain the very signs that part the lists, and the %2C must not come back
    // as a comma.
    model().setAccountPwd("a,b", "x=1,+%2C");

    boot();
    EXPECT_THAT(model().getAccountList(), ElementsAre("a,b", "ann", "bob"));
    EXPECT_EQ(model().getPwdByAccount("a,b"), "x=1,+%2C");
    EXPECT_EQ(model().getPwdByAccount("bob"), "100%41");

    const auto keyFile = engine::Files::instance->getWritablePath() / "accounts.key";
    EXPECT_EQ(std::filesystem::status(keyFile).permissions(), native::kOwnerOnly);
    std::filesystem::remove(keyFile);
    boot();
    EXPECT_THAT(model().getAccountList(), IsEmpty());
}

TEST_F(LoginData, AKeyThatCannotBeReadIsSetAsideWithTheAccountsItOpens) {
    model().setAccountPwd("ann", "secret");
    const std::string sealed = stored();
    const auto folder = engine::Files::instance->getWritablePath();
    const std::string key = engine::readFile(folder / "accounts.key").value();
    // Damages the key alone; the stored accounts remain as they were.
    engine::writeFileAtomically(folder / "accounts.key", "cut short");

    boot();
    EXPECT_THAT(model().getAccountList(), IsEmpty());
    // Key and accounts are set aside under the same number, so that a pair that belongs together
    // can be found again.
    EXPECT_EQ(engine::readFile(folder / "accounts.key.unreadable-1"), "cut short");
    EXPECT_EQ(engine::UserDefault::instance->getStringForKey("GACOUNT.unreadable-1"), sealed);
    // Saving now makes a new key of full length, and must leave the accounts set aside untouched.
    model().setAccountPwd("bob", "other");
    EXPECT_EQ(engine::readFile(folder / "accounts.key").value().size(), key.size());
    EXPECT_EQ(engine::UserDefault::instance->getStringForKey("GACOUNT.unreadable-1"), sealed);

    // The key put back opens them again.
    engine::writeFileAtomically(folder / "accounts.key", key);
    // The accounts go back along with their key, because the entry now holds bob, sealed under the
    // new one.
    engine::UserDefault::instance->setStringForKey("GACOUNT", sealed);
    boot();
    EXPECT_THAT(model().getAccountList(), ElementsAre("ann"));
    EXPECT_FALSE(std::filesystem::exists(folder / "accounts.key.unreadable-2"));
}

TEST_F(LoginData, AnAccountsPasswordIsOfferedOnlyToTheServiceThatTookIt) {
    // Sets the admin address before making the model, so its accounts are judged against the
    // service named in the call.
    const auto serveFrom = [](const char* admin) {
        native::Bridge::instance->setAllUrl({.admin = admin});
        return LoginModel();
    };
    model().setAccountPwd("ann", "for the first");
    LoginModel other = serveFrom("http://admin.test:8080/");
    EXPECT_THAT(other.getAccountList(), IsEmpty());
    EXPECT_EQ(other.getLoginAccount(), "");
    EXPECT_EQ(other.getPwdByAccount("ann"), std::nullopt);
    other.setAccountPwd("ann", "for the second");
    other.setAccountPwd("bob", "only here");
    // This rewrites the entry while the first service's ann lies in it unseen; the checks below
    // show that she survives.
    other.delAccount("bob");

    // Case and path do not count, so this is the service that took the first password.
    LoginModel first = serveFrom("HTTPS://Admin.test:443/other/path");
    EXPECT_THAT(first.getAccountList(), ElementsAre("ann"));
    EXPECT_EQ(first.getLoginAccount(), "ann");
    EXPECT_EQ(first.getPwdByAccount("ann"), "for the first");
    EXPECT_EQ(serveFrom("http://admin.test:8080/").getPwdByAccount("ann"), "for the second");
    // The port counts: without 8080 this is a third service, which has no password for ann.
    EXPECT_EQ(serveFrom("http://admin.test/").getPwdByAccount("ann"), std::nullopt);
}

TEST_F(LoginData, AccountsRememberedWithoutTheirServiceAreListedButTheirPasswordsStayPut) {
    // An entry of two lists, names and passwords, which does not say which service took them.
    engine::UserDefault::instance->setStringForKey("GACOUNT", native::Bridge::instance->encode("ann,bob=secret,pwd2"));
    boot();
    EXPECT_THAT(model().getAccountList(), ElementsAre("ann", "bob"));
    EXPECT_EQ(model().getLoginAccount(), "");
    EXPECT_EQ(model().getPwdByAccount("ann"), std::nullopt);

    model().setAccountPwd("ann", "typed again");
    model().delAccount("bob");
    EXPECT_THAT(model().getAccountList(), ElementsAre("ann"));
    EXPECT_EQ(model().getPwdByAccount("ann"), "typed again");
    // Now ann stands twice: as typed, with her service, and as before, with an empty service after
    // the last comma. The old entry of bob is gone.
    EXPECT_EQ(native::Bridge::instance->decode(stored()), "ann,ann=typed again,secret=https://admin.test:443,");
}

TEST_F(LoginData, ABuildWithAChannelKitRemembersAccountsOnlyWhenItOffersTheAccountLogin) {
    settings.set("HasSDK", "true");
    // The value 2 comes last because what it stores outlives a boot and would spoil the check of a
    // value after it.
    for (const std::string variant : {"", "1", "2"}) {
        settings.set("ShowSDKLoginView", variant);
        boot();
        model().setAccountPwd("ann", "secret");
        EXPECT_EQ(stored().empty(), variant != "2") << variant;
    }
}

TEST_F(LoginData, ServersAreGroupedByFiftyWithTheNewestFirst) {
    Json::Array all;
    // Gives 120 servers, 10120 down to 10001. Among them 59 divides just 10030 and 10089, so these
    // two have status 1 and are the recommended ones.
    for (int id = 10120; id > 10000; --id) all.push_back(listedServer(id, id % 59 == 0 ? 1 : 2));
    model().setServerList(all);

    std::vector<std::string> groups;
    for (const ServerGroup& group : model().getGroupList()) {
        groups.push_back(fmt::format("{} {}", group.title, group.serverList.size()));
    }
    // The group of recent servers is there even when empty. The others are counted from the
    // oldest, so the newest group is the one left short, with 20.
    EXPECT_THAT(groups, ElementsAre("最近登录 0", "101-150服 20", "51-100服 50", "1-50服 50"));
    EXPECT_EQ(model().getGroupList().at(1).serverList.front()->displayId, 120);
    EXPECT_THAT(ids(model().getRecommendList()), ElementsAre(10089, 10030));
    // Without a history, the first recommended server, 10089, serves as the last one.
    EXPECT_EQ(model().getLastServerInfo(), model().getRecommendList().front());
    EXPECT_NE(model().getLastServerInfo(), model().getAllServerList()->at(88));

    // A new list, as after signing in with another account, forgets the entry chosen from the old one.
    model().setSelectedServerInfo(model().getGroupList().at(1).serverList.front());
    // Keeps 10120 down to 10071. They form one group beside the recent one, so the grouping goes
    // by place in the list; going by id would split them after 10100.
    all.resize(50);
    model().setServerList(all);
    EXPECT_EQ(model().getGroupList().size(), 2u);
    EXPECT_EQ(model().getSelectedServerInfo(), nullptr);
}

TEST_F(LoginData, TheHistoryGivesTheLastServerAndTheRolesAndBadItemsAreSkipped) {
    const auto played = [](int id) { return with(listedServer(id), "role_name", fmt::format("role{}", id)); };
    // The entry whose srv_id is a word is dropped, which leaves 3 as the last one played.
    model().setHistory(Json::Array{played(1), played(2), played(3), with(played(4), "srv_id", "four")});
    // Server 5 stays listed although its status is text, but is not recommended for it. A bare
    // number, an empty object, a port above 65535, an empty host and a time beyond any integer
    // type each cost their own item and no other.
    model().setServerList(Json::Array{listedServer(1), with(listedServer(5), "status", "1"), 6, Json::Members{},
                                      with(listedServer(7), "port", 65536), with(listedServer(8), "host", Json()),
                                      with(listedServer(9), "open_time", 1e30)});

    EXPECT_THAT(ids(model().getHistoryList()), ElementsAre(3, 2));
    EXPECT_EQ(model().getLastServerInfo()->srvId, 3);
    EXPECT_THAT(ids(*model().getAllServerList()), ElementsAre(1, 5));
    EXPECT_THAT(ids(model().getRecommendList()), ElementsAre(1));
    // The role comes from the history, matched by server id; server 5 is not in the history and
    // has none.
    EXPECT_EQ(model().getRecommendList().at(0)->roleName, "role1");
    EXPECT_EQ(model().getAllServerList()->at(1)->roleName, std::nullopt);
}

TEST_F(LoginData, OnlyATrueValueWhiteLists) {
    // Numbers and their text count alike, and an empty text or an empty Json counts as false.
    const std::pair<Json, bool> cases[] = {{1, true},    {0, false},  {"1", true},     {"0", false},
                                           {true, true}, {"", false}, {Json(), false}, {false, false}};
    for (const auto& [isAdmin, expected] : cases) {
        model().setIsWhiteList(isAdmin);
        EXPECT_EQ(model().getIsWhiteList(), expected) << isAdmin.dump();
    }
}

}  // namespace
}  // namespace game
