// quillet-content: builds res/ from art/ and the recipes, and shows what it has built.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "content/Manifests.h"
#include "content/build/Build.h"
#include "content/draw/ContactSheet.h"
#include "data/table/Table.h"
#include "engine/io/Files.h"
#include "native/update/Manifest.h"

namespace {

struct PreviewOptions {
    std::filesystem::path sheet;
    std::filesystem::path output;
    std::string filter;
    float zoom = 1;
};

void showProgress(size_t done, size_t total, const std::string& job) {
    fmt::print("[{}/{}] {}\n", done, total, job);
    // Standard output is buffered when it goes to a file or a pipe, so without the flush the lines
    // would arrive in lumps and not job by job.
    std::fflush(stdout);
}

// Throws when art/ is absent, a table is broken or a recipe fails, and main turns that into exit
// code 1. The check for art/ comes first, so that a wrong --root is named before any work starts.
void build(const std::filesystem::path& root) {
    if (!std::filesystem::is_directory(root / "art")) engine::fail("there is no art/ in {}", root.string());
    config::loadAll(engine::Files(root, {}));  // recipes may read the tables, and a broken one stops the build
    const auto result = content::buildContent(root, content::registeredRecipeKinds(), showProgress);
    for (const std::string& error : result.errors) fmt::print(stderr, "error: {}\n", error);
    // Each error is already printed, so this gives the count and leaves. Because it throws, a
    // partly failed build does not reach the manifests below.
    if (!result.errors.empty()) engine::fail("{} of the recipes could not be built", result.errors.size());
    content::writeManifests(root, {.trustsFileTimes = true});
    fmt::print("Content: {} built, {} unchanged\n", result.built, result.unchanged);
}

void preview(const PreviewOptions& options) {
    const auto sheet = engine::SheetBook::decode(engine::readFile(options.sheet).value_or(""));
    const auto page = content::drawContactSheet(sheet, options.filter, options.zoom);
    // Made absolute, a bare name such as frames.png has a parent folder in its path.
    engine::writeFileAtomically(std::filesystem::absolute(options.output), page.encode(content::PictureFormat::Png));
}

}  // namespace

// CLI11_PARSE answers bad arguments and --help itself. What a callback throws lands in the handler
// at the end, which prints it and returns 1.
int main(int argc, char** argv) try {
    CLI::App app("Builds the game's content.", "quillet-content");
    app.require_subcommand(1);

    // Shared by build, as --root, and by manifest, as its folder. require_subcommand(1) admits one
    // subcommand a run, so neither sees the other's value.
    std::filesystem::path root = ".";
    auto* buildCommand = app.add_subcommand("build", "Bring res/ up to date with art/ and the recipes");
    buildCommand->add_option("--root", root, "The checkout")->check(CLI::ExistingDirectory);
    // Callbacks run during the parse, once the options are filled in, so they must capture the
    // variables by reference.
    buildCommand->callback([&] { build(std::filesystem::canonical(root)); });

    content::ManifestOptions manifest;
    auto* manifestCommand = app.add_subcommand("manifest", "Describe a folder's res/ and src/data/ as a version");
    manifestCommand->add_option("folder", root, "The content to publish")->required()->check(CLI::ExistingDirectory);
    manifestCommand->add_option("--version", manifest.version, "Clients update when it is above theirs")
        ->required()
        ->check(CLI::Range(int64_t{0}, native::Manifest::kMaxVersion));
    manifestCommand->add_option("--silent", manifest.silentPrefixes, "Paths that begin so are fetched during play");
    manifestCommand->callback([&] { content::writeManifests(root, manifest); });

    PreviewOptions options;
    auto* previewCommand = app.add_subcommand("preview", "Save a picture of a sheet's frames with their names");
    previewCommand->add_option("sheet", options.sheet, "A .csprite or .atlas")->required()->check(CLI::ExistingFile);
    previewCommand->add_option("output", options.output, "The PNG to write")->required();
    previewCommand->add_option("--only", options.filter, "Show the frames whose names contain this");
    previewCommand->add_option("--zoom", options.zoom, "Pixels for each design unit")->check(CLI::Range(0.1, 8.0));
    previewCommand->callback([&] { preview(options); });

    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
