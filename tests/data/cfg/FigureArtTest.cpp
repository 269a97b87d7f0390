// The tables name models and effects by number; these tests hold them to the sheets that the content build made.

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/cfg/BelongBossData.h"
#include "data/cfg/ChildData.h"
#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/EffectData.h"
#include "data/cfg/JindiBossData.h"
#include "data/cfg/LevBossData.h"
#include "data/cfg/ModelData.h"
#include "data/cfg/ModelHeightData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/MountData.h"
#include "data/cfg/NpcData.h"
#include "data/cfg/ShareBossData.h"
#include "data/cfg/UiModelData.h"
#include "data/cfg/WorldBossData.h"
#include "engine/io/Files.h"
#include "engine/sheet/SheetFile.h"
#include "support/ShippedTables.h"
#include "sys/PathDefine.h"

namespace config {
namespace {

namespace paths = sys::PathDefine;

constexpr int kBody = 101;
constexpr int kMount = 2001;
constexpr int kMonster = 9101;

class FigureArt : public testing::Test {
protected:
    FigureArt() { support::loadShippedTables(); }

    static void expectFrames(const std::string& path, const std::vector<FrameStep>& steps) {
        const auto bytes = engine::readFile(engine::findShippedRoot() / path);
        ASSERT_TRUE(bytes) << path << " is missing";
        std::set<std::string> names{"0.png"};
        for (const auto& page : engine::SheetBook::decode(*bytes).pages) {
            for (const auto& frame : page.frames) names.insert(frame.name);
        }
        for (const FrameStep& step : steps) {
            EXPECT_TRUE(names.contains(fmt::format("{}.png", step.frame))) << path << " lacks " << step.frame;
        }
    }

