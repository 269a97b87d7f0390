// art/skeletons/spine/crane.json holds a skeleton and the "frames" that it wears; it becomes res/spine/crane.json and
// res/spine/crane.atlas. A skeleton that names another as its "skeleton" ("spine/heron/heron") moves as that one does:
// it takes the other's bones, slots, animations and frames, and gives only its own "defaults", laid over the other's,
// and the frames that it draws otherwise.

#include <algorithm>

#include "content/build/Job.h"
#include "content/template/FrameRecipe.h"
#include "engine/skeleton/SkeletonFile.h"

namespace content {
namespace {

constexpr std::string_view kSkeletonsFolder = "art/skeletons/";
constexpr std::string_view kSuffix = ".json";

/// Each key of `own` in place of the same key of `base`, the others after them.
engine::Json laidOver(engine::Json base, const engine::Json& own) {
    if (own.isNull()) return base;
    for (const auto& [key, value] : own.asObject()) base.set(key, value);
    return base;
}

/// The recipe at `path`, with the skeleton that it borrows worked in.
engine::Json recipeOf(Workspace& workspace, const std::string& path) {
    engine::Json recipe = workspace.readJson(path);
    const engine::Json* borrowed = recipe.find("skeleton");
    if (!borrowed) return recipe;
    const std::string basePath = fmt::format("{}{}{}", kSkeletonsFolder, borrowed->asString(), kSuffix);
    engine::Json base;
    try {
        base = workspace.readJson(basePath);
    } catch (const std::exception&) {
        engine::fail("{} borrows the skeleton \"{}\", and there is no {}", path, borrowed->asString(), basePath);
    }
    if (base.find("skeleton")) engine::fail("{} borrows {}, which borrows in turn", path, basePath);
    for (const char* key : {"bones", "slots", "animations"}) {
        if (recipe.find(key)) engine::fail("{} borrows its {} and gives them too", path, key);
        recipe.set(key, base.at(key));
    }
    recipe.set("defaults", laidOver(base.get("defaults"), recipe.get("defaults")));
    recipe.set("frames", laidOver(base.at("frames"), recipe.get("frames")));
    if (!recipe.find("density")) recipe.set("density", base.get("density", 1));
    return recipe;
}

void buildSkeleton(Workspace& workspace, const std::string& path, const std::string& name) {
    const engine::Json recipe = recipeOf(workspace, path);
    std::vector<FrameRecipe> frames;
    readFrameRecipes(recipe, path, frames);

    engine::Json data;
    for (const char* key : {"bones", "slots", "animations"}) data.set(key, recipe.at(key));
    const auto skeleton = engine::SkeletonFile::decode(data.dump());
    for (const auto& slot : skeleton.slots) {
        if (std::ranges::find(frames, slot.frame, &FrameRecipe::name) == frames.end()) {
            engine::fail("a slot wears \"{}\", which is not among the frames", slot.frame);
        }
    }
    workspace.write(fmt::format("res/{}.json", name), data.dump());
    workspace.write(fmt::format("res/{}.atlas", name), drawSheet(workspace, frames, recipe).encode());
}

std::vector<Job> planSkeletons(Workspace& sources) {
    std::vector<Job> jobs;
    for (const std::string& path : sources.list(kSkeletonsFolder, kSuffix)) {
        const std::string name =
            path.substr(kSkeletonsFolder.size(), path.size() - kSkeletonsFolder.size() - kSuffix.size());
        jobs.push_back({.name = name, .run = [=](Workspace& workspace) { buildSkeleton(workspace, path, name); }});
    }
    return jobs;
}

[[maybe_unused]] const bool skeletonsRegistered =
    registerRecipeKind({.name = "skeleton", .version = 3, .plan = planSkeletons});

}  // namespace
}  // namespace content
