/*
 * Sends attribute messages for the player's own role and checks the record, the changes it
 * announces and the figure that shows it. Attributes arrive as pairs of number and value: U12001
 * brings plain numbers, U12002 texts and U12003 values in two 32-bit halves. Listeners are
 * registered before a message is received, and what they heard is then compared with roleVo().
 */
#include "data/cfg/AttrData.h"
#include "data/proto/proto_120.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"

namespace game {
namespace {

using namespace proto;
using RoleInfoEvent::changeOf;
using testing::ElementsAre;

class RoleInfo : public support::InGame {
protected:
    sys::Scope listening;
};

TEST_F(RoleInfo, EveryAttributeOfTheTableIsKept) {
    Attributes any;
    for (const auto& [key, row] : config::AttrData.DATA1) {
        // A key passes if it takes either a wide value or a text. The label names a row that takes
        // neither.
        EXPECT_TRUE(any.setId(key, {}) || any.setText(key, "")) << row.label;
    }
}

TEST_F(RoleInfo, OnlyAChangedValueIsAnnouncedAndAnUnknownKeyIsSkippedAlone) {
    std::vector<std::string> heard;
    // The parameter is generic because number and text changes are announced with different types.
    const auto hear = [&](const auto& change) {
        heard.push_back(fmt::format("{}: {} > {}", change.key, change.old, change.value));
    };
    listening.listen(changeOf(&Attributes::role_lev), hear);
    listening.listen(RoleInfoEvent::NumberChanged["assets_gold"], hear);
    listening.listen(changeOf(&Attributes::guild_name), hear);
    listening.listen(RoleInfoEvent::RoleAttrChange, [&] { heard.emplace_back("batch"); });

    // Only 50 is announced: 47 repeats the present level, 250 is unknown and 74 is a text. The
    // value 4'000'000'000 is above the signed 32-bit maximum and must not turn negative.
    receive(U12001{{{47, kRoleLev}, {250, 1}, {74, 1}, {50, 4'000'000'000}}});
    // The first 74 is a change and the second is not. A text for the number 47 is skipped and
    // leaves the level alone. The batch event still comes once per message.
    receive(U12002{{{74, "青云门"}, {74, "青云门"}, {47, "no number"}}});

    EXPECT_THAT(heard, ElementsAre("50: 0 > 4000000000", "batch", "74:  > 青云门", "batch"));
    EXPECT_EQ(roleVo().role_lev, kRoleLev);
    EXPECT_EQ(roleVo().getNumber("assets_gold"), 4'000'000'000);
}

TEST_F(RoleInfo, AFeaturesOwnNumberIsReadByKeyLabelAndNumberAndAnnouncedByItsKey) {
    constexpr AttributeKey kHonor{"assets_honor"};
    constexpr int kHonorNumber = 82;
    std::vector<int64_t> heard;
    listening.listen(changeOf(kHonor), [&](const NumberChange& change) { heard.push_back(change.value); });

    receive(U12001{{{kHonorNumber, 30}}});
    // The first half is the high one: {1, 5} is 2^32 + 5, or 4294967301.
    receive(U12003{{{kHonorNumber, {1, 5}}}});
    // All 64 bits set is more than the record can hold, so the value stops at uint53::kMax.
    receive(U12003{{{kHonorNumber, {0xFFFF'FFFF, 0xFFFF'FFFF}}}});

    EXPECT_THAT(heard, ElementsAre(30, (int64_t{1} << 32) + 5, uint53::kMax));
    EXPECT_TRUE(Attributes::isNumber(kHonorNumber));
    EXPECT_EQ(roleVo().get(kHonor), uint53::kMax);
    EXPECT_EQ(roleVo().getNumber(kHonorNumber), uint53::kMax);
    EXPECT_EQ(roleVo().getNumber("assets_honor"), uint53::kMax);
    // An unknown label reads as 0.
    EXPECT_EQ(roleVo().getNumber("assets_none"), 0);
    EXPECT_FALSE(roleVo().setText(kHonorNumber, "30")) << "a number";
}

TEST_F(RoleInfo, AWideValueIsANumberOrAnIdAndIsAnnouncedEachTime) {
    int heard = 0;
    listening.listen(changeOf(&Attributes::role_exp_max), [&] { ++heard; });
    listening.listen(changeOf(&Attributes::guild_id), [&] { ++heard; });

    // The same message comes twice with two attributes, so four announcements are due. Unlike the
    // plain numbers above, a wide value is announced even if it did not change.
    for (int i = 0; i < 2; ++i) receive(U12003{{{49, {1, 5}}, {73, {7, 8}}}});

    EXPECT_EQ(heard, 4);
    EXPECT_EQ(roleVo().role_exp_max, (int64_t{1} << 32) + 5);
    // The guild id stays a pair of halves and is not joined into one number.
    EXPECT_EQ(roleVo().guild_id, (Int64{7, 8}));
}

TEST_F(RoleInfo, NewInformationCarriesNothingOverAndTheNewFigureHoldsIt) {
    setAttr("assets_gold", 99);
    enterWorld({{"role_sex", 0}, {"x", 3600}});

    EXPECT_EQ(roleVo().assets_gold, 0);
    // The addresses are compared: the figure has to share the record, since a copy would miss
    // later changes.
    EXPECT_EQ(&role().getVo(), &roleVo());
    EXPECT_EQ(role().getPixelPos(), Vec2(3600, kStartPos.y));
    EXPECT_EQ(roleVo().resId, 102);
}

TEST_F(RoleInfo, TheFigureAndItsFollowersKeepUpWithTheRecord) {
    // The fashion replaces the body, so resId becomes 151. Setting it to 0 further down brings
    // back body 101.
    setAttrs({{"x", 3540}, {"y", 3780}, {"skin_fashion", 151}, {"skin_pet", 5001}, {"skin_pet_wing", 0}});
    EXPECT_EQ(role().getPixelPos(), Vec2(3540, 3780));
    EXPECT_EQ(roleVo().resId, 151);
    ASSERT_TRUE(role().pet);
    EXPECT_EQ(role().pet->getType(), LivethingType::MAIN_PET);

    const engine::Handle<LivethingObj> pet = role().pet;
    setAttrs({{"skin_fashion", 0}, {"skin_pet", 5002}, {"skin_fabao", 6001}});
    EXPECT_EQ(roleVo().resId, 101);
    // A new pet skin changes the look of the pet that is there; the handle has to point to the
    // same object.
    EXPECT_EQ(role().pet, pet);
    EXPECT_EQ(pet->getVo().resId, 5002);
    // The role, its pet and the figure for skin_fabao make three.
    EXPECT_EQ(figures().getObjCount(), 3u);
}

TEST_F(RoleInfo, RolesOfMergedServersAreOfTheSameServer) {
    // The server number sits above the lowest six bits of the id's first half.
    const Int64 neighbour{(kServerId + 1) << 6, 1};
    EXPECT_TRUE(sceneCtl().checkSameServerByRid(kRoleId));
    EXPECT_FALSE(sceneCtl().checkSameServerByRid(neighbour));
    receive(U12047{.list = {{kServerId + 1}}});
    EXPECT_TRUE(sceneCtl().checkSameServerByRid(neighbour));
}

}  // namespace
}  // namespace game
