/*
 * Checks the changes a player may make to a role's portrait, name and sex, which all go through
 * P12032 with a key that says which one is meant. A refusal comes back as a notice, while a
 * success reaches the player as an attribute change and onlookers as a message of their own. The
 * tests use a second client as the onlooker and empty its queue before the change they care about.
 * Name and sex each cost a card, which must be spent on success and kept on refusal.
 */
#include "data/cfg/AttrData.h"
#include "data/cfg/OutlookData.h"
#include "data/cfg/RoleChangeData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::ElementsAre;

// These keys are sent in the request and come back in the attribute changes, so the same constant
// serves to ask and to check.
constexpr uint8_t kPortrait = 92;
constexpr uint8_t kName = 55;
constexpr uint8_t kSex = 46;
constexpr uint32_t kDay = 86'400;

class ServerRoleChange : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    static std::vector<int> owned(const U12035& answer) {
        std::vector<int> ids;
        for (const auto& head : answer.owns) ids.push_back(head.own_id);
        return ids;
    }
    U12035 portraits(GameClient& client) {
        client.send(P12034{});
        return client.take<U12035>();
    }
    void giveCards(GameClient& client, int64_t count = 1) {
        const auto& costs = config::RoleChangeData.role_consume;
        // One call hands out both kinds of card, the same number of each, so a test may count one
        // kind and ignore the other.
        bag().give(client.session(),
                   {{costs.name_loss.value.base_id, 0, count}, {costs.sex_loss.value.base_id, 0, count}});
    }
    int64_t cards(GameClient& client, const config::Constant<config::ItemAmount>& cost) {
        return bag().count(client.session(), cost.value.base_id);
    }
    // The check empties the queue of notices, which lets the next call judge the next request
    // alone. A notice left over from something else would count as a refusal.
    static bool wasRefused(GameClient& client) { return !client.takeAll<U10005>().empty(); }
    /// The one attribute of a change, as (key, value).
    static std::pair<int, uint32_t> only(const std::vector<Attr32>& attrs) {
        // Anything but exactly one attribute gives the key -1, which no uint8_t key can equal, so
        // a message with extra attributes fails the comparison too.
        if (attrs.size() != 1) return {-1, 0};
        return {attrs[0].key, attrs[0].val};
    }
};

TEST_F(ServerRoleChange, PortraitsUnlockByLevelLoginDaysAndVip) {
    GameClient ann = enter("安");
    const U12035 first = portraits(ann);
    EXPECT_THAT(owned(first), ElementsAre(0));
    // Owned and locked portraits together must make up the whole configured list, so none may be
    // missing or sent twice without the other side falling short.
    EXPECT_EQ(first.owns.size() + first.list.size(), config::RoleChangeData.role_head_list.size());

    roles().set(ann.session(), "vip_lev", 2);
    EXPECT_THAT(owned(portraits(ann)), ElementsAre(0, 105, 201));

    // The day has to pass and the role has to come in again: 101 joins the list at the second
    // login day, and the portraits gained by VIP level outlast the restart.
    skip(kDay);
    restart();
    GameClient again = enter("安");
    EXPECT_THAT(owned(portraits(again)), ElementsAre(0, 101, 105, 201)) << "a second day of logging in";
}

TEST_F(ServerRoleChange, OnlyAnOwnedPortraitIsWornAndThoseWhoSeeTheRoleAreTold) {
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    // Drops what the onlooker was told while arriving, so that the message taken later is the one
    // about the portrait.
    bob.takeAll<U13043>();
    ann.send(P12032{.key = kPortrait, .value = 105});
    EXPECT_TRUE(wasRefused(ann)) << "VIP 1 unlocks it";
    ann.send(P12032{.key = kPortrait, .value = 202});
    EXPECT_TRUE(wasRefused(ann)) << "no such portrait";
    EXPECT_EQ(roles().get(ann.session(), "icon"), 0);

    roles().set(ann.session(), "vip_lev", 1);
    // Raising the VIP level may itself send attribute changes; they are cleared so that the next
    // one taken answers the request.
    ann.takeAll<U12001>();
    ann.send(P12032{.key = kPortrait, .value = 105});
    EXPECT_EQ(only(ann.take<U12001>().attrs_32), std::pair(int{kPortrait}, 105u));
    EXPECT_EQ(ann.session().role().icon, 105u) << "the server list shows it too";
    const U13043 seen = bob.take<U13043>();
    EXPECT_EQ(seen.id, ann.session().role().id);
    EXPECT_EQ(only(seen.elems), std::pair(int{kPortrait}, 105u));
}

