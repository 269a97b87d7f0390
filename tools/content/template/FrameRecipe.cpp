/*
 * Reads frames from JSON, each with a name and settings, and draws them onto one sheet. Reading
 * layers the settings: first those inherited from an earlier frame or the defaults, then the
 * entry's own on top. Texts in the settings stay unevaluated until `FrameRecipe::draw`, when the
 * templates' palette is at hand. Entries are read in order and appended to the caller's list,
 * which is also where "like" looks for its model.
 */
#include "content/template/FrameRecipe.h"

#include <algorithm>

#include "content/build/Parallel.h"

namespace content {
namespace {

using engine::Json;

std::string describe(std::string_view source, std::string_view frame) {
    return fmt::format("{}, frame \"{}\"", source, frame);
}

/// What a frame starts from: the frame it is like, or else the defaults, unless those are for another template.
Json inheritedSettings(const Json& entry, const Json& defaults, const std::vector<FrameRecipe>& earlier) {
    if (const Json* like = entry.find("like")) {
        // Finds frames from earlier calls with the same list too. A member of a series goes by its
        // finished name, and its "n" is inherited with the rest.
        const auto model = std::ranges::find(earlier, like->asString(), &FrameRecipe::name);
        if (model == earlier.end()) engine::fail("no frame \"{}\" comes before it", like->asString());
        return model->settings;
    }
    // An entry without "use" gets that of the defaults here, so the two are equal and the defaults
    // apply.
    return entry.get("use", defaults.get("use")) == defaults.get("use") ? defaults : Json();
}

void appendSeries(FrameRecipe frame, const Json& range, std::vector<FrameRecipe>& frames) {
    const std::string pattern = frame.name;
    const Terms noColors;
    // Both ends count: a range of 1 to 3 makes three frames, and one that ends before it starts
    // makes none.
    for (int n = range.at(0).asInt(); n <= range.at(1).asInt(); ++n) {
        // Starts from the saved pattern each time, since `frame.name` was overwritten in the last
        // round. Only n is known here; a colour's name would fail.
        frame.name = interpolate(pattern, {noColors, {{"n", n}}}).text();
        // Stored as a setting so that `arguments` can offer n to the other settings.
        frame.settings.set("n", n);
        frames.push_back(frame);
    }
}

}  // namespace

Term toTerm(const Json& value, const Names& names) {
    if (value.isString()) return interpolate(value.asString(), names);
    return value.isBool() ? Term(value.asBool()) : Term(value.asDouble());
}

Terms FrameRecipe::arguments(const Terms& palette) const {
    Names names{palette};
    // Has to be in place before the loop, as any setting may use it. Settings cannot refer to each
    // other.
    if (const Json* n = settings.find("n")) names.variables.emplace("n", n->asInt());
    Terms arguments = given;
    for (const auto& [key, value] : settings.asObject()) {
        // `emplace` leaves existing keys alone, so what is in `given` wins over a setting of the
        // same name.
        if (key != "use" && key != "n") arguments.emplace(key, toTerm(value, names));
    }
    return arguments;
}

DrawnFrame FrameRecipe::draw(const Templates& templates, float density) const {
    // Errors while drawing are given the file and the frame they belong to.
    return withContext(describe(source, name), [&] {
        DrawnFrame frame = templates.draw(settings.at("use").asString(), arguments(templates.palette()), density);
        frame.name = name;
        return frame;
    });
}

void readFrameRecipes(Workspace& workspace, const std::string& path, std::vector<FrameRecipe>& frames,
                      std::string_view section) {
    readFrameRecipes(workspace.readJson(path), path, frames, section);
}

void readFrameRecipes(const Json& recipe, const std::string& path, std::vector<FrameRecipe>& frames,
                      std::string_view section) {
    const Json defaults = recipe.get("defaults");
    // The spelled-out return type keeps this a reference into `recipe` instead of a copy.
    const auto& entries = withContext(
        path, [&]() -> auto& { return recipe.at(section).asObject(); });
    for (const Json::Member& member : entries) {
        withContext(describe(path, member.first), [&] {
            const Json& entry = member.second;
            FrameRecipe frame{member.first, path, inheritedSettings(entry, defaults, frames)};
            for (const auto& [key, value] : entry.asObject()) {
                // These two say how to build the frame and are not passed on as settings.
                if (key != "like" && key != "range") frame.settings.set(key, value);
            }
            if (const Json* range = entry.find("range")) {
                appendSeries(std::move(frame), *range, frames);
            } else {
                frames.push_back(std::move(frame));
            }
        });
    }
}

engine::SheetFile drawSheet(Workspace& workspace, const std::vector<FrameRecipe>& frames, const Json& recipe) {
    const std::string format = recipe.get("format", "png").asString();
    if (format != "png" && format != "jpeg") engine::fail("the format must be \"png\" or \"jpeg\"");
    const SheetOptions options{.density = recipe.get("density", 1).asFloat(),
                               .format = format == "png" ? PictureFormat::Png : PictureFormat::Jpeg};
    const Templates templates(workspace);
    // Sized beforehand so that each task writes to its own element without locking, and the order
    // stays that of `frames` whichever task ends first.
    std::vector<DrawnFrame> drawn(frames.size());
    parallelFor(frames.size(), [&](size_t i) { drawn[i] = frames[i].draw(templates, options.density); });
    return packSheet(drawn, options);
}

}  // namespace content