    /// The sheet can play every row whose key begins with the model `rows` and `action`, and the model has a height.
    static void expectModel(const std::string& path, int id, int rows, std::string_view action = "") {
        std::vector<FrameStep> steps;
        for (const auto& [key, row] : ModelData.model) {
            if (!key.starts_with(fmt::format("{}_{}", rows, action))) continue;
            for (const FrameStep& step : row.steps()) steps.push_back(step);
        }
        EXPECT_FALSE(steps.empty()) << path << " has no rows";
        expectFrames(path, steps);
        EXPECT_GT(ModelHeightData.heightOf(id, "idle"), 0) << path;
    }
};

TEST_F(FigureArt, EveryModelThatATableNamesCanPlayItsActions) {
    for (const auto& [key, row] : ModelHeightData.height) {
        if (row.act == "idle" && paths::getUiPathStr(row.id) == "role") {
            expectModel(paths::getRoleBodyPath(row.id), row.id, kBody);
        }
    }
    for (const auto& [id, npc] : NpcData.npc) expectModel(paths::getNpcPath(npc.cid), npc.cid, kBody, "stand");
    for (const auto& [id, mount] : MountData.mount) {
        expectModel(paths::getMountPath(id), id, kMount);
        if (mount.up != 0) expectModel(paths::getMountPath(mount.up), id, kMount);
        expectModel(paths::getChassisPath(mount.cid), mount.cid, kBody, "stand");
    }
    for (const auto& [id, monster] : MonData.monster) {
        const std::string path = paths::getMonsterPath(monster.cid);
        switch (monster.otype) {
            case MonsterObjType::DOOR:
            case MonsterObjType::GATHER: expectModel(path, monster.cid, monster.cid, "default_0"); break;
            case MonsterObjType::VIRTUAL_ROLE:
                expectModel(paths::getRoleBodyPath(monster.cid), monster.cid, kBody);
                break;
            default: expectModel(path, monster.cid, kMonster);
        }
    }
}

TEST_F(FigureArt, EveryTowerGuardianStandsOnARowOfItsOwn) {
    for (const auto& floor : DungeonTowerData.DATA1) {
        const ModelRow* row = ModelData.model.find(fmt::format("{}_stand_2", floor.model_id));
        ASSERT_NE(row, nullptr) << "floor " << floor.cell;
        expectFrames(paths::getMonsterPath(floor.model_id), row->steps());
    }
}

/// A boss's family: its name without the step or floor before it, so that "一转黑煞" and "三转黑煞" are one.
std::string familyOf(std::string_view name) {
    for (const std::string_view mark : {"转", "层"}) {
        const size_t at = name.find(mark);
        if (at != std::string_view::npos && at <= 6) return std::string(name.substr(at + mark.size()));
    }
    return std::string(name);
}

TEST_F(FigureArt, EachBossFamilyStandsAsAFigureOfItsOwnWithItsPortrait) {
    std::vector<int> bosses;
    for (const auto* realm : {&BelongBossData.DATA1, &BelongBossData.DATA2, &BelongBossData.DATA3}) {
        for (const auto& [key, row] : *realm) bosses.push_back(row.mon_id);
    }
    for (const auto& [key, row] : JindiBossData.DATA3) bosses.push_back(row.boss.mon_id);
    for (const auto& [id, row] : ShareBossData.DATA3) bosses.push_back(row.base_id);
    for (const auto& [id, row] : LevBossData.DATA1) bosses.push_back(row.mon_id);
    for (const auto& [id, row] : WorldBossData.DATA1) bosses.push_back(row.mon_id);

    const auto portraits = engine::readFile(engine::findShippedRoot() / "res/newui/npcHead.csprite");
    ASSERT_TRUE(portraits);
    std::set<std::string> faces;
    for (const auto& frame : engine::SheetFile::decode(*portraits).frames) faces.insert(frame.name);

    std::map<std::string, int> figureOf;
    std::map<int, std::string> familyDrawnBy;
    for (const int id : bosses) {
        const MonsterRow& monster = MonData.monster.at(id);
        const std::string family = familyOf(monster.name);
        SCOPED_TRACE(monster.name);
        // Every step of a family is the same creature, and no other family is drawn as it.
        const auto [figure, isFirst] = figureOf.try_emplace(family, monster.cid);
        EXPECT_EQ(figure->second, monster.cid) << "another figure than its family's";
        const auto [drawn, isNew] = familyDrawnBy.try_emplace(monster.cid, family);
        EXPECT_EQ(drawn->second, family) << "drawn as another family";
        EXPECT_TRUE(faces.contains(fmt::format("{}.png", monster.cid))) << "no portrait";
        const ModelRow* stand = ModelData.model.find(fmt::format("{}_stand_2", monster.cid));
        ASSERT_NE(stand, nullptr) << "no stand of its own in the lobbies";
        expectFrames(paths::getMonsterPath(monster.cid), stand->steps());
    }
}

// A body that a kind of creature has to itself: only monsters of these names wear it. The sword tomb's spirits and
// the guardian's phantom are one kind, the ghost swordswoman; the mist and string spirits another, the wailing ghost.
TEST_F(FigureArt, ABodyOfOneKindIsWornByThatKindAlone) {
    const std::map<int, std::set<std::string>> wearers{
        {9101, {"剑灵", "剑冢残魂", "护法幻影"}},
        {9105, {"迷雾妖灵", "断弦怨灵"}},
        {9236, {"白无常"}},
        {9237, {"天梯镜像"}},
        {9238, {"聚宝鼠"}},
        {9239, {"黑无常"}},
        {9240, {"青羽妖禽"}},
        {9246, {"踏云妖驹"}},
        {9247, {"巨犀（三转）"}},
        {9248, {"九尾灵狐"}},
        {9249, {"白泽幼兽"}},
        {9256, {"镇塔妖将"}},
        {9257, {"守旗妖将"}},
        {9258, {"牛头"}},
        {9259, {"钱串精"}},
        {9219, {"穷奇"}},
        {9263, {"情缘心魔"}},
        {9264, {"轮回心魔"}},
        {9265, {"灵泉精魅"}},
        {9266, {"幻境花灵"}},
        {9267, {"塔中花妖"}},
        {9268, {"藏宝窟妖"}},
        {9269, {"护宝金卫"}},
        {9270, {"图腾护卫"}},
        {9271, {"护宝银卫"}},
    };
    std::map<int, std::set<std::string>> worn;
    for (const auto& [id, monster] : MonData.monster) {
        if (wearers.contains(monster.cid)) worn[monster.cid].insert(monster.name);
    }
    for (const auto& [body, names] : wearers) EXPECT_EQ(worn[body], names) << "body " << body;
}

/// The drawn part of a window figure's frame, in design units from the frame's centre, y-up.
struct DrawnBox {
    float centreX = 0;
    float centreY = 0;
    float height = 0;
};

DrawnBox drawnBox(const std::string& path, int frame) {
    const auto bytes = engine::readFile(engine::findShippedRoot() / path);
    if (!bytes) throw std::runtime_error(path + " is missing");
    for (const engine::SheetFile& page : engine::SheetBook::decode(*bytes).pages) {
        for (const engine::SheetFrame& drawn : page.frames) {
            if (drawn.name != fmt::format("{}.png", frame)) continue;
            const float width = static_cast<float>(drawn.rect.width) / page.density;
            const float height = static_cast<float>(drawn.rect.height) / page.density;
            return {.centreX = drawn.offset.x + width / 2 - drawn.sourceSize.width / 2,
                    .centreY = drawn.offset.y + height / 2 - drawn.sourceSize.height / 2,
                    .height = height};
        }
    }
    throw std::runtime_error(fmt::format("{} lacks {}", path, frame));
}

// The advancement lines show a weapon by itself on the stage where the mount line stands its beast: it stands over
// the middle of the stage, and as tall as the beast, not where a hand would hold it.
TEST_F(FigureArt, AWeaponShownAloneStandsOverTheMiddleOfItsStageAtTheSizeOfTheMount) {
    const auto boxOf = [](int skin, std::string_view folder) {
        const UiModelRow& row = UiModelData.model.at(fmt::format("{}_stand", skin));
        return drawnBox(fmt::format("res/model{}/{}/{}.csprite", row.path, folder, skin), row.startFrame);
    };
    const DrawnBox mount = boxOf(kMount, "mount");
    for (const int weapon : {3001, 3003, 3101}) {
        SCOPED_TRACE(weapon);
        const DrawnBox alone = boxOf(weapon, "weapon");
        EXPECT_LT(std::abs(alone.centreX), 0.02f * mount.height) << "off the stage's middle";
        EXPECT_GT(alone.height, 0.85f * mount.height) << "smaller than the mount";
        EXPECT_LT(std::abs(alone.centreY - mount.centreY), 0.25f * mount.height) << "above or below the mount's middle";
    }
}

TEST_F(FigureArt, EveryWindowModelHasItsFrames) {
    std::set<int> children;
    for (const auto& [position, child] : ChildData.children) children.insert(child.skin_id);
    for (const auto& [key, row] : UiModelData.model) {
        // The children's window models have a folder of their own, as have ids that fall in no kind of the window
        // list.
        const int id = std::stoi(key);
        const auto path = children.contains(id) ? std::nullopt : paths::getUiAnimPath(id);
        expectFrames(path.value_or(paths::getChildUIPath(id)), row.steps());
    }
    // The two-seat mounts are the ones that the made-up players ride, and a player's page shows its mount.
    for (const auto& [key, seats] : MountData.double_) {
        EXPECT_NE(UiModelData.model.find(fmt::format("{}_stand", seats.id)), nullptr) << "mount " << seats.id;
    }
}

TEST_F(FigureArt, EveryEffectHasItsFramesAndThoseOfSkillsHaveThemForBothSexes) {
    for (const auto& [id, row] : EffectData.effect) expectFrames(paths::getEffPath(row.src), row.steps());
    for (const auto& [id, group] : EffectData.group) {
        for (const int effect : group.eff) {
            const EffectRow& row = EffectData.effect.at(effect);
            for (const int sex : {0, 1}) expectFrames(paths::getEffPath(row.src, sex), row.steps());
        }
    }
}

}  // namespace
}  // namespace config
