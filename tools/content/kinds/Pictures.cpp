// Each frame of a recipe in art/pictures/ becomes a file of its own, named by its path below res/: a ".png", a ".jpg",
// or a ".csprite" whose one frame is "default". Digit fonts are such pictures. A picture may name a figure, as a
// sheet's frame does, to draw its head.

#include "content/build/Job.h"
#include "content/figure/Likeness.h"
#include "content/template/FrameRecipe.h"

namespace content {
namespace {

std::string encodePicture(const std::string& path, DrawnFrame frame) {
    if (path.ends_with(".png")) return frame.canvas.encode(PictureFormat::Png);
    if (path.ends_with(".jpg")) return frame.canvas.encode(PictureFormat::Jpeg);
    if (!path.ends_with(".csprite")) engine::fail("a picture's name ends in .png, .jpg or .csprite");
    frame.name = "default";
    return packSheet({std::move(frame)}).encode();
}

std::vector<Job> planPictures(Workspace& sources) {
    std::vector<FrameRecipe> pictures;
    for (const std::string& path : sources.list("art/pictures", ".json")) readFrameRecipes(sources, path, pictures);
    std::vector<Job> jobs;
    for (const FrameRecipe& picture : pictures) {
        jobs.push_back({picture.name, picture.settings.dump(), [picture](Workspace& workspace) {
                            const std::string path = "res/" + picture.name;
                            std::vector<FrameRecipe> frames{picture};
                            giveLikenesses(workspace, frames);
                            workspace.write(path, encodePicture(path, frames.front().draw(Templates(workspace), 1)));
                        }});
    }
    return jobs;
}

[[maybe_unused]] const bool picturesRegistered =
    registerRecipeKind({.name = "picture", .version = 3, .plan = planPictures});

}  // namespace
}  // namespace content
