// Recipes that draw a thing by its kind: the kind chosen must be the one that the thing's name gives.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/template/FrameRecipe.h"
#include "content/template/Templates.h"
#include "data/cfg/ChildData.h"
#include "data/cfg/GrownLineData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/OutlookData.h"
#include "data/cfg/PlotData.h"
#include "data/cfg/RoleChangeData.h"
#include "data/cfg/ToyData.h"
#include "support/ShippedTables.h"

namespace content {
namespace {

class ArtKinds : public testing::Test {
protected:
    ArtKinds() : templates(sources) { support::loadShippedTables(); }

    /// The settings of each entry of a recipe, their expressions worked out.
    std::map<std::string, Terms> entriesOf(const std::string& path, std::string_view section) {
        std::vector<FrameRecipe> recipes;
        readFrameRecipes(sources, path, recipes, section);
        std::map<std::string, Terms> entries;
        for (FrameRecipe& recipe : recipes) {
            // A figure's folders in windows are a list, which the build settles before it draws.
            if (recipe.settings.find("window")) recipe.settings.set("window", "");
            entries.emplace(recipe.name, recipe.arguments(templates.palette()));
        }
        return entries;
    }

    Workspace sources{"."};
    Templates templates;
};

TEST_F(ArtKinds, APetWeaponIsDrawnAsTheWeaponItsNameSays) {
    // The steps whose last character names a plain form of weapon.
    const std::map<std::string, std::string> formOf{{"锋", "sword"}, {"刃", "sword"}, {"弓", "bow"}, {"环", "ring"}};
    const std::map<std::string, Terms> models = entriesOf("art/figures/roles.json", "models");
    int checked = 0;
    for (const auto& [step, row] : config::GPetWeaponData.fc_type_pet_weapon) {
        const auto form = formOf.find(row.name.substr(row.name.size() - 3));
        if (form == formOf.end()) continue;
        const auto model = models.find("weapon/" + std::to_string(row.skin));
        ASSERT_NE(model, models.end()) << row.name;
        EXPECT_EQ(model->second.at("arms").text(), form->second) << row.name;
        ++checked;
    }
    EXPECT_EQ(checked, 4);
}

// A weapon look is drawn as the weapon that its name ends in, though it shares the bodies of the weapon line's swords
// wherever the two agree.
TEST_F(ArtKinds, AWeaponLookIsDrawnAsTheWeaponItsNameSays) {
    const std::map<std::string, std::string> formOf{{"剑", "sword"}, {"戟", "glaive"}};
    const std::map<std::string, Terms> models = entriesOf("art/figures/roles.json", "models");
    std::set<std::string> forms;
    for (const auto& [id, look] : config::OutlookData.DATA1) {
        if (look.group != config::OUTLOOK::WEAPON || look.samll_name.size() < 3) continue;
        const auto form = formOf.find(look.samll_name.substr(look.samll_name.size() - 3));
        if (form == formOf.end()) continue;
        for (const int body : {look.res_xx, look.res_xy}) {
            const auto model = models.find("weapon/" + std::to_string(body));
            ASSERT_NE(model, models.end()) << look.samll_name;
            EXPECT_EQ(model->second.at("arms").text(), form->second) << look.samll_name << " on body " << body;
        }
        forms.insert(form->second);
    }
    EXPECT_EQ(forms.size(), 2u);
}

TEST_F(ArtKinds, TheWeaponLinesStepsAreSwordsToldApartByTheirLightOrGuard) {
    // Every step of the line is named for a famous sword.
    const std::map<std::string, Terms> models = entriesOf("art/figures/roles.json", "models");
    std::map<std::pair<std::string, std::string>, std::string> stepLookingSo;
    for (const auto& [step, row] : config::GWeaponData.fc_type_weapon) {
        const auto model = models.find("weapon/" + std::to_string(row.skin));
        ASSERT_NE(model, models.end()) << row.name;
        EXPECT_EQ(model->second.at("arms").text(), "sword") << row.name;
        const Terms& look = model->second;
        const auto [same, isNew] =
            stepLookingSo.try_emplace({look.at("aura").text(), look.at("hilt").text()}, row.name);
        EXPECT_TRUE(isNew) << row.name << " looks as " << same->second;
    }
    EXPECT_EQ(stepLookingSo.size(), 10);
}

// A sword named for frost or ice glows the cold blue-white of its name, not a warm light.
TEST_F(ArtKinds, AWeaponNamedForFrostGlowsIcyBlueWhite) {
    const std::map<std::string, Terms> models = entriesOf("art/figures/roles.json", "models");
    int checked = 0;
    for (const auto& [step, row] : config::GWeaponData.fc_type_weapon) {
        if (row.name.find("霜") == std::string::npos && row.name.find("冰") == std::string::npos) continue;
        const std::string aura = models.at("weapon/" + std::to_string(row.skin)).at("aura").text();
        ASSERT_EQ(aura.size(), 7u) << row.name << " glows " << aura;
        const auto channel = [&](int at) { return std::strtol(aura.substr(1 + 2 * at, 2).c_str(), nullptr, 16); };
        const long red = channel(0), green = channel(1), blue = channel(2);
        EXPECT_TRUE(blue >= green && green >= red) << row.name << " glows " << aura << ", not a blue";
        EXPECT_GT(red, 0xb0) << row.name << " glows " << aura << ", not near white";
        ++checked;
    }
    EXPECT_EQ(checked, 1);
}

// A dragon soul is coloured as its name says, on the advancement line and in the collection alike, and a soul of the
// collection that the line has too wears the line's dragon, so that neither shows a dragon under another's name.
TEST_F(ArtKinds, ADragonSoulIsTheColourItsNameSays) {
    const std::map<std::string, Terms> models = entriesOf("art/figures/companions.json", "models");
    using Rgb = std::array<long, 3>;
    const std::vector<std::pair<std::string, std::function<bool(const Rgb&)>>> colours{
        {"赤", [](const Rgb& c) { return c[0] > 2 * c[1] && c[0] > 2 * c[2]; }},
        {"青", [](const Rgb& c) { return c[2] > c[1] && c[1] > c[0]; }},
        {"苍", [](const Rgb& c) { return c[1] > c[0] && c[2] > c[0]; }},
        {"黄", [](const Rgb& c) { return c[0] > 0xc0 && c[1] > 0xa0 && c[2] < 0x60; }},
        {"金", [](const Rgb& c) { return c[0] > 0xc0 && c[1] > 0xa0 && c[2] < 0x60; }},
        {"白", [](const Rgb& c) { return c[0] > 0xd0 && c[1] > 0xd0 && c[2] > 0xd0; }},
        {"玄", [](const Rgb& c) { return c[0] < 0x60 && c[1] < 0x60 && c[2] < 0x70; }},
    };
    std::map<std::string, int> skinOfStep;
    int checked = 0;
    const auto check = [&](const std::string& name, int skin) {
        SCOPED_TRACE(name);
        const auto model = models.find("dragonsoul/" + std::to_string(skin));
        ASSERT_NE(model, models.end());
        const std::string tone = model->second.at("tone").text();
        ASSERT_EQ(tone.size(), 7u) << tone;
        Rgb rgb{};
        for (size_t at = 0; at < rgb.size(); ++at)
            rgb[at] = std::strtol(tone.substr(1 + 2 * at, 2).c_str(), nullptr, 16);
        for (const auto& [word, fits] : colours) {
            if (!name.starts_with(word)) continue;
            EXPECT_TRUE(fits(rgb)) << "drawn " << tone;
            ++checked;
        }
    };
    for (const auto& [step, row] : config::GDragonSoulData.fc_type_dragon_soul) {
        skinOfStep.emplace(row.name, row.skin);
        check(row.name, row.skin);
    }
    for (const auto& [id, look] : config::OutlookData.DATA1) {
        if (look.group != config::OUTLOOK::DRAGONSOUL) continue;
        const auto step = skinOfStep.find(look.samll_name);
        if (step != skinOfStep.end()) {
            EXPECT_EQ(look.res_xx, step->second) << look.samll_name;
            EXPECT_EQ(look.res_xy, step->second) << look.samll_name;
        }
        check(look.samll_name, look.res_xx);
        check(look.samll_name, look.res_xy);
    }
    EXPECT_EQ(checked, 7 + 2 * 3);
}

// A monster wears a body of the kind of creature its name says. Each row: a part of the name, and a setting of the
// body with the value it must have.
TEST_F(ArtKinds, AMonstersBodyIsOfTheKindItsNameSays) {
    struct Kind {
        const char* named;
        const char* setting;
        const char* value;
    };
    const std::vector<Kind> kinds{
        {"狼", "species", "wolf"},    {"狐", "species", "fox"},     {"九尾", "tails", "9"},
        {"驹", "species", "horse"},   {"天马", "species", "horse"}, {"犀", "species", "rhino"},
        {"白泽", "species", "qilin"}, {"狮", "species", "lion"},    {"牛头", "snout", "ox"},
        {"妖将", "armour", "1"},      {"妖将", "horns", "1"},       {"镇塔妖将", "arms", "glaive"},
        {"守旗妖将", "arms", "flag"}, {"钱串", "kind", "coins"},    {"鼠", "kind", "rat"},
        {"龟", "kind", "tortoise"},   {"蟾", "kind", "toad"},       {"蛛", "kind", "spider"},
        {"蝠", "kind", "bat"},        {"宝箱", "kind", "chest"},    {"青羽妖禽", "kind", "bird"},
        {"马面", "snout", "horse"},   {"穷奇", "species", "tiger"}, {"心魔", "ghost", "1"},
        {"心魔", "horns", "1"},       {"精魅", "lady", "1"},        {"精魅", "ghost", "1"},
        {"花灵", "kind", "flower"},   {"花妖", "kind", "flower"},   {"窟妖", "horns", "1"},
        {"金卫", "armour", "1"},      {"图腾护卫", "armour", "1"},  {"银卫", "arms", "glaive"},
        {"九婴", "kind", "hydra"},
    };
    const std::map<std::string, Terms> bodies = entriesOf("art/figures/monsters.json", "models");
    std::set<std::string> named;
    for (const auto& [id, monster] : config::MonData.monster) {
        for (const Kind& kind : kinds) {
            if (monster.name.find(kind.named) == std::string::npos) continue;
            SCOPED_TRACE(monster.name);
            const auto body = bodies.find("monster/" + std::to_string(monster.cid));
            ASSERT_NE(body, bodies.end()) << "body " << monster.cid;
            const auto setting = body->second.find(kind.setting);
            ASSERT_NE(setting, body->second.end()) << "body " << monster.cid << " has no " << kind.setting;
            EXPECT_EQ(setting->second.text(), kind.value) << "body " << monster.cid;
            named.insert(kind.named);
        }
    }
    // Every row named a monster of the sample world.
    EXPECT_EQ(named.size(), 31u);
}

// Every monster that fights is shown in the boss lobbies, the tower and the target's panel by the head of its own
// figure, so that the lists show the one who stands in the field, in the style of the field.
TEST_F(ArtKinds, EveryFightingMonstersHeadIsDrawnFromItsOwnFigure) {
    const std::map<std::string, Terms> figures = entriesOf("art/figures/monsters.json", "models");
    std::vector<FrameRecipe> heads;
    readFrameRecipes(sources, "art/sheets/newui/npcHead.json", heads);
    std::set<int> checked;
    for (const auto& [id, monster] : config::MonData.monster) {
        const std::string figure = "monster/" + std::to_string(monster.cid);
        const auto model = figures.find(figure);
        if (model == figures.end() || model->second.at("rows").text() != "9101") continue;
        SCOPED_TRACE(monster.name);
        const auto head = std::ranges::find(heads, std::to_string(monster.cid) + ".png", &FrameRecipe::name);
        ASSERT_NE(head, heads.end());
        EXPECT_EQ(head->settings.get("use", "").asString(), "ui/likeness");
        EXPECT_EQ(head->settings.get("figure", "").asString(), figure);
        checked.insert(monster.cid);
    }
    EXPECT_GT(checked.size(), 80u);
}

// The medallions that show a creature show the head of its figure: those of the story's speakers that are monsters
// of the world, and those of the buttons and prompts that lead to one.
TEST_F(ArtKinds, AMedallionOfACreatureIsTheHeadOfItsFigure) {
    struct Medallion {
        std::string sheet, frame, monster;
    };
    std::vector<Medallion> medallions{{"guildBattle", "button_boss.png", "守旗妖将"},
                                      {"guildBattle", "button_monster.png", "战场妖兵"},
                                      {"main.prompts", "active_2.png", "腾蛇（三转）"},
                                      {"main.functions", "fun_open_boss.png", "白无常"},
                                      {"icon", "shouling.png", "白无常"},
                                      {"main.functions", "fun_open_operate_monster.png", "穷奇"}};
    for (const auto& [id, talk] : config::PlotData.talk) {
        const config::MonsterRow* speaker = config::MonData.monster.find(talk.head);
        if (speaker && speaker->name == talk.name)
            medallions.push_back({"plot", fmt::format("{}.png", talk.head), talk.name});
    }
    EXPECT_GT(medallions.size(), 8u);
    for (const auto& [sheet, frame, monster] : medallions) {
        SCOPED_TRACE(sheet + " " + frame);
        const auto row =
            std::ranges::find(config::MonData.monster, monster, [](const auto& entry) { return entry.second.name; });
        ASSERT_NE(row, config::MonData.monster.end()) << monster;
        std::vector<FrameRecipe> frames;
        readFrameRecipes(sources, fmt::format("art/sheets/newui/{}.json", sheet), frames);
        const auto drawn = std::ranges::find(frames, frame, &FrameRecipe::name);
        ASSERT_NE(drawn, frames.end());
        EXPECT_EQ(drawn->settings.get("use", "").asString(), "ui/likeness");
        EXPECT_EQ(drawn->settings.get("figure", "").asString(), fmt::format("monster/{}", row->second.cid));
    }
}

// The couple's child and toy are shown in their page's heads by the figure they stand as.
TEST_F(ArtKinds, EachChildAndToysHeadIsDrawnFromTheFigureOfItsSkin) {
    const struct {
        std::string sheet, folder;
        const config::Rows<int, config::NurtureRow>& rows;
    } kinds[] = {{"marry/childHead", "child", config::ChildData.children},
                 {"marry/toyHead", "toy", config::ToyData.toys}};
    for (const auto& [sheet, folder, rows] : kinds) {
        const std::map<std::string, Terms> heads = entriesOf(fmt::format("art/sheets/newui/{}.json", sheet), "frames");
        ASSERT_FALSE(rows.empty()) << sheet;
        for (const auto& [place, row] : rows) {
            const auto head = heads.find(fmt::format("head_{}.png", row.id));
            ASSERT_NE(head, heads.end()) << row.name;
            EXPECT_EQ(head->second.at("figure").text(), fmt::format("{}/{}", folder, row.skin_id)) << row.name;
        }
    }
}

// The heads a player may take are the hero of role creation in the looks of the figures a player wears, at both sizes,
// and no two that one sex may take look alike.
TEST_F(ArtKinds, EveryHeadAPlayerMayTakeIsTheHeroInLooksOfItsOwn) {
    for (const char* sheet : {"roleHead", "rolebg"}) {
        SCOPED_TRACE(sheet);
        std::vector<FrameRecipe> heads;
        readFrameRecipes(sources, fmt::format("art/sheets/newui/{}.json", sheet), heads);
        std::set<std::string> seen[2];
        for (const auto& [id, row] : config::RoleChangeData.role_head_list) {
            ASSERT_EQ(row.img.size(), 2u) << row.name;
            for (size_t sex = 0; sex < 2; ++sex) {
                const auto head = std::ranges::find(heads, fmt::format("{}.png", row.img[sex]), &FrameRecipe::name);
                ASSERT_NE(head, heads.end()) << row.name;
                EXPECT_EQ(head->settings.get("use", "").asString(), "hero/head") << row.name;
                std::string look;
                for (const auto& [name, value] : head->settings.asObject()) {
                    if (name != "w" && name != "use") look += name + "=" + value.dump() + ";";
                }
                EXPECT_TRUE(seen[sex].insert(look).second) << row.name << " looks as another does: " << look;
            }
        }
    }
}

// The buttons, medallions, banners and icons name the thing that they draw, and the skill icons their emblem: a kind
// that neither paint/hall nor the items' template draws (nor paint/skill, for an emblem) would leave its ring, cell or
// landscape empty, and a kind of paint/hall's own that it also hands on to the items' template would be drawn twice,
// one over the other.
TEST_F(ArtKinds, EveryThingThatARecipeNamesIsDrawn) {
    const std::string& things = sources.read("art/templates/paint/hall.svg");
    std::set<std::string> own, handedOn;
    for (auto [mark, kinds] : {std::pair{"kind == '", &own}, std::pair{"kind != '", &handedOn}}) {
        for (size_t at = things.find(mark); at != std::string::npos; at = things.find(mark, at + 1)) {
            const size_t from = at + 9;
            kinds->insert(things.substr(from, things.find('\'', from) - from));
        }
    }
    EXPECT_GT(own.size(), 20U);
    EXPECT_EQ(own, handedOn);

    // The shapes that a paint template draws for a kind, besides the gradients that it defines for them.
    std::map<std::pair<std::string, std::string>, int> shapes;
    const auto shapesOf = [&](const std::string& paint, const std::string& kind) {
        const auto known = shapes.find({paint, kind});
        if (known != shapes.end()) return known->second;
        const std::string svg = templates.expand(paint, {{"kind", kind}, {"tone", "#808080"}}).svg;
        int count = 0;
        for (const char* shape : {"<path", "<circle", "<ellipse", "<rect"}) {
            for (size_t at = svg.find(shape); at != std::string::npos; at = svg.find(shape, at + 1)) ++count;
        }
        return shapes[{paint, kind}] = count;
    };
    // The templates that draw a thing or an emblem, the setting that names it and the template that paints it.
    const struct {
        std::string use, setting, paint;
    } drawers[] = {{"ui/round", "thing", "paint/hall"},   {"ui/skill", "thing", "paint/hall"},
                   {"ui/skill", "emblem", "paint/skill"}, {"ui/item", "kind", "paint/hall"},
                   {"ui/icon", "kind", "paint/hall"},     {"ui/hallrays", "kind", "paint/hall"},
                   {"scene/banner", "kind", "paint/hall"}};
    std::vector<std::pair<std::string, std::string>> recipes{{"art/effects/welfare.json", "effects"}};
    for (const char* folder : {"art/sheets", "art/pictures"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.path().extension() == ".json") recipes.emplace_back(file.path().string(), "frames");
        }
    }
    std::set<std::string> kinds;
    std::set<std::pair<std::string, std::string>> named;
    for (const auto& [path, section] : recipes) {
        std::vector<FrameRecipe> frames;
        readFrameRecipes(sources, path, frames, section);
        for (const FrameRecipe& frame : frames) {
            const std::string use = frame.settings.get("use", "").asString();
            const Terms arguments = frame.arguments(templates.palette());
            for (const auto& drawer : drawers) {
                if (drawer.use != use) continue;
                const auto kind = arguments.find(drawer.setting);
                if (kind == arguments.end() || kind->second.text().empty()) continue;  // a head, a symbol or a glyph
                EXPECT_GT(shapesOf(drawer.paint, kind->second.text()), shapesOf(drawer.paint, "no such thing"))
                    << frame.name << " of " << path << ": " << drawer.setting << " " << kind->second.text();
                kinds.insert(kind->second.text());
                named.insert({drawer.use, drawer.setting});
            }
        }
    }
    EXPECT_GT(kinds.size(), 60U);
    EXPECT_EQ(named.size(), std::size(drawers));
}

// The item icons are drawn as the things of this world they are, the worn pieces by their slot and the wares of the
// first hour by what their names say, and no item falls back on a glyph.
class ItemIcons : public ArtKinds {
protected:
    ItemIcons() {
        for (const char* sheet : {"item.icons", "item.feast", "item.titles"}) {
            icons.merge(entriesOf(fmt::format("art/sheets/newui/{}.json", sheet), "frames"));
        }
    }

