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

    DrawnFrame draw(const Templates& templates, float density) const;
};

/// Appends the frames of the recipe at `path`, with its "defaults" and each "like" and "range" worked in. A frame can
/// be "like" any that is already in `frames`.
void readFrameRecipes(Workspace& workspace, const std::string& path, std::vector<FrameRecipe>& frames);

/// Draws the frames side by side and packs them, at the "density" and in the "format" that `recipe` gives.
engine::SheetFile drawSheet(Workspace& workspace, const std::vector<FrameRecipe>& frames, const engine::Json& recipe);

}  // namespace content
