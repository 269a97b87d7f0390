/*
 * Checks the small helpers that screens share: ids, merging, level and attribute texts, power,
 * alerts, money, portraits, models, map tiles and cell rows. Pure functions are tested without a
 * scene; the rest run on the Tools fixture, which brings up a game with a role and layers. Several
 * tests first edit rows of the config tables, so the expected numbers follow from those edits and
 * not from the loaded data.
 */
#include "data/cfg/AttrData.h"
#include "data/cfg/RoleChangeData.h"
#include "data/cfg/UiModelData.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/common/Alerts.h"
#include "game/notice/NoticeScenario.h"
#include "game/tools/AttrView.h"
#include "game/tools/Costs.h"
#include "game/tools/MapTiles.h"
#include "game/tools/UIModel.h"
#include "sys/LayerManager.h"
#include "sys/Time.h"
#include "util/tools/Attributes.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/Ids.h"
#include "util/tools/Levels.h"
#include "util/tools/Merge.h"
#include "util/tools/NameText.h"
#include "util/tools/Nodes.h"

namespace game {
namespace {

using namespace util::Tools;

class Tools : public NoticeScenario {
protected:
    // Gives the live table row, so an assignment to it changes what the helpers read next. The
    // label has to be in the mapping, since at throws for one that is not.
    static config::AttrRow& attribute(std::string_view label) {
        return config::edit(config::AttrData).DATA1[config::AttrData.mapping.at(label).number];
    }
};

TEST(Ids, CompareAndConvert) {
    // An id whose high part is 0 equals nothing, not even itself.
    EXPECT_FALSE(compareId({0, 5}, {0, 5}));
    EXPECT_TRUE(compareId({3, 5}, {3, 5}));
    EXPECT_EQ(id2str({1, 23}), "123");
    // 4294967319 is 2^32 + 23, hence a high part of 1 and a low part of 23. The number on the next
    // line is 2^64, one more than 64 bits hold, and gives no id.
    EXPECT_EQ(str2id("4294967319"), (Int64{1, 23}));
    EXPECT_FALSE(str2id("18446744073709551616"));
    // 4160 is 65 * 64, so the result leaves out the top bit and the low six bits.
    EXPECT_EQ(getSrvIdByRid({0x8000'0000 + 4160, 1}), 65u);
}

TEST(Merge, KeepsWhatExistsOnlyAtTheTop) {
    const auto merged = [](bool keepExisting) {
        Value destination = Value::map({{"a", Value::map({{"x", 0}, {"y", 2}})}, {"b", 1}});
        merge(destination, Value::map({{"a", Value::map({{"x", 1}})}, {"b", 2}}), keepExisting);
        return destination;
    };
    EXPECT_EQ(merged(false), Value::map({{"a", Value::map({{"x", 1}})}, {"b", 2}}));
    // Keeping protects b, a plain value at the top. The nested map is still merged, and there the
    // new x replaces the old one while y survives; without keeping, the whole of a is replaced and
    // y is lost.
    EXPECT_EQ(merged(true), Value::map({{"a", Value::map({{"x", 1}, {"y", 2}})}, {"b", 1}}));
}

TEST_F(Tools, LevelsCarryTheirStep) {
    // A step has levels 1 to 100, so a full hundred still belongs to the step below: 1000 is level
    // 100 of the ninth step and 1001 level 1 of the tenth.
    for (const auto& [level, text] :
         {std::pair{100, "100级"}, {101, "一转1级"}, {1000, "九转100级"}, {1001, "十转1级"}}) {
        EXPECT_EQ(convertStepLev(level), text);
    }
    // The entry that comes first decides. The dun_count entry gives its own 1, while a leading lev
    // of 1, 5 gives 1 * 100 + 5 = 105.
    EXPECT_EQ(getCondValueByTag({{"dun_count", 0, 1}, {"lev", 1, 5}}, "dun_count"), 1);
    EXPECT_EQ(getCondValueByTag({{"lev", 1, 5}, {"dun_count", 0, 1}}, "dun_count"), 105);
    EXPECT_EQ(changeGradeToString(6, true) + changeGradeToString(7) + changeQualityName(0) + changeQualityName(6),
              "sss红色");
    // The frames are joined so that grades 0 and 7, outside the range, must add nothing.
    EXPECT_EQ(gradeFrame(1) + gradeFrame(5) + gradeFrame(0) + gradeFrame(7), "settlement_c.pngsettlement_ss.png");
}

TEST_F(Tools, PowerIsRoundedDownForEachAttribute) {
    attribute("dmg").fc = 65;
    attribute("hp_max").fc = 5;
    // 15 * 65 / 10 is 97.5 and 7 * 5 / 10 is 3.5. Rounding each down gives 100, where rounding
    // only the sum would give 101. A label without a row adds nothing.
    EXPECT_EQ(calcPower({{"dmg", 15}, {"hp_max", 7}, {"unknown", 9}}), 97 + 3);
    EXPECT_EQ(calcPower({{"dmg", INT64_MAX}}), uint53::kMax);
    // The first list is taken from the second: 25 - 10 is 15, c is missing from the second and
    // turns negative, and b, missing from the first, is left out.
    EXPECT_EQ(attrSub({{"a", 10}, {"c", 1}}, {{"a", 25}, {"b", 5}}), (config::Attrs{{"a", 15}, {"c", -1}}));

    struct Entry {
        int key, value;
    };
    // Both entries have the key of dmg, and the later amount replaces the earlier one instead of
    // being added.
    EXPECT_EQ(translateAttrList(std::vector<Entry>{{4, 1}, {4, 2}}), (config::Attrs{{"dmg", 2}}));
    EXPECT_ANY_THROW(translateAttrList(std::vector<Entry>{{9999, 1}}));
}

TEST_F(Tools, AnAttributePanelShowsOnlyTheRowsInUse) {
    // The last number orders the rows, so hp_max with 1 stands above dmg with 2. The 10 makes one
    // point of an attribute worth one point of power.
    attribute("dmg") = {"dmg", "A", 10, 2};
    attribute("hp_max") = {"hp_max", "B", 10, 1};
    engine::Node& panel = sys::LayerManager::instance->getUILayer().add();
    panel.setName("attributes");
    // Tens are the panel's rows and units their columns: name, amount, arrow, next amount. 501 to
    // 503 hold the total power, an arrow and the next total.
    for (const int tag : {11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 501, 502, 503}) {
        auto& text = panel.add<engine::Text>();
        text.setTag(tag);
        text.setString(">");
    }

    const config::Attrs next{{"hp_max", 9}};
    flushAttrView(panel, {{"dmg", 1}, {"hp_max", 2}}, &next);
    // dmg has no next amount, so its arrow and last cell are hidden. The totals are 1 + 2 = 3 now
    // and 9 next.
    EXPECT_EQ(textOf("attributes"), getSpaceName("B") + "|2|>|9|" + getSpaceName("A") + "|1|3|>|9");
    flushAttrView(panel, {{"dmg", 4}});
    EXPECT_EQ(textOf("attributes"), getSpaceName("A") + "|4|4");
}

TEST_F(Tools, ASilencedAlertConfirmsItselfUntilMidnight) {
    constexpr int64_t kNewYear = 1'704'038'400;  // 2024 at UTC+8
    int confirmed = 0;
    // Returns the running count of confirmations, not whether this call confirmed. A repeated
    // number therefore means that the alert was really shown.
    const auto askAt = [&](int64_t time) {
        sys::Time::instance->setServerTime(time);
        tick(10);
        showAlert({.str = "?", .key = "lover", .callback = [&] { ++confirmed; }});
        return confirmed;
    };
    game::MainRoleVo::instance->id = Int64{0, 5012};
    EXPECT_EQ(askAt(kNewYear - 60), 0);
    // The answer is stored under the alert's key followed by both parts of the role's id, with the
    // time of the answer beside it.
    setAlertSilenced("lover", true);
    // Where earlier runs left their answers.
    EXPECT_TRUE(engine::UserDefault::instance->getBoolForKey("lover05012"));
    EXPECT_EQ(engine::UserDefault::instance->getStringForKey("lover05012_time"), std::to_string(kNewYear - 60));
    EXPECT_EQ(askAt(kNewYear - 5), 1);
    // One second's worth of midnight is enough: the new day has begun, so the count stays at 1.
    EXPECT_EQ(askAt(kNewYear), 1);
}

TEST_F(Tools, BoundGoldCountsOnlyWhereItIsAccepted) {
    role().assets_gold = 60;
    role().assets_gold_bind = 50;
    EXPECT_TRUE(checkDiamond(60));
    EXPECT_FALSE(checkDiamond(61));
    // checkGold adds both purses, 60 + 50 = 110, while checkDiamond looks at the 60 alone.
    EXPECT_TRUE(checkGold(110));
    EXPECT_FALSE(checkGold(111));
}

TEST(GoldIcon, EachGoldHasItsIconAndAnotherCurrencyNone) {
    EXPECT_EQ(goldIconFrame(1), "icon_sycee.png");
    EXPECT_EQ(goldIconFrame(2), "bindWing.png");
    EXPECT_EQ(goldIconFrame(3), std::nullopt);
    EXPECT_EQ(goldIconFrame(0), std::nullopt);
}

TEST_F(Tools, EveryPortraitHasItsPicturesAndAnUnknownOneHasNone) {
    auto& image = sys::LayerManager::instance->getUILayer().add<engine::ImageView>();
    for (const auto& [id, head] : config::RoleChangeData.role_head_list) {
        // The four variants pair both values of the first argument with the small picture (0 and
        // 1) and the large one (2 and 3).
        for (const int variant : {0, 1, 2, 3}) setHeadIcon(variant % 2, id, image, {.large = variant > 1});
    }
    EXPECT_EQ(getHeadIcon(0), "2008.png");
    EXPECT_FALSE(getHeadIcon(2));
    EXPECT_FALSE(getHeadIcon(1, 9999));
}

TEST_F(Tools, AModelShowsWhileItIsKept) {
    engine::Node& parent = sys::LayerManager::instance->getUILayer().add();
    EXPECT_FALSE(createUIModelAnim(7, parent));
    auto model = createUIModelAnim(101, parent);
    settle();
    EXPECT_TRUE(model->getCurFrame().texture);
    // The returned handle owns the node, so dropping it takes the model off its parent.
    model.reset();
    EXPECT_EQ(parent.getChildrenCount(), 0u);
}

TEST_F(Tools, ALineFigureDancesAtOnceAndEveryHalfMinuteAndIsRemadeOnlyForAnotherSkin) {
    auto& models = config::edit(config::UiModelData).model;
    // Taken by value, so that the new delay does not reach the standing row as well.
    config::UiModelRow dance = models.at("2003_stand");
    dance.delay = {110};
    models["2003_dance"] = dance;
    engine::Node& holder = sys::LayerManager::instance->getUILayer().add();
    UIModel model;
    model.show(holder, 2003, "mount");
    EXPECT_TRUE(model.isDancing());
    settle();
    ASSERT_TRUE(model.anim());
    EXPECT_TRUE(model.anim()->getCurFrame().texture);
    advance(2);
    EXPECT_FALSE(model.isDancing());
    // Only the address is compared later; the figure behind it is replaced further down.
    const AnimBase* kept = model.anim();
    model.show(holder, 2003, "mount");
    EXPECT_EQ(model.anim(), kept);
    // With the 2 seconds already gone this passes the interval by half a second. Showing the same
    // skin again must not have restarted the count.
    advance(kUIModelDanceSeconds - 1.5);
    EXPECT_TRUE(model.isDancing()) << "half a minute after the first dance";

    model.show(holder, 1501, "dragonsoul");  // a figure without a dance
    EXPECT_NE(model.anim(), kept);
    advance(2 * kUIModelDanceSeconds);
    EXPECT_FALSE(model.isDancing());
    EXPECT_EQ(model.skin(), 1501);
    model.show(holder, 7, "mount");
    EXPECT_EQ(model.skin(), 0);
    EXPECT_EQ(holder.getChildrenCount(), 0u);
}

TEST(AttrText, PerMilleAmountsShowAsShortPercentagesAndNamesSpreadToOneWidth) {
    // The enhance and reduce labels hold tenths of a percent, so 25 is 2.5%, and a zero after the
    // point is dropped, as in 2%. Other labels show the plain number with its sign.
    for (const auto& [amount, label, shown] : {std::tuple{25, "dmg_enhance", "2.5%"},
                                               {20, "crit_reduce", "2%"},
                                               {5, "dmg_reduce", "0.5%"},
                                               {0, "crit_enhance", "0%"},
                                               {120, "dmg", "120"},
                                               {-3, "hp_max", "-3"}}) {
        EXPECT_EQ(getSuffix(amount, label), shown) << label;
    }
    // The narrow spread puts three spaces into a name of two characters and one into each gap of a
    // name of three; four characters fill the width. The default spread puts four spaces between
    // two characters.
    EXPECT_EQ(getSpaceName("攻击", kNarrowNameSpread), "攻   击：");
    EXPECT_EQ(getSpaceName("生命值", kNarrowNameSpread), "生 命 值：");
    EXPECT_EQ(getSpaceName("暴击伤害", kNarrowNameSpread), "暴击伤害：");
    EXPECT_EQ(getSpaceName("攻击"), "攻    击：");
}

TEST_F(Tools, TheTilesAroundACornerStopAtTheEdges) {
    const auto tiles = getTargetPosMap(1001, {10, 10});
    ASSERT_EQ(tiles.size(), 4u * 3u);
    // Indices start at 0, so a last tile of 2_3 agrees with 3 * 4 = 12 tiles.
    EXPECT_EQ(tiles.back().url, "res/maps/1001/pic2_3.csprite");
}

TEST_F(Tools, ARowOfCellsIsCentredWithItsLastGap) {
    engine::Node cells[3];
    for (engine::Node& cell : cells) cell.setContentSize({80, 80});
    gameItemAutoAlign(std::array{&cells[0], &cells[1], &cells[2]}, 1000, 400, 10);
    // Each cell counts as 80 + 10, the last one too, so the row is 270 wide and starts at 1000 +
    // (400 - 270) / 2 = 1065.
    EXPECT_EQ(cells[0].getPosition().x, 1065);
    EXPECT_EQ(cells[2].getPosition().x, 1245);
}

}  // namespace
}  // namespace game
