#include <gmock/gmock.h>

#include "data/cfg/FabaoData.h"
#include "data/proto/proto_115.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_202.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFoxTotemItem = 4020102;  // lights 6002
constexpr int kSpiritStone = 4020110;   // one raises a lit totem a level
constexpr uint16_t kFox = 6002;

class Totems : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }

    /// Gives one copy and returns its id.
    uint32_t giveOne(Session& player, int baseId) {
        bag().give(player, {{baseId, 1, 1}});
        return player.state<Belongings>().lastId;
    }
    static std::vector<TotemEntry> listOf(GameClient& client) { return client.take<U20201>().list; }
    /// The skill levels that the client was told of, as (skill, level).
    static std::vector<std::pair<uint32_t, int>> taught(GameClient& client) {
        std::vector<std::pair<uint32_t, int>> levels;
        for (const U11502& skill : client.takeAll<U11502>()) levels.emplace_back(skill.id, skill.lev);
        return levels;
    }
};

TEST_F(Totems, AnItemLightsItsTotemOnceAndStonesRaiseItToTheTop) {
    GameClient client = enter("甲");
    Session& player = client.session();
    client.send(P20200{});
    EXPECT_THAT(listOf(client), IsEmpty());

    // Nothing to raise or wear before the totem is lit.
    client.send(P20202{kFox});
    client.send(P20203{kFox});
    EXPECT_TRUE(client.takeAll<U20201>().empty());

    const uint32_t item = giveOne(player, kFoxTotemItem);
    client.send(P16011{item, 1, kFoxTotemItem});
    EXPECT_THAT(listOf(client), ElementsAre(TotemEntry{kFox, 1}));
    EXPECT_EQ(BagFeature::findCopy(player, item), nullptr);
    const uint32_t second = giveOne(player, kFoxTotemItem);
    client.send(P16011{second, 1, kFoxTotemItem});
    EXPECT_TRUE(client.takeAll<U20201>().empty());
    EXPECT_NE(BagFeature::findCopy(player, second), nullptr);

    // Each level costs one stone, up to the table's tenth level.
    client.send(P20202{kFox});
    EXPECT_TRUE(client.takeAll<U20201>().empty());
    bag().give(player, {{kSpiritStone, 1, 12}});
    for (int level = 2; level <= 10; ++level) {
        client.send(P20202{kFox});
        EXPECT_THAT(listOf(client), ElementsAre(TotemEntry{kFox, static_cast<uint16_t>(level)}));
    }
    client.send(P20202{kFox});
    EXPECT_TRUE(client.takeAll<U20201>().empty());
    EXPECT_EQ(bag().count(player, kSpiritStone), 3);
}

TEST_F(Totems, OnlyALitTotemIsWornAndTheWornOneCountsAsLit) {
    GameClient client = enter("甲");
    Session& player = client.session();
    client.send(P16011{giveOne(player, kFoxTotemItem), 1, kFoxTotemItem});
    client.takeAll<U20201>();
    client.send(P20203{kFox});
    listOf(client);
    EXPECT_EQ(roles().get(player, "skin_fabao"), kFox);

    // The level gift puts a totem on: it is lit with it, and the client hears so at once.
    roles().setLevel(player, 40);
    EXPECT_EQ(roles().get(player, "skin_fabao"), 6001);
    EXPECT_THAT(listOf(client), ElementsAre(TotemEntry{kFox, 1}, TotemEntry{6001, 1}));
    // Wearing a lit one again lights nothing more.
    client.send(P20203{kFox});
    EXPECT_THAT(listOf(client), ElementsAre(TotemEntry{kFox, 1}, TotemEntry{6001, 1}));
    EXPECT_TRUE(client.takeAll<U20201>().empty());
}

TEST_F(Totems, TheWornTotemTeachesItsTalentAtTheLevelsItsRowsAsk) {
    constexpr uint32_t kFoxTalent = 9001;  // level 1 at the totem's first level, level 2 at its tenth
    GameClient client = enter("甲");
    Session& player = client.session();
    client.send(P16011{giveOne(player, kFoxTotemItem), 1, kFoxTotemItem});
    bag().give(player, {{kSpiritStone, 1, 9}});
    client.send(P20202{kFox});
    EXPECT_THAT(taught(client), IsEmpty());

    client.send(P20203{kFox});
    EXPECT_THAT(taught(client), ElementsAre(std::pair{kFoxTalent, 1}));
    for (int level = 3; level < 10; ++level) client.send(P20202{kFox});
    EXPECT_THAT(taught(client), IsEmpty());
    client.send(P20202{kFox});
    EXPECT_THAT(taught(client), ElementsAre(std::pair{kFoxTalent, 2}));
}

TEST_F(Totems, ALevelWithNoCostIsNotRaised) {
    config::edit(config::FabaoData).DATA1[kFox][2].loss.clear();
    GameClient client = enter("甲");
    Session& player = client.session();
    client.send(P16011{giveOne(player, kFoxTotemItem), 1, kFoxTotemItem});
    EXPECT_THAT(listOf(client), ElementsAre(TotemEntry{kFox, 1}));
    bag().give(player, {{kSpiritStone, 1, 3}});
    client.send(P20202{kFox});
    EXPECT_THAT(listOf(client), ElementsAre(TotemEntry{kFox, 2}));
    // Level 2's row has no cost: the page shows it as the top, and the server agrees.
    client.send(P20202{kFox});
    EXPECT_TRUE(client.takeAll<U20201>().empty());
    EXPECT_EQ(bag().count(player, kSpiritStone), 2);
}

TEST_F(Totems, AVeteranHasTwoLitAndTheStonesToRaiseThem) {
    restart(0, /*veteran=*/true);
    GameClient client = enter("甲");
    client.send(P20200{});
    const std::vector<TotemEntry> lit = listOf(client);
    EXPECT_TRUE(std::ranges::count(lit, TotemEntry{6003, 3}) == 1 &&
                std::ranges::count(lit, TotemEntry{kFox, 10}) == 1);
    EXPECT_GE(bag().count(client.session(), kSpiritStone), 1);
}

}  // namespace
}  // namespace devserver