TEST_F(ServerRoleChange, ARenameChecksTheNameTheCardAndTheInterval) {
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    // In turn: an empty name, one character, seven characters, one with angle brackets, and the
    // name the other player bears. Names of two and three characters are accepted further down.
    for (const char* bad : {"", "甲", "一二三四五六七", "坏<b>", "博"}) {
        ann.send(P12032{.key = kName, .str = bad});
        EXPECT_TRUE(wasRefused(ann)) << bad;
    }
    ann.send(P12032{.key = kName, .str = "云中鹤"});
    EXPECT_TRUE(wasRefused(ann)) << "without a rename card";
    EXPECT_EQ(ann.session().role().name, "安");

    // Two cards are given so that the second rename, tried too early, can fail for the interval
    // alone and not for want of a card.
    giveCards(ann, 2);
    bob.takeAll<U13044>();
    ann.send(P12032{.key = kName, .str = "云中鹤"});
    const U12002 renamed = ann.take<U12002>();
    ASSERT_EQ(renamed.attrs_str.size(), 1u);
    EXPECT_EQ(renamed.attrs_str[0].key, kName);
    EXPECT_EQ(renamed.attrs_str[0].val, "云中鹤");
    EXPECT_EQ(ann.session().role().name, "云中鹤");
    EXPECT_EQ(cards(ann, config::RoleChangeData.role_consume.name_loss), 1);
    EXPECT_EQ(bob.take<U13044>().elems.at(0).val, "云中鹤");

    ann.send(P12032{.key = kName, .str = "鹤归"});
    EXPECT_TRUE(wasRefused(ann)) << "a day must pass";
    skip(kDay);
    ann.send(P12032{.key = kName, .str = "鹤归"});
    EXPECT_EQ(ann.take<U12002>().attrs_str.at(0).val, "鹤归");
    // Two cards less two successful renames leave none, so the early attempt in between took no
    // card.
    EXPECT_EQ(cards(ann, config::RoleChangeData.role_consume.name_loss), 0);
}

TEST_F(ServerRoleChange, ASexChangeTakesTheOtherSexAndItsCard) {
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    ann.send(P12032{.key = kSex, .value = 1});
    EXPECT_TRUE(wasRefused(ann)) << "without a card";
    giveCards(ann);
    // A card is in hand by now, so the value alone is the reason for refusing 0 and 2.
    for (const uint16_t same : {0, 2}) {
        ann.send(P12032{.key = kSex, .value = same});
        EXPECT_TRUE(wasRefused(ann)) << same;
    }
    ann.send(P12032{.key = 21, .value = 1});
    EXPECT_TRUE(wasRefused(ann)) << "only the portrait, the name and the sex change here";
    // The three refusals with a card in the bag have left it there.
    EXPECT_EQ(cards(ann, config::RoleChangeData.role_consume.sex_loss), 1);

    ann.takeAll<U12001>();
    bob.takeAll<U13043>();
    ann.send(P12032{.key = kSex, .value = 1});
    EXPECT_EQ(only(ann.take<U12001>().attrs_32), std::pair(int{kSex}, 1u));
    EXPECT_EQ(ann.session().role().sex, 1);
    EXPECT_EQ(only(bob.take<U13043>().elems), std::pair(int{kSex}, 1u));
    EXPECT_EQ(cards(ann, config::RoleChangeData.role_consume.sex_loss), 0);
}

TEST_F(ServerRoleChange, ASexChangePutsTheWornFashionOnInTheOtherSexsBody) {
    // A veteran is needed because the test starts from a fashion already worn.
    restart(0, true);
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    const int64_t femaleBody = roles().get(ann.session(), "skin_fashion");
    // A fashion's row holds one body for each sex. The row is found by the body now worn, in
    // res_xx, and res_xy of that same row is what must be worn after the change.
    const auto worn = std::ranges::find_if(config::OutlookData.DATA1,
                                           [&](const auto& entry) { return entry.second.res_xx == femaleBody; });
    ASSERT_NE(worn, config::OutlookData.DATA1.end()) << "a veteran wears a fashion";
    // If both sexes shared one body, the checks below would pass without anything having changed.
    ASSERT_NE(worn->second.res_xy, femaleBody);

    giveCards(ann);
    bob.takeAll<U13043>();
    ann.send(P12032{.key = kSex, .value = 1});
    EXPECT_EQ(roles().get(ann.session(), "skin_fashion"), worn->second.res_xy);
    // The number under which the attribute travels is read from the attribute table, since
    // messages carry numbers and not names.
    const auto fashionKey = static_cast<uint32_t>(config::AttrData.mapping.at("skin_fashion").number);
    std::vector<uint32_t> seen;
    // The onlooker may get several changes, the sex among them, so the values for the fashion are
    // gathered from the whole queue. Exactly one is expected: the old body must not be sent again
    // on the way.
    for (const U13043& change : bob.takeAll<U13043>())
        for (const Attr32& attr : change.elems)
            if (attr.key == fashionKey) seen.push_back(attr.val);
    EXPECT_THAT(seen, ElementsAre(static_cast<uint32_t>(worn->second.res_xy))) << "those who see the role are told";
}

}  // namespace
}  // namespace devserver
