// Each model of art/figures/*.json becomes a sheet below res/model/. Its frames are those that its rows in ModelData
// (and UiModelData) play, so the tables alone decide how long an animation is and how its frames are numbered.

#include <algorithm>
#include <map>

#include "content/build/Job.h"
#include "content/build/Parallel.h"
#include "content/figure/Rig.h"
#include "content/template/FrameRecipe.h"
#include "data/cfg/ModelData.h"
#include "data/cfg/MountData.h"
#include "data/cfg/UiModelData.h"

namespace content {
namespace {

using engine::Json;

constexpr std::string_view kUpDirection = "1";
constexpr float kWindowZoom = 2.2f;
/// How far above the foot point a window model has its centre, before the zoom.
constexpr int kWindowCentre = 72;
/// Windows raise a role's wings by this much, so their centre lies that much higher on the figure.
constexpr int kWindowWingRise = 100;
/// A window's dance is posed as the figure's flourish, a strike. A weapon that stands alone in its folder, as the
/// advancement lines show it, is not held: it floats upright over the middle of the stage at the size of the other
/// lines' figures (the rig's `alone` look), and flourishes by turning once about its middle, as a somersault rolls the
/// body.
constexpr std::string_view kLoneWeaponFolder = "weapon";
constexpr std::string_view kFlourish = "atk2";
constexpr std::string_view kLoneWeaponFlourish = "jump2";

struct Shot {
    int frame = 0;
    Moment moment;
    engine::Vec2 centre;  ///< Of the frame, from the foot point, y-up.
};

struct FigureSheet {
    std::string path;
    FrameRecipe model;
    std::vector<Shot> shots;
    float zoom = 1;
};

void addShots(std::vector<config::FrameStep> steps, Moment moment, engine::Vec2 centre, std::vector<Shot>& shots) {
    std::erase_if(steps, [](const config::FrameStep& step) { return step.frame == 0; });
    moment.count = static_cast<int>(steps.size());
    for (const config::FrameStep& step : steps) {
        shots.push_back({step.frame, moment, centre});
        ++moment.index;
    }
}

std::vector<Shot> sceneShots(const Json& settings) {
    const std::string rows = settings.at("rows").toText().value_or("");
    const std::string only = settings.get("only", "").asString();
    const auto wanted = engine::split(only, " ");
    std::vector<Shot> shots;
    for (const auto& [key, row] : config::ModelData.model) {
        const size_t first = key.find('_'), last = key.rfind('_');
        if (key.substr(0, first) != rows) continue;
        const Moment moment{key.substr(first + 1, last - first - 1), key.substr(last + 1) == kUpDirection};
        if (!only.empty() && std::ranges::find(wanted, moment.action) == wanted.end()) continue;
        addShots(row.steps(), moment, {row.offx, row.offy}, shots);
    }
    return shots;
}

/// Rows may share frames; such a frame shows the action that the rig has a pose for.
std::vector<Shot> distinctShots(std::vector<Shot> shots, const Rig& rig) {
    std::ranges::stable_sort(shots, {},
                             [&](const Shot& shot) { return std::pair(shot.frame, !rig.knows(shot.moment.action)); });
    const auto repeats = std::ranges::unique(shots, {}, &Shot::frame);
    shots.erase(repeats.begin(), repeats.end());
    return shots;
}

/// A figure shows few of its actions at a time (a crowd stands, walks and rides), so each action is a page of its own,
/// which the game loads when it first plays it and lets go of when nothing shows it.
std::string packByAction(const std::vector<Shot>& shots, std::vector<DrawnFrame> frames) {
    const auto differs = [&](const Shot& shot) { return shot.moment.action != shots.front().moment.action; };
    if (std::ranges::none_of(shots, differs)) return packSheet(frames).encode();
    std::map<std::string_view, std::vector<DrawnFrame>> actions;
    for (size_t i = 0; i < shots.size(); ++i) actions[shots[i].moment.action].push_back(std::move(frames[i]));
    engine::SheetBook book;
    for (const auto& [action, drawn] : actions) book.pages.push_back(packSheet(drawn));
    return book.encode();
}

void buildFigure(Workspace& workspace, const FigureSheet& sheet) {
    const Json& settings = sheet.model.settings;
    const Rig rig(workspace.readJson(fmt::format("art/rigs/{}.json", settings.at("rig").asString())));
    const Templates templates(workspace);
    Terms look = sheet.model.arguments(templates.palette());
    for (const char* setting : {"rig", "rows", "only", "window", "size"}) look.erase(setting);
    const float size = settings.get("size", 1).asFloat() * sheet.zoom;
    // Even sides put the centre, and so every layer of a figure, on whole pixels.
    const auto side = [&](float length) { return 2 * std::ceil(length * std::max(size, sheet.zoom) / 2); };
    const engine::Size frame{side(rig.frameSize().width), side(rig.frameSize().height)};

    const std::vector<Shot> shots = distinctShots(sheet.shots, rig);
    std::vector<DrawnFrame> frames(shots.size());
    parallelFor(shots.size(), [&](size_t i) {
        const Shot& shot = shots[i];
        const Templates posed = templates.knowing(rig.pose(shot.moment, look, templates.palette()));
        const std::string svg =
            fmt::format(R"~(<g transform="scale({})" stroke-linejoin="round" stroke-linecap="round">{}</g>)~", size,
                        posed.expand(settings.at("use").asString(), {}).svg);
        const engine::Vec2 corner{shot.centre.x - frame.width / 2, -shot.centre.y - frame.height / 2};
        frames[i] = {.name = fmt::format("{}.png", shot.frame), .canvas = drawFragment(svg, {corner, frame})};
    });
    workspace.write(fmt::format("res/model/{}.csprite", sheet.path), packByAction(shots, std::move(frames)));
}

Job makeJob(FigureSheet sheet) {
    std::string fingerprint = sheet.model.settings.dump();
    for (const auto& [frame, moment, centre] : sheet.shots) {
        fingerprint += fmt::format(" {} {} {} {} {}", frame, moment.action, moment.back, centre.x, centre.y);
    }
    return {.name = sheet.path, .fingerprint = fingerprint, .run = [sheet](Workspace& workspace) {
                buildFigure(workspace, sheet);
            }};
}

/// A mount for two is drawn around the seats that MountData gives it.
void addSeats(int id, Json& settings) {
    const config::MountSeats* seats = config::MountData.findSeats(id);
    if (!seats) return;
    const Json::Members looks{{"mx", seats->mx}, {"mdy", seats->mdy}, {"muy", seats->muy},
                              {"fx", seats->fx}, {"fdy", seats->fdy}, {"fuy", seats->fuy}};
    for (const auto& [name, value] : looks) settings.set(name, value);
}

/// The folders below res/model/ui/ that show the model in windows: its "window" setting, one name or a list (a
/// worn weapon has a folder of its own, and the advancement lines draw theirs from the scene's folder name), else the
/// folder of its scene sheet.
std::vector<std::string> windowFolders(const FrameRecipe& model, const std::string& sceneFolder) {
    const Json& setting = model.settings.get("window", sceneFolder);
    if (!setting.isArray()) return {setting.asString()};
    std::vector<std::string> folders;
    for (const Json& folder : setting.asArray()) folders.push_back(folder.asString());
    if (folders.empty()) folders.push_back(sceneFolder);
    return folders;
}

void planModel(FrameRecipe model, std::vector<Job>& jobs) {
    const size_t slash = model.name.find('/');
    const std::string id = model.name.substr(slash + 1);
    addSeats(engine::parseNumber<int>(id).value_or(0), model.settings);
    const std::vector<std::string> folders = windowFolders(model, model.name.substr(0, slash));
    // The drawing reads every setting as a term, which a list is not.
    model.settings.set("window", folders.front());
    if (auto shots = sceneShots(model.settings); !shots.empty()) {
        jobs.push_back(makeJob({model.name, model, std::move(shots)}));
    }
    const config::UiModelRow* row = config::UiModelData.model.find(id + "_stand");
    if (!row) return;
    for (const std::string& folder : folders) {
        FigureSheet sheet{.path = fmt::format("ui/{}/{}", folder, id), .model = model, .zoom = kWindowZoom};
        sheet.model.settings.set("window", folder);
        if (folder == kLoneWeaponFolder) sheet.model.settings.set("alone", 1);
        const float centre = std::round(kWindowCentre * kWindowZoom) + (folder == "wing" ? kWindowWingRise : 0);
        addShots(row->steps(), {"stand"}, {0, centre}, sheet.shots);
        if (const config::UiModelRow* dance = config::UiModelData.model.find(id + "_dance")) {
            const std::string_view flourish = folder == kLoneWeaponFolder ? kLoneWeaponFlourish : kFlourish;
            addShots(dance->steps(), {std::string(flourish)}, {0, centre}, sheet.shots);
        }
        jobs.push_back(makeJob(std::move(sheet)));
    }
}

std::vector<Job> planFigures(Workspace& sources) {
    std::vector<Job> jobs;
    for (const std::string& path : sources.list("art/figures/", ".json")) {
        std::vector<FrameRecipe> models;
        readFrameRecipes(sources, path, models, "models");
        for (const FrameRecipe& model : models) withContext(model.name, [&] { planModel(model, jobs); });
    }
    return jobs;
}

[[maybe_unused]] const bool figuresRegistered =
    registerRecipeKind({.name = "figure", .version = 3, .plan = planFigures});

}  // namespace
}  // namespace content