    /// The kind that the item's icon draws; empty for an icon that is not drawn so.
    std::string kindOf(const config::ItemRow& item) {
        const auto icon = icons.find(item.iconFrame(0));
        EXPECT_NE(icon, icons.end()) << item.name << " has no icon";
        if (icon == icons.end()) return "";
        const auto kind = icon->second.find("kind");
        return kind == icon->second.end() ? "" : kind->second.text();
    }

    /// A portrait frame's or a mount's fragment, which its look's list shows as that look itself.
    static bool drawnAsTheLook(const config::ItemRow& item) {
        return item.group == config::ITEMTYPE_DEBRIS && lookOfFragment(item.base_id) != nullptr;
    }
    static const config::OutlookRow* lookOfFragment(int base_id) {
        for (const auto& [id, look] : config::OutlookData.DATA1) {
            if ((look.group == kFramesGroup || look.group == kMountsGroup || look.group == kDragonSoulsGroup) &&
                !look.loss.empty() && look.loss.front().base_id == base_id) {
                return &look;
            }
        }
        return nullptr;
    }

    static constexpr int kMountsGroup = 2;
    static constexpr int kFramesGroup = 3;
    static constexpr int kDragonSoulsGroup = 10;
    std::map<std::string, Terms> icons;
};

TEST_F(ItemIcons, AWornPieceIsDrawnAsWhatItsSlotHolds) {
    constexpr int kFirstSlotType = 101;
    const std::vector<std::string> bySlot{"sword", "crown",    "robe", "bracer", "belt",
                                          "boots", "necklace", "ring", "bangle", "pendant"};
    std::set<int> slots;
    for (const auto& [id, item] : config::ItemData.DATA1) {
        if (item.group != config::ITEMTYPE_EQUIP) continue;
        const size_t slot = item.type - kFirstSlotType;
        ASSERT_LT(slot, bySlot.size()) << item.name;
        EXPECT_EQ(kindOf(item), bySlot[slot]) << item.name;
        slots.insert(item.type);
    }
    EXPECT_EQ(slots.size(), bySlot.size());
}

TEST_F(ItemIcons, NoItemIsAGlyph) {
    int checked = 0;
    for (const auto& [id, item] : config::ItemData.DATA1) {
        const auto icon = icons.find(item.iconFrame(0));
        ASSERT_NE(icon, icons.end()) << item.name << " has no icon";
        EXPECT_FALSE(icon->second.contains("glyph")) << item.name << " shows " << icon->second.at("glyph").text();
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

TEST_F(ItemIcons, ATitleIsAPlaqueWithItsName) {
    int checked = 0;
    for (const auto& [id, item] : config::ItemData.DATA1) {
        if (item.group != config::ITEMTYPE_TITLE) continue;
        EXPECT_EQ(kindOf(item), "plaque") << item.name;
        const Terms& icon = icons.at(item.iconFrame(0));
        // The plaque's two characters are of the title's name.
        const auto text = icon.find("text");
        ASSERT_NE(text, icon.end()) << item.name;
        EXPECT_NE(item.name.find(text->second.text()), std::string::npos)
            << item.name << " reads " << text->second.text();
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// The mark of copper beside the money of the bag and the red packets is the copper item's own drawn coin.
TEST_F(ItemIcons, TheCopperMarkIsTheCopperItemsIcon) {
    constexpr int kCopper = 20;
    const Terms& item = icons.at(config::ItemData.DATA1.at(kCopper).iconFrame(0));
    const Terms mark = entriesOf("art/sheets/newui/common.bag.json", "frames").at("icon_copper.png");
    for (const char* name : {"kind", "tone"}) {
        ASSERT_TRUE(mark.contains(name)) << name;
        EXPECT_EQ(mark.at(name).text(), item.at(name).text()) << name;
    }
}

// The appearances' list shows each look by its cost: a portrait frame's fragment is drawn as the frame it makes, and a
// mount's or a dragon soul's as the head of that mount or the dragon itself, so that the list shows the looks and not
// lettered shards.
TEST_F(ItemIcons, AFrameOrMountFragmentIsDrawnAsItsLook) {
    int checked = 0;
    for (const auto& [id, item] : config::ItemData.DATA1) {
        if (item.group != config::ITEMTYPE_DEBRIS) continue;
        const config::OutlookRow* look = lookOfFragment(item.base_id);
        if (!look) continue;
        SCOPED_TRACE(item.name);
        const auto icon = icons.find(item.iconFrame(0));
        ASSERT_NE(icon, icons.end());
        if (look->group == kMountsGroup) {
            EXPECT_EQ(icon->second.at("figure").text(), fmt::format("mount/{}", look->res_xx));
        } else if (look->group == kDragonSoulsGroup) {
            EXPECT_EQ(icon->second.at("figure").text(), fmt::format("dragonsoul/{}", look->res_xx));
        } else {
            std::vector<FrameRecipe> frame;
            readFrameRecipes(sources, fmt::format("art/sheets/model/ui/headbg/{}.json", look->res_xx), frame);
            ASSERT_EQ(frame.size(), 1u);
            EXPECT_EQ(icon->second.at("kind").text(), frame.front().settings.get("kind", "").asString());
        }
        ++checked;
    }
    EXPECT_EQ(checked, 10);
}

TEST_F(ItemIcons, AWareIsDrawnAsTheThingItsNameSays) {
    // Each row: how a name ends, and the kind of thing its icon draws; the first row that a name ends in decides.
    const std::vector<std::pair<std::string, std::string>> kinds{
        {"丹", "pill"},         {"令", "token"},       {"宝匣", "chest"},     {"宝箱", "chest"},
        {"礼包", "gift"},       {"强化石", "stone"},   {"精炼石", "stone"},   {"洗练石", "stone"},
        {"袋铜钱", "pouch"},    {"星石", "gem"},       {"玛瑙", "gem"},       {"宝石", "gem"},
        {"翡翠", "gem"},        {"符文", "charm"},     {"图纸", "scroll"},    {"画卷", "scroll"},
        {"技能书", "scroll"},   {"朵玫瑰", "bouquet"}, {"玫瑰", "flower"},    {"花束", "bouquet"},
        {"戒指", "ring"},       {"玉佩", "pendant"},   {"护符", "charm"},     {"羽毛", "feather"},
        {"经验卡", "token"},    {"裳", "robe"},        {"糕", "cake"},        {"步摇", "hairpin"},
        {"胭脂盒", "box"},      {"灵石袋", "pouch"},   {"精魄", "orb"},       {"鞍", "saddle"},
        {"缰", "reins"},        {"镫", "stirrup"},     {"蹄铁", "horseshoe"}, {"剑穗", "tassel"},
        {"剑鞘", "scabbard"},   {"纹", "sigil"},       {"冠", "crown"},       {"羽翎", "feather"},
        {"坠", "pendant"},      {"铃", "bell"},        {"环", "bangle"},      {"灵符", "charm"},
        {"柄", "hilt"},         {"锋", "blade"},       {"珠", "orb"},         {"饰带", "belt"},
        {"扣", "buckle"},       {"印", "seal"},        {"链", "necklace"},    {"残片", "shard"},
        {"古鼎", "cauldron"},   {"香炉", "cauldron"},  {"如意", "ruyi"},      {"扳指", "bangle"},
        {"酒杯", "cup"},        {"盆景", "coral"},     {"木匣", "chest"},     {"折扇", "fan"},
        {"灯盏", "lamp"},       {"瓶", "vase"},        {"宝镜", "mirror"},    {"豆", "beans"},
        {"同心结", "knot"},     {"鸳鸯", "duck"},      {"明月", "moon"},      {"桃花", "blossom"},
        {"莲", "lotus"},        {"簪", "hairpin"},     {"香囊", "pouch"},     {"纸鸢", "kite"},
        {"琴", "qin"},          {"棋", "go"},          {"书", "book"},        {"画", "scroll"},
        {"酒", "jar"},          {"茶", "teacup"},      {"兽骨", "bone"},      {"利齿", "fang"},
        {"精血", "drop"},       {"甲片", "shell"},     {"图腾", "totem"},     {"骰子", "dice"},
        {"剑碎片", "sword"},    {"戟碎片", "blade"},   {"翼碎片", "wings"},   {"羽碎片", "feather"},
        {"衣碎片", "robe"},     {"裳碎片", "robe"},    {"袍碎片", "robe"},    {"服碎片", "robe"},
        {"气泡碎片", "bubble"}, {"气泡", "bubble"},    {"符文碎片", "stone"}, {"神兵碎片", "stone"},
        {"碎片", "shard"},
    };
    std::set<std::string> named;
    for (const auto& [id, item] : config::ItemData.DATA1) {
        if (item.group == config::ITEMTYPE_EQUIP || drawnAsTheLook(item)) continue;
        for (const auto& [ending, kind] : kinds) {
            if (!item.name.ends_with(ending)) continue;
            EXPECT_EQ(kindOf(item), kind) << item.name;
            named.insert(ending);
            break;
        }
    }
    // Every row named an item of the sample world.
    EXPECT_EQ(named.size(), kinds.size());
}

}  // namespace
}  // namespace content
