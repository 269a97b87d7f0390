#include "data/cfg/AttrData.h"
#include "data/cfg/ItemData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/store/Role.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

/// The role's attributes as they are stored.
struct StoredAttributes {
    static constexpr std::string_view kKey = "attributes";
    config::Attrs values;
    FIELDS(values)
};

TEST_F(WorldTest, ThePkModeChangesOnlyOnAPkMapAndToAKnownMode) {
    GameClient client = enter("青丘");
    const auto modeAfter = [&](uint8_t asked) {
        client.send(proto::P12023{asked});
        return roles().get(client.session(), "pk_mod");
    };
    EXPECT_EQ(modeAfter(4), 1);
    roles().setQuietly(client.session(), "map_base_id", 1104);
    EXPECT_EQ(modeAfter(9), 1);
    EXPECT_EQ(modeAfter(4), 4);
}

TEST_F(WorldTest, AVeteranStartsHighRichAndWellStocked) {
    restart(0, true);
    const GameClient client = enter("青丘");
    EXPECT_GT(roles().get(client.session(), "role_lev"), 500);
    EXPECT_GT(roles().get(client.session(), "assets_gold"), 0);
    EXPECT_EQ(roles().get(client.session(), "tequan"), 1);
    EXPECT_GT(client.session().state<Belongings>().bag.size(), 50);
}

// Which feature comes first on entry hangs on the build: one that fits out a seasoned role may set its attributes
// before the role has any.
TEST_F(WorldTest, ANewRoleWhoseFirstAttributesAreAnothersStillStartsOnTheStartMap) {
    logIn("青丘").send(proto::P10017{.role_name = "青丘", .sex = 0, .srv_id = kServerId});
    store().roles.findByName("青丘")->state<StoredAttributes>().values = {{"child_skin", 5801}};
    restart(0, true);
    const GameClient client = enter("青丘");
    EXPECT_EQ(roles().get(client.session(), "map_base_id"), 1001);
    EXPECT_GT(roles().get(client.session(), "role_lev"), 500);
    EXPECT_EQ(roles().get(client.session(), "child_skin"), 5801);
}

TEST_F(WorldTest, AVeteransBagHoldsOnlyAFewOfTheKindsOfferedOnArrival) {
    // The client offers each of these in a prompt of its own as the bag arrives, so a full set would bury the screen.
    restart(0, true);
    const GameClient client = enter("青丘");
    std::map<std::string, std::set<uint32_t>> offered;
    for (const proto::ItemEntry& copy : client.session().state<Belongings>().bag) {
        const config::ItemRow& item = config::ItemData.DATA1.at(copy.base_id);
        const char* kind = item.group == config::ITEMTYPE_FUWEN  ? "rune"
                           : item.group == config::ITEMTYPE_GIFT ? "gift"
                           : item.use                            ? "use"
                                                                 : nullptr;
        if (kind) offered[kind].insert(copy.base_id);
    }
    size_t total = 0;
    for (const auto& [kind, ids] : offered) {
        EXPECT_LE(ids.size(), 4u) << kind;
        total += ids.size();
    }
    EXPECT_LE(total, 10u);
    // Each still has some, so that their prompts and screens can be reached.
    EXPECT_EQ(offered.size(), 3u);
}

// A role who has sat or ridden with a partner is described at its next login with the partner's id among the 64-bit
// attributes, where the client keeps it; in the 32-bit list it was cut and the client warned of an unknown attribute.
TEST_F(WorldTest, TheRolesInformationCarriesEachIdAttributeAs64Bits) {
    GameClient client = enter("青丘");
    const Int64 partner = Int64::of(0x0001'0002'0000'0003);
    for (const char* label : {"guild_id", "sit_id", "ride_double_tid"}) {
        SCOPED_TRACE(label);
        roles().setQuietly(client.session(), label, static_cast<int64_t>(partner.number()));
        client.send(proto::P12004{});
        const proto::U12011 info = client.takeAll<proto::U12011>().back();
        const uint8_t key = proto::fit(config::AttrData.mapping.at(label).number);
        EXPECT_EQ(std::ranges::count(info.attrs_32, key, &proto::Attr32::key), 0);
        const auto wide = std::ranges::find(info.attrs_64, key, &proto::Attr64::key);
        ASSERT_NE(wide, info.attrs_64.end());
        EXPECT_EQ(wide->val, partner);
    }
}

}  // namespace
}  // namespace devserver
