/*
 * Checks the name plate over a figure: which text lines it shows, at what height, in which colour
 * and how wide. Data enters through setData from an ObjVo or through the single setters, and
 * linesOf reads the result back from the plate's child nodes. Visible lines sit 25 apart with no
 * gaps, so a line that goes pulls down those above it.
 */
#include "engine/ui/Text.h"
#include "game/scene/livething/CommonName.h"
#include "game/scene/livething/vo/ObjVo.h"
#include "support/Scenario.h"
#include "sys/LayerManager.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"

namespace game {
namespace {

using NamePlate = support::Booted;
using Lines = std::map<float, std::string>;

// Collects the visible texts keyed by their height, so the map's order is the order from bottom to
// top. Hidden texts are skipped because the plate may keep their nodes. Two visible texts at one
// height would leave a single entry, which makes an overlap show up as a missing line.
Lines linesOf(const CommonName& plate) {
    Lines lines;
    for (const auto& child : plate.getLayer().getChildren()) {
        const auto* text = dynamic_cast<const engine::Text*>(child.get());
        if (text && text->isVisible()) lines[text->getPosition().y] = text->getString();
    }
    return lines;
}

TEST_F(NamePlate, LinesStackUpAndCloseOverThoseThatGo) {
    ObjVo vo;
    vo.name = "阿狸";
    vo.guild_name = "青丘";
    vo.guild_job = 3;
    vo.marry_type = 1;
    vo.marry_name = "白泽";
    CommonName plate;
    vo.tequan = 1;
    plate.setData(vo);
    EXPECT_EQ(linesOf(plate), (Lines{{0, "阿狸"}, {25, "青丘    长老"}, {50, "白泽的心上人"}}));
    plate.setParent(sys::LayerManager::instance->getLayer(sys::Layer::MSG), 0);
    // The checks on the lines work without a parent; the plate is attached and placed here for the
    // picture.
    plate.getLayer().setPosition(1000, 80);
    shot("three-lines");

    plate.setName("小狸");
    // Job 99 has no title, so the guild name stands alone, without the padding that separates it
    // from a title.
    plate.setGuildName("青丘", 99);
    plate.setMarryName(&vo);
    EXPECT_EQ(linesOf(plate), (Lines{{0, "小狸"}, {25, "青丘"}, {50, "白泽的心上人"}}));
    EXPECT_EQ(plate.getContentHei(), 75);

    vo.guild_name.clear();
    vo.role_sex = 1;
    vo.marry_type = 2;
    plate.setData(vo);
    // With the guild gone the marriage line drops from 50 to 25, and the height shrinks from 3 *
    // 25 to 2 * 25.
    EXPECT_EQ(linesOf(plate), (Lines{{0, "阿狸"}, {25, "白泽的夫君"}}));
    EXPECT_EQ(plate.getContentHei(), 50);
}

// A courtship just accepted must not read as a marriage.
TEST_F(NamePlate, LoversAndTheMarriedAreTitledApartForEachSex) {
    const struct {
        int sex, bond;
        std::string title;
        std::string_view color;
    } cases[] = {{0, 1, "白泽的心上人", util::ColorData::PURPLE_COLOR},
                 {0, 2, "白泽的爱妻", util::ColorData::GOLOD_COLOR},
                 {1, 1, "白泽的意中人", util::ColorData::PURPLE_COLOR},
                 {1, 2, "白泽的夫君", util::ColorData::GOLOD_COLOR}};
    for (const auto& c : cases) {
        ObjVo vo;
        vo.name = "阿狸";
        vo.role_sex = c.sex;
        vo.marry_type = c.bond;
        vo.marry_name = "白泽";
        CommonName plate;
        plate.setData(vo);
        EXPECT_EQ(linesOf(plate), (Lines{{0, "阿狸"}, {25, c.title}})) << c.sex << " " << c.bond;
        for (const auto& child : plate.getLayer().getChildren()) {
            const auto* line = dynamic_cast<const engine::Text*>(child.get());
            // The colour is compared just for the text that matches the title; the linesOf check
            // above is what reports a title that is absent, since this loop would then compare
            // nothing.
            if (line && line->isVisible() && line->getString() == c.title) {
                EXPECT_EQ(line->getTextColor(), util::ColorTools::getC4bColor(c.color)) << c.title;
            }
        }
    }
}

TEST_F(NamePlate, AnOverLongNameGuildOrSpouseStaysOnItsLineAndShortOfTheNextFigure) {
    std::string name;
    // Forty characters of three bytes each in UTF-8, so a cut by bytes could split one.
    for (int i = 0; i < 40; ++i) name += "名";
    ObjVo vo;
    vo.name = vo.guild_name = vo.marry_name = name;
    vo.marry_type = 1;
    CommonName plate;
    plate.setData(vo);
    ASSERT_EQ(linesOf(plate).size(), 3u);
    for (const auto& child : plate.getLayer().getChildren()) {
        const auto* line = dynamic_cast<const engine::Text*>(child.get());
        if (!line) continue;
        // A wrapped text would run into its neighbour, as lines are 25 apart.
        EXPECT_EQ(line->getLineCount(), 1u);
        EXPECT_LE(line->getContentSize().width, 240) << line->getString();
    }
    plate.setParent(sys::LayerManager::instance->getLayer(sys::Layer::MSG), 0);
    plate.getLayer().setPosition(640, 80);
    shot("over-long");
}

}  // namespace
}  // namespace game
