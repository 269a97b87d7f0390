// Each effect of art/effects/*.json becomes res/effect/<name>.csprite, with the frames that its row in EffectData
// plays. Its template knows the phase `t`, which runs from 0 to just short of 1.

#include "content/build/Job.h"
#include "content/template/FrameRecipe.h"
#include "data/cfg/EffectData.h"

namespace content {
namespace {

/// The first row that plays the sheet `name`, which may be a variant such as "atk1_0".
const config::EffectRow& rowOf(const std::string& name) {
    const std::string withoutVariant = name.substr(0, name.rfind('_'));
    for (const std::string& sheet : {name, withoutVariant}) {
        for (const auto& [id, row] : config::EffectData.effect) {
            if (row.src == sheet) return row;
        }
    }
    engine::fail("no row of EffectData plays the effect \"{}\"", name);
}

void buildEffect(Workspace& workspace, const FrameRecipe& effect, int first, int last) {
    const Templates templates(workspace);
    std::vector<DrawnFrame> frames;
    for (int frame = first; frame <= last; ++frame) {
        const double phase = static_cast<double>(frame - first) / (last - first + 1);
        frames.push_back(effect.draw(templates.knowing({{"t", phase}}), 1));
        frames.back().name = fmt::format("{}.png", frame);
    }
    workspace.write(fmt::format("res/effect/{}.csprite", effect.name), packSheet(frames).encode());
}

std::vector<Job> planEffects(Workspace& sources) {
    std::vector<FrameRecipe> effects;
    for (const std::string& path : sources.list("art/effects/", ".json")) {
        readFrameRecipes(sources, path, effects, "effects");
    }
    std::vector<Job> jobs;
    for (const FrameRecipe& effect : effects) {
        const config::EffectRow& row = rowOf(effect.name);
        jobs.push_back({.name = effect.name,
                        .fingerprint = fmt::format("{} {} {}", effect.settings.dump(), row.sframe, row.eframe),
                        .run = [effect, first = row.sframe, last = row.eframe](Workspace& workspace) {
                            buildEffect(workspace, effect, first, last);
                        }});
    }
    return jobs;
}

[[maybe_unused]] const bool registered = registerRecipeKind({.name = "effect", .version = 2, .plan = planEffects});

}  // namespace
}  // namespace content
