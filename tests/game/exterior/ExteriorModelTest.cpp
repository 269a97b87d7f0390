/*
 * Feeds step and blessing records to an ExteriorModel owned by the fixture and checks the
 * attributes, powers, costs, skin previews and skills it derives. build() opens a line if none is
 * open and hands over its step record; blessing records follow separately. The model answers
 * through its data and through events, which the listeners note in order of arrival. Some tests
 * also send server messages for the god book, amber, worn pieces, skills or bag, whose state
 * enters the same model's results.
 */
#include "data/cfg/GrownGodData.h"
#include "data/cfg/SkillData.h"
#include "data/proto/proto_115.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/exterior/ExteriorModel.h"
#include "support/InGame.h"
#include "support/Items.h"

namespace game {
namespace {

using support::bagOf;
using support::itemEntry;
using testing::ElementsAre;

constexpr int kExteriorModelMount = 1;
constexpr int kExteriorModelWeapon = 2;
// Attribute numbers
constexpr int kHpMax = 2;
constexpr int kExteriorModelDmg = 4;
constexpr int kExteriorModelDefence = 5;
constexpr int kDmgEnhance = 10;
constexpr int kMountPill = 4110101;
// The last step with a row: it has no next step, and a report of step 13 is ignored.
constexpr int kMountTop = 12;

// Braced initialisation rejects a narrowing int, which is why each number passes through fit.
// Counts and skin default to 0 for tests that do not depend on them.
proto::U11001 grown(int line, int step, int zz = 0, int cz = 0, int skin = 0) {
    return {.type = proto::fit(line),
            .step = proto::fit(step),
            .zz_num = proto::fit(zz),
            .cz_num = proto::fit(cz),
            .skin_id = proto::fit(skin)};
}

class AdvancementModel : public support::InGame {
protected:
    // Each listener appends a name, so a test can check the order and the absence of events as
    // well as their arrival. The preview is the exception: only the latest one is kept.
    void SetUp() override {
        InGame::SetUp();
        scope.listen(ExteriorEvent::INIT_UI, [this](const ExteriorStepData&) { events.push_back("INIT_UI"); });
        scope.listen(ExteriorEvent::INIT_BLESSING_UI,
                     [this](const ExteriorStepData&) { events.push_back("INIT_BLESSING_UI"); });
        scope.listen(ExteriorEvent::SHOW_BLESSING_UI,
                     [this](const ExteriorStepData&) { events.push_back("SHOW_BLESSING_UI"); });
        scope.listen(ExteriorEvent::ADVANCED_SUCCESS,
                     [this](const ExteriorStepData&) { events.push_back("ADVANCED_SUCCESS"); });
        scope.listen(ExteriorEvent::HIDE_EXTERIOR_BUTTON, [this] { events.push_back("HIDE_EXTERIOR_BUTTON"); });
        scope.listen(ExteriorEvent::DAN_USED,
                     [this](int count) { events.push_back(fmt::format("DAN_USED {}", count)); });
        scope.listen(ExteriorEvent::SHOW_SKIN, [this](const SkinPreview& preview) { skins = preview; });
    }

    /// Opens the line and builds its record, as the controller does with an open screen.
    void build(const proto::U11001& msg) {
        // Type 0 means that no line is open. Once a type is set, initData ignores records of other
        // lines, so the type has to be set before the first record, and a test that wants a fresh
        // opening calls close() first.
        model.initGrownInfo(msg);
        if (model.getData().type == 0) model.setType(msg.type);
        model.initData(msg);
    }
    const ExteriorStepData& data() const { return model.getData(); }

