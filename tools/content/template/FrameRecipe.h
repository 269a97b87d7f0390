// The "frames" of a recipe: each name with the template that draws it and the arguments for that.
#pragma once

#include <string>
#include <vector>

#include "content/template/Templates.h"
#include "engine/io/Json.h"

namespace content {

struct FrameRecipe {
    std::string name;
    std::string source;  ///< The recipe's path, for errors.
    /// "use" names the template and "n" is the frame's number in its series; the rest are the template's arguments.
    engine::Json settings;
    /// Arguments that the build works out itself rather than reads, such as the drawing of the figure that a portrait
    /// shows. They are passed as they are.
    Terms given;

    /// The settings besides "use" and "n", with their expressions worked out.
    Terms arguments(const Terms& palette) const;
    DrawnFrame draw(const Templates& templates, float density) const;
};

/// Appends the frames of the recipe at `path`, with its "defaults" and each "like" and "range" worked in. A frame can
/// be "like" any that is already in `frames`. Recipes that list whole animations in the same way name their `section`.
void readFrameRecipes(Workspace& workspace, const std::string& path, std::vector<FrameRecipe>& frames,
                      std::string_view section = "frames");
/// The same for a recipe that is already read, or put together from several; `source` names it in errors.
void readFrameRecipes(const engine::Json& recipe, const std::string& source, std::vector<FrameRecipe>& frames,
                      std::string_view section = "frames");

/// A number or flag as it is, and a text with its expressions worked out.
Term toTerm(const engine::Json& value, const Names& names);

/// Draws the frames side by side and packs them, at the "density" and in the "format" that `recipe` gives.
engine::SheetFile drawSheet(Workspace& workspace, const std::vector<FrameRecipe>& frames, const engine::Json& recipe);

}  // namespace content
