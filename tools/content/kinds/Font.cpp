// The game's one font is a copy of the installed typeface that captions are lettered in.

#include "content/build/Job.h"
#include "content/draw/Lettering.h"
#include "engine/io/Files.h"

namespace content {
namespace {

void copyTypeface(Workspace& workspace) {
    const std::filesystem::path typeface = findTypeface();
    const auto bytes = engine::readFile(typeface);
    if (!bytes) engine::fail("cannot read {}", typeface.string());
    workspace.write("res/fonts/msyh.ttf", *bytes);
}

std::vector<Job> planFont(Workspace&) {
    return {{.name = "fonts/msyh.ttf", .run = copyTypeface}};
}

[[maybe_unused]] const bool fontRegistered = registerRecipeKind({.name = "font", .version = 1, .plan = planFont});

}  // namespace
}  // namespace content
