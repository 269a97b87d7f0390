/*
 * Keeps the program's list of recipe kinds, in order of registration.
 */
#include "content/build/Job.h"

namespace content {
namespace {

std::vector<RecipeKind>& registry() {
    // Created on first use, so static initialisers in other files can register in whatever order
    // they run.
    static std::vector<RecipeKind> kinds;
    return kinds;
}

}  // namespace

bool registerRecipeKind(RecipeKind kind) {
    registry().push_back(std::move(kind));
    return true;
}

const std::vector<RecipeKind>& registeredRecipeKinds() {
    return registry();
}

}  // namespace content
