#include "content/figure/Likeness.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/build/Parallel.h"
#include "content/figure/Rig.h"

namespace content {
namespace {

using engine::Json;

/// The settings of a figure that say how it is drawn rather than how it looks.
constexpr const char* kDrawingSettings[] = {"rig", "rows", "only", "window", "size"};
/// The looks that a portrait painted in a style of its own takes from the figure that a frame names as its "looks".
constexpr const char* kPaintedLooks[] = {"lady", "hair", "iris", "robe", "trim", "shawl", "fox"};
/// Around the square of a whole figure, so that its edge does not touch the frame's.
constexpr float kWholeMargin = 1.12f;

struct Likeness {
    std::string svg;
    float x = 0, y = 0, side = 0;
};

/// An SVG transform list of translate, rotate and scale, as the rigs' bones write them.
engine::Affine parseTransform(std::string_view text) {
    engine::Affine result;
    while (!engine::trim(text).empty()) {
        const size_t open = text.find('('), close = text.find(')');
        if (open == std::string_view::npos || close < open) engine::fail("'{}' is not a transform", text);
        const std::string_view name = engine::trim(text.substr(0, open));
        std::vector<float> values;
        for (const auto piece : engine::split(text.substr(open + 1, close - open - 1), " ")) {
            if (piece.empty()) continue;
            const auto value = engine::parseNumber<float>(piece);
            if (!value) engine::fail("'{}' is not a number", piece);
            values.push_back(*value);
        }
        text.remove_prefix(close + 1);
        const auto value = [&](size_t index, float otherwise) {
            return index < values.size() ? values[index] : otherwise;
        };
        if (values.empty()) engine::fail("{}() takes numbers", name);
        if (name == "translate") {
            result = result * engine::Affine::translation({values[0], value(1, 0)});
        } else if (name == "scale") {
            result = result * engine::Affine::scaling({values[0], value(1, values[0])});
        } else if (name == "rotate") {
            // SVG turns from x toward y, which is clockwise on the screen.
            const engine::Vec2 about{value(1, 0), value(2, 0)};
            const float cos = std::cos(engine::toRadians(values[0])), sin = std::sin(engine::toRadians(values[0]));
            result = result * engine::Affine::translation(about) * engine::Affine{cos, sin, -sin, cos} *
                     engine::Affine::translation({-about.x, -about.y});
        } else {
            engine::fail("the transform {}() is not known", name);
        }
    }
    return result;
}

std::map<std::string, FrameRecipe> readFigures(Workspace& workspace) {
    std::vector<FrameRecipe> models;
    for (const std::string& path : workspace.list("art/figures/", ".json")) {
        readFrameRecipes(workspace, path, models, "models");
    }
    std::map<std::string, FrameRecipe> byName;
    for (FrameRecipe& model : models) byName.emplace(model.name, std::move(model));
    return byName;
}

Likeness drawLikeness(Workspace& workspace, const Templates& templates, const FrameRecipe& model) {
    // A figure's folders in windows may be a list, which no term can hold; the drawing does not read them.
    FrameRecipe drawn = model;
    if (drawn.settings.find("window")) drawn.settings.set("window", "");
    Terms look = drawn.arguments(templates.palette());
    for (const char* setting : kDrawingSettings) look.erase(setting);
    const Json rigRecipe = workspace.readJson(fmt::format("art/rigs/{}.json", model.settings.at("rig").asString()));
    const Rig rig(rigRecipe);
    Terms posed = rig.pose({"stand"}, std::move(look), templates.palette());
    posed.insert_or_assign("shade", 0);
    Likeness likeness{
        .svg = fmt::format(R"~(<g stroke-linejoin="round" stroke-linecap="round">{}</g>)~",
                           templates.knowing(posed).expand(model.settings.at("use").asString(), {}, "f").svg)};
    if (const Json* square = rigRecipe.find("portrait")) {
        const Names names{templates.palette(), posed};
        const auto number = [&](const char* name) {
            return static_cast<float>(toTerm(square->at(name), names).number());
        };
        const engine::Vec2 centre =
            parseTransform(toTerm(square->at("at"), names).text()) * engine::Vec2{number("x"), number("y")};
        likeness.x = centre.x, likeness.y = centre.y, likeness.side = number("side");
        // A rig whose things differ in shape gives a square to some of them only.
        if (likeness.side > 0) return likeness;
    }
    // The frame of the rig stands on its foot point, in the middle.
    const engine::Size frame = rig.frameSize();
    const engine::Rect view{{-frame.width / 2, -frame.height * 0.8f}, frame};
    const PixelRect ink = drawFragment(likeness.svg, view).inkBounds();
    if (ink.width == 0) engine::fail("the figure draws nothing");
    likeness.x = view.minX() + static_cast<float>(ink.x) + static_cast<float>(ink.width) / 2;
    likeness.y = view.minY() + static_cast<float>(ink.y) + static_cast<float>(ink.height) / 2;
    likeness.side = static_cast<float>(std::max(ink.width, ink.height)) * kWholeMargin;
    return likeness;
}

}  // namespace

void giveLikenesses(Workspace& workspace, std::vector<FrameRecipe>& frames) {
    const auto named = [](const FrameRecipe& frame) {
        return frame.settings.find("figure") != nullptr || frame.settings.find("looks") != nullptr;
    };
    if (std::ranges::none_of(frames, named)) return;
    const std::map<std::string, FrameRecipe> figures = readFigures(workspace);
    const Templates templates(workspace);
    const auto modelOf = [&](const FrameRecipe& frame, const char* setting) {
        // A frame of a series may name its figure by an expression of its number.
        const std::string name = frame.arguments(templates.palette()).at(setting).text();
        const auto model = figures.find(name);
        if (model == figures.end()) engine::fail("there is no figure \"{}\"", name);
        return model;
    };
    parallelFor(frames.size(), [&](size_t i) {
        FrameRecipe& frame = frames[i];
        if (!named(frame)) return;
        withContext(fmt::format("{}, frame \"{}\"", frame.source, frame.name), [&] {
            if (frame.settings.find("looks")) {
                FrameRecipe look = modelOf(frame, "looks")->second;
                if (look.settings.find("window")) look.settings.set("window", "");
                const Terms looks = look.arguments(templates.palette());
                // The frame's own settings adjust the figure's looks; "looks" itself is no parameter of the template.
                engine::Json::Members settings = frame.settings.asObject();
                std::erase_if(settings, [](const auto& member) { return member.first == "looks"; });
                frame.settings = engine::Json(std::move(settings));
                for (const char* name : kPaintedLooks) {
                    const auto value = looks.find(name);
                    if (value != looks.end() && !frame.settings.find(name))
                        frame.given.insert_or_assign(name, value->second);
                }
            }
            if (!frame.settings.find("figure")) return;
            const auto model = modelOf(frame, "figure");
            Likeness likeness =
                withContext(model->first, [&] { return drawLikeness(workspace, templates, model->second); });
            frame.given.insert_or_assign("figure", std::move(likeness.svg));
            frame.given.insert_or_assign("x", likeness.x);
            frame.given.insert_or_assign("y", likeness.y);
            frame.given.insert_or_assign("side", likeness.side);
        });
    });
}

}  // namespace content
