// art/skeletons/spine/crane.json holds a skeleton and the "frames" that it wears; it becomes res/spine/crane.json and
// res/spine/crane.atlas.

#include <algorithm>

#include "content/build/Job.h"
#include "content/template/FrameRecipe.h"
#include "engine/skeleton/SkeletonFile.h"

namespace content {
namespace {

constexpr std::string_view kSkeletonsFolder = "art/skeletons/";
constexpr std::string_view kSuffix = ".json";

void buildSkeleton(Workspace& workspace, const std::string& path, const std::string& name) {
    const engine::Json recipe = workspace.readJson(path);
    std::vector<FrameRecipe> frames;
    readFrameRecipes(workspace, path, frames);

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
    registerRecipeKind({.name = "skeleton", .version = 2, .plan = planSkeletons});

}  // namespace
}  // namespace content
