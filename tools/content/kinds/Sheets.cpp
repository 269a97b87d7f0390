// art/sheets/newui/bag.json becomes res/newui/bag.csprite. Files named like bag.smelt.json add their frames to it.

#include <algorithm>
#include <map>

#include <fmt/ranges.h>

#include "content/build/Job.h"
#include "content/figure/Likeness.h"
#include "content/template/FrameRecipe.h"

namespace content {
namespace {

// The closing slash matters: `planSheets` cuts off exactly this many characters to get a sheet's
// name.
constexpr std::string_view kFolder = "art/sheets/";

// The file without a suffix leads: its frames come first, whatever the order of `recipes`, and it
// alone gives the settings of the whole sheet. It is read even if `recipes` does not list it.
void buildSheet(Workspace& workspace, const std::string& sheet, const std::vector<std::string>& recipes) {
    const std::string first = fmt::format("{}{}.json", kFolder, sheet);
    std::vector<FrameRecipe> frames;
    readFrameRecipes(workspace, first, frames);
    for (const std::string& path : recipes) {
        if (path != first) readFrameRecipes(workspace, path, frames);
    }
    giveLikenesses(workspace, frames);
    workspace.write(fmt::format("res/{}.csprite", sheet),
                    drawSheet(workspace, frames, workspace.readJson(first)).encode());
}

std::vector<Job> planSheets(Workspace& sources) {
    std::map<std::string, std::vector<std::string>> recipesBySheet;
    for (const std::string& path : sources.list(kFolder, ".json")) {
        // Searching from the last slash keeps a dot in a folder's name from ending the sheet's
        // name. "art/sheets/newui/bag.smelt.json" yields "newui/bag", the same key as
        // "art/sheets/newui/bag.json".
        const size_t nameEnd = path.find('.', path.rfind('/'));
        recipesBySheet[path.substr(kFolder.size(), nameEnd - kFolder.size())].push_back(path);
    }
    std::vector<Job> jobs;
    for (const auto& entry : recipesBySheet) {
        // The fingerprint is the list of paths, so it changes when a recipe file joins or leaves
        // the sheet.
        jobs.push_back({.name = entry.first,
                        .fingerprint = fmt::format("{}", entry.second),
                        .run = [entry](Workspace& workspace) { buildSheet(workspace, entry.first, entry.second); }});
    }
    return jobs;
}

[[maybe_unused]] const bool sheetsRegistered = registerRecipeKind({.name = "sheet", .version = 2, .plan = planSheets});

}  // namespace
}  // namespace content
