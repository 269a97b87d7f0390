// The tables name models and effects by number; these tests hold them to the sheets that the content build made.

#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/EffectData.h"
#include "data/cfg/ModelData.h"
#include "data/cfg/ModelHeightData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/MountData.h"
#include "data/cfg/NpcData.h"
#include "data/cfg/UiModelData.h"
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
        for (const auto& frame : engine::SheetFile::decode(*bytes).frames) names.insert(frame.name);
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

TEST_F(FigureArt, EveryWindowModelHasItsFrames) {
    for (const auto& [key, row] : UiModelData.model) {
        expectFrames(paths::getUiAnimPath(std::stoi(key)).value(), row.steps());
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