    sys::Scope scope;
    ExteriorModel model;
    std::vector<std::string> events;
    std::optional<SkinPreview> skins;
};

TEST_F(AdvancementModel, BuildsTheOpenLinesRecordFromItsSteps) {
    build(grown(kExteriorModelMount, 1, 0, 0, 2001));
    EXPECT_EQ(data().name, "踏云驹");
    EXPECT_EQ(data().nextName, "逐风骓");
    EXPECT_EQ(data().loss->num, 5);
    EXPECT_FALSE(data().successGain) << "nothing was left at step 1";
    EXPECT_EQ(data().attr.at(kExteriorModelDmg), 80);
    EXPECT_EQ(data().nextAttr->at(kExteriorModelDmg), 160);
    // One attack or defence weighs 6 and one health a half: 480 + 240 + 480 = 1200. Step 2 doubles
    // the values, hence 2400 for the next power.
    EXPECT_EQ(data().power, 80 * 6 + 40 * 6 + 960 / 2);
    EXPECT_EQ(data().nextPower, 2 * data().power);
    EXPECT_THAT(events, ElementsAre("INIT_UI"));

    events.clear();
    // Without the close, the higher step would be taken for a step-up, which holds INIT_UI back.
    model.close();
    build(grown(kExteriorModelMount, kMountTop));
    EXPECT_FALSE(data().loss);
    EXPECT_FALSE(data().nextAttr);
    EXPECT_EQ(data().nextPower, 0);
    EXPECT_TRUE(data().successGain);
    EXPECT_THAT(events, ElementsAre("INIT_UI", "HIDE_EXTERIOR_BUTTON"));
}

TEST_F(AdvancementModel, IgnoresOtherLinesUnknownLinesAndStepsPastTheTable) {
    build(grown(kExteriorModelMount, 3));
    // Another line, a line that does not exist, a step one past the last and step 0: each must
    // leave the record of step 3 as it was.
    for (const auto& wrong : {grown(kExteriorModelWeapon, 5), grown(9, 1), grown(kExteriorModelMount, kMountTop + 1),
                              grown(kExteriorModelMount, 0)}) {
        model.initData(wrong);
    }
    EXPECT_EQ(*data().step, 3);
    EXPECT_EQ(data().type, kExteriorModelMount);
}

// Health follows the same sum as attack: 3840 × 1.2 = 4608, ten items of 120, and 5 % of 3840 =
// 192. Defence has no fixed gain per item, only 160 × 1.2 and 5 % of 160. The share in the next
// step's attack is still 16, taken from the present 320; 5 % of 400 would be 20.
TEST_F(AdvancementModel, FeedingAndThePrivilegeCardAddToTheStepAttributes) {
    setAttr("tequan", 1);
    build(grown(kExteriorModelMount, 4, 0, 10));
    // 320 × 1.2, ten growth items of 10 attack each, and 0.5 % of 320 for each of them
    EXPECT_EQ(data().attr.at(kExteriorModelDmg), 384 + 100 + 16);
    EXPECT_EQ(data().attr.at(kHpMax), 4608 + 1200 + 192);
    EXPECT_EQ(data().attr.at(kExteriorModelDefence), 192 + 8);
    EXPECT_EQ(data().attr.at(kDmgEnhance), 6) << "the damage bonus takes no share of the growth items";
    // The next step's map holds its own values, which the card multiplies only for the power.
    EXPECT_EQ(data().nextAttr->at(kExteriorModelDmg), 400 + 100 + 16);
    EXPECT_EQ(data().nextPower, model.getNextPower());

    events.clear();
    // The step stays at 4 while the counts rise from 0 and 10 to 3 and 12, so INIT_UI comes again,
    // with a single DAN_USED that carries the growth count.
    model.initGrownInfo(grown(kExteriorModelMount, 4, 3, 12));
    model.initData(grown(kExteriorModelMount, 4, 3, 12));
    EXPECT_THAT(events, ElementsAre("INIT_UI", "DAN_USED 12")) << "both counts rose: the growth count is told";
}

TEST_F(AdvancementModel, TheGodBookAddsAnUnflooredShareOfTheReportedStep) {
    // The value is read in thousandths: 333 adds 0.333 of the step's own attribute.
    config::edit(config::GrownGodData).DATA2["1_1"].attr = 333;
    receive(proto::U11023{.type = kExteriorModelMount, .lev = 1});
    build(grown(kExteriorModelMount, 3));
    // The attribute keeps its fraction, 240 + 79.92. Power is floored after the weight: 319.92 × 6
    // = 1919.52 becomes 1919, whereas flooring the attack first would give 319 × 6 = 1914.
    EXPECT_DOUBLE_EQ(data().attr.at(kExteriorModelDmg), 240 + 240 * 0.333);
    // Each attribute is floored once, after the share: 319.92 attack, 159.96 defence, 3839.04 health.
    EXPECT_EQ(model.getPower(), 1919 + 959 + 1919);
}

TEST_F(AdvancementModel, OpenAmberAddsItsLevelsAttributesToBothSums) {
    // The key joins line and level, so this is the mount's second amber level; reading the gains
    // from the table keeps the expected sums in step with it.
    const config::Attrs& second = config::GrownGodData.DATA3.at("1_2").attr;
    receive(proto::U11026{.type = kExteriorModelMount, .lev = 2});
    // The step goes out as a server message as well as into the model, so both agree on it when
    // the amber is judged.
    receive(grown(kExteriorModelMount, 1));
    build(grown(kExteriorModelMount, 1));
    EXPECT_EQ(data().attr.at(kExteriorModelDmg), 80) << "amber opens at step 2";

    model.close();
    receive(grown(kExteriorModelMount, 3));
    build(grown(kExteriorModelMount, 3));
    EXPECT_EQ(data().attr.at(kExteriorModelDmg), 240 + second.at("dmg"));
    EXPECT_EQ(data().attr.at(kHpMax), 2880 + second.at("hp_max"));
    EXPECT_EQ(data().nextAttr->at(kExteriorModelDmg), 320 + second.at("dmg"));
}

TEST_F(AdvancementModel, AStepUpWaitsForTheNextBlessingRecord) {
    build(grown(kExteriorModelMount, 3));
    model.initBlessingData({.type = kExteriorModelMount, .lucky = 40});
    EXPECT_EQ(data().maxLucky, 160);
    const int64_t before = data().power;
    // Ten attack from the blessing are worth 10 × 6 = 60 power. Passing true to getPower leaves
    // them out again.
    model.initBlessingData({.type = kExteriorModelMount, .lucky = 70, .attrs = {{kExteriorModelDmg, 10}}});
    EXPECT_EQ(data().power, before + 60) << "the blessing's attributes count";
    EXPECT_EQ(model.getPower(true), before);

    events.clear();
    model.initGrownInfo(grown(kExteriorModelMount, 4));
    // The rebuilt record keeps the old step for comparison: the old power includes the blessing's
    // 60, while the old attack is the step's plain 240.
    model.initData(grown(kExteriorModelMount, 4));
    EXPECT_TRUE(events.empty()) << "no INIT_UI at a step-up";
    EXPECT_EQ(data().oldPower, before + 60);
    EXPECT_EQ(data().oldAttr->at(kExteriorModelDmg), 240);
    EXPECT_FALSE(data().lucky) << "a rebuilt record has no blessing yet";

    // The first blessing after the step-up releases the success event that initData held back; the
    // second is an ordinary gain and only shows the blessing.
    model.initBlessingData({.type = kExteriorModelMount, .lucky = 0});
    model.initBlessingData({.type = kExteriorModelMount, .lucky = 30});
    EXPECT_THAT(events, ElementsAre("INIT_BLESSING_UI", "ADVANCED_SUCCESS", "SHOW_BLESSING_UI"));
}

// Each step receives the same expiry, but only step 6 keeps it, so the table decides whether a
// blessing runs out. The top step has nothing left to fill and gives a bar top of 0.
TEST_F(AdvancementModel, BlessingRowsGiveTheBarsTopAndExpiry) {
    for (const auto& [step, top, expires] : {std::tuple{6, 250, true}, {5, 220, false}, {kMountTop, 0, false}}) {
        build(grown(kExteriorModelMount, step));
        model.initBlessingData({.type = kExteriorModelMount, .e_sec = 100, .lucky = 1});
        EXPECT_EQ(data().maxLucky, top) << step;
        EXPECT_EQ(data().sec > 0, expires) << step;
    }
}

TEST_F(AdvancementModel, TheWholeLinesPowerWaitsForTheWornListAndTakesTheCardOnlyOnTheMount) {
    model.initGrownInfo(grown(kExteriorModelMount, 3));
    model.initGrownInfo(grown(kExteriorModelWeapon, 3));
    EXPECT_EQ(model.getAllPower(kExteriorModelMount), 0);
    // Even an empty worn list counts as an answer; until one has come, the sum stays 0 instead of
    // showing a part of the power.
    receive(proto::U16019{kExteriorModelMount, {}});
    receive(proto::U16019{kExteriorModelWeapon, {}});
    // Step 3 has 240 attack, 120 defence and 2880 health: 1440 + 720 + 1440.
    EXPECT_EQ(model.getAllPower(kExteriorModelMount), 1440 + 720 + 1440);
    const int64_t weapon = model.getAllPower(kExteriorModelWeapon);

    setAttr("tequan", 1);
    // The weapon becomes the open line, yet the card raises the mount's sum by a fifth and leaves
    // the weapon's alone: the bonus depends on the line asked for, not on the open one.
    build(grown(kExteriorModelWeapon, 3));
    EXPECT_EQ(model.getAllPower(kExteriorModelMount), 1728 + 864 + 1728);
    EXPECT_EQ(model.getAllPower(kExteriorModelWeapon), weapon);

    receive(
        proto::U16019{kExteriorModelMount,
                      {itemEntry(1, support::kSaddleItem, 1, {{config::EXATTR_EQUIP_ATTR, kExteriorModelDmg, 50}})}});
    model.initBlessingInfo({.type = kExteriorModelMount, .attrs = {{kExteriorModelDmg, 10}}});
    // The worn piece adds 50 × 6 = 300 and the stored blessing 10 × 6 = 60 to the mount's 4320.
    EXPECT_EQ(model.getAllPower(kExteriorModelMount), 1728 + 864 + 1728 + 300 + 60);
}

TEST_F(AdvancementModel, TheSkinPreviewReachesOneStepPastTheLine) {
    build(grown(kExteriorModelMount, 5, 0, 0, 2005));
    model.getSkin(0);
    EXPECT_EQ(skins->shown.stage, 5);
    EXPECT_EQ(skins->previous->stage, 4);
    EXPECT_EQ(skins->next->stage, 6);
    // One step ahead of step 5 shows step 6 and offers no further one, although the table goes on
    // to 12.
    model.getSkin(1);
    EXPECT_EQ(skins->shown.skin, 2006);
    EXPECT_FALSE(skins->next);
    build(grown(kExteriorModelMount, 1, 0, 0, 2001));
    // The earlier preview has to be dropped first, as the test shows by its absence that no event
    // was fired.
    skins.reset();
    model.getSkin(-1);
    EXPECT_FALSE(skins) << "nothing before the first step";
}

TEST_F(AdvancementModel, SkillsTakeTheRolesLevelsAndTheFirstOnesPassivePower) {
    build(grown(kExteriorModelMount, 3));
    ASSERT_EQ(data().skill.size(), 3u);
    EXPECT_EQ(data().skill[0].lev, 0);
    EXPECT_TRUE(data().skill[0].conds.empty());
    EXPECT_EQ(data().skill[0].activateStage, 3);
    EXPECT_EQ(data().skill[1].activateStage, 5);
    const int64_t without = model.getPower();

    // The new level reaches the record only through updateSkill. Level 0 gave no power; level 2
    // adds the fc of its passive row as it stands, without a weight.
    receive(proto::U11502{3011, 2});
    model.updateSkill();
    EXPECT_EQ(data().skill[0].lev, 2);
    EXPECT_EQ(data().skill[0].loss->base_id, 4110102);
    EXPECT_EQ(model.getPower(), without + config::SkillData.skillpassive.at("3011_2").fc);
}

TEST_F(AdvancementModel, AdvancingNeedsTheCostInTheBagAndANextStep) {
    build(grown(kExteriorModelMount, 2));
    EXPECT_FALSE(model.checkGrow());
    EXPECT_EQ(model.getGrowItemInfo()->need(), 10);
    // Ten pills for a cost of ten: the exact amount is enough.
    receive(bagOf({itemEntry(1, kMountPill, 10)}));
    EXPECT_TRUE(model.checkGrow());
    // The pills are still in the bag, so here it is the missing next step that refuses the
    // advance.
    build(grown(kExteriorModelMount, kMountTop));
    EXPECT_FALSE(model.checkGrow());
    EXPECT_FALSE(model.getGrowItemInfo());
}

}  // namespace
}  // namespace game
