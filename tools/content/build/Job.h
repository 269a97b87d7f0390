// How a kind of recipe plugs into the content build: it registers a function that turns its recipes into jobs.
//
//     const bool registered = registerRecipeKind({.name = "sound", .version = 1, .plan = planSounds});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/build/Workspace.h"

namespace content {

/// The unit of rebuilding. It runs again when its fingerprint, a file that it read last time, or its kind's version has
/// changed, or when a file that it wrote has gone. Jobs run side by side on several threads.
struct Job {
    std::string name;         ///< Unique within the kind; shown in progress and errors.
    std::string fingerprint;  ///< Whatever `run` depends on besides the files that it reads through the workspace.
    std::function<void(Workspace&)> run;
};

struct RecipeKind {
    std::string name;
    int version = 1;  ///< Raise it when the same recipes would now give different files.
    /// Runs in every build, so it must be quick. What it reads is not remembered for any job.
    std::function<std::vector<Job>(Workspace&)> plan;
};

bool registerRecipeKind(RecipeKind kind);
const std::vector<RecipeKind>& registeredRecipeKinds();

}  // namespace content
