// Brings res/ up to date: runs the jobs whose inputs have changed and removes what no job makes any more.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/build/Job.h"

namespace content {

struct BuildResult {
    size_t built = 0;
    size_t unchanged = 0;
    std::vector<std::string> errors;  ///< One for each job that failed; the others are built all the same.
};

/// Called after each job that had to run, one call at a time.
using BuildProgress = std::function<void(size_t done, size_t total, const std::string& job)>;

/// Throws when the recipes cannot even be turned into jobs.
BuildResult buildContent(const std::filesystem::path& root, const std::vector<RecipeKind>& kinds,
                         const BuildProgress& progress = {});

}  // namespace content
