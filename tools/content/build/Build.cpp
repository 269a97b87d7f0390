/*
 * Plans the jobs of every recipe kind, runs those whose stamps no longer hold, and removes files
 * that no job claims any more. A stamp records a job's key, the hashes of what it read and the
 * paths it wrote. The build keeps two sets: the stamps as loaded, with the keys of due jobs
 * cleared, and the stamps as they will be afterwards. The first is saved before any job runs and
 * the second at the end, so an interrupted build runs its due jobs again.
 */
#include "content/build/Build.h"

#include <algorithm>
#include <mutex>

#include "content/build/Parallel.h"
#include "content/build/Stamps.h"
#include "engine/io/Files.h"

namespace content {
namespace {

namespace fs = std::filesystem;

/// Raise it when the drawing or packing that all kinds share gives different files.
constexpr int kToolVersion = 3;

struct PlannedJob {
    std::string id;
    std::string key;
    std::function<void(Workspace&)> run;
};

std::vector<PlannedJob> planJobs(const fs::path& root, const std::vector<RecipeKind>& kinds) {
    Workspace workspace(root);
    std::vector<PlannedJob> jobs;
    std::set<std::string> ids;
    for (const RecipeKind& kind : kinds) {
        for (Job& job : kind.plan(workspace)) {
            const std::string id = fmt::format("{} {}", kind.name, job.name);
            // Stamps are kept by id, so two jobs with one id would overwrite each other's record.
            if (!ids.insert(id).second) engine::fail("{} has two recipes", id);
            // A change in any of the three parts gives a new key: the shared tool version reruns
            // every job, a kind's version just the jobs of that kind.
            const auto key = contentHash(fmt::format("{} {} {}", kToolVersion, kind.version, job.fingerprint));
            jobs.push_back({id, key, std::move(job.run)});
        }
    }
    return jobs;
}

/// Compares stamps with the checkout, hashing each file once however many jobs read it.
class FreshnessCheck {
public:
    explicit FreshnessCheck(fs::path root) : _root(std::move(root)) {}

    bool holds(const Stamp& stamp) {
        // A stamp without inputs and outputs passes this test, so a job without a record is caught
        // by its key instead.
        return std::ranges::all_of(stamp.inputs,
                                   [&](const auto& input) { return hashOf(input.first) == input.second; }) &&
               std::ranges::all_of(stamp.outputs, [&](const auto& path) { return fs::exists(_root / path); });
    }

private:
    const std::string& hashOf(const std::string& path) {
        const auto [entry, added] = _hashes.try_emplace(path);
        if (added) {
            // A file that cannot be read keeps the empty entry, and it is not tried again in this
            // build.
            if (const auto bytes = engine::readFile(_root / path)) entry->second = contentHash(*bytes);
        }
        return entry->second;
    }

    fs::path _root;
    std::map<std::string, std::string> _hashes;
};

/// Runs the job and brings its stamp up to date. Returns the error, if it failed.
std::optional<std::string> runJob(const fs::path& root, const PlannedJob& job, Stamp& stamp) {
    Workspace workspace(root);
    try {
        job.run(workspace);
    } catch (const std::exception& error) {
        // A failed job keeps its former outputs and adds those it wrote before failing. They stay
        // wanted, so the clean-up does not delete them, and the cleared key makes the job run
        // again next time.
        stamp.outputs.insert(workspace.outputs().begin(), workspace.outputs().end());
        return fmt::format("{}: {}", job.id, error.what());
    }
    stamp = {.key = job.key, .outputs = workspace.outputs()};
    // Hashes the bytes the job was given, not the file as it may be by now.
    for (const auto& [path, bytes] : workspace.inputs()) stamp.inputs[path] = contentHash(bytes);
    return std::nullopt;
}

void removeStaleOutputs(const fs::path& root, const Stamps& before, const Stamps& after) {
    std::set<std::string_view> wanted;
    for (const auto& [job, stamp] : after) wanted.insert(stamp.outputs.begin(), stamp.outputs.end());
    for (const auto& [job, stamp] : before) {
        for (const std::string& path : stamp.outputs) {
            // Besides being unclaimed, a path must count as an output path, so a stamp cannot
            // cause a file elsewhere to be deleted.
            if (!wanted.contains(path) && isOutputPath(path)) fs::remove(root / path);
        }
    }
}

}  // namespace

BuildResult buildContent(const fs::path& root, const std::vector<RecipeKind>& kinds, const BuildProgress& progress) {
    const std::vector<PlannedJob> jobs = planJobs(root, kinds);
    Stamps before = loadStamps(root);
    Stamps after;
    std::vector<const PlannedJob*> due;
    FreshnessCheck freshness(root);
    for (const PlannedJob& job : jobs) {
        // Creates an empty stamp for a new job. Jobs that are no longer planned stay in this set
        // but never enter the other, which is how their outputs become stale.
        Stamp& stamp = before[job.id];
        if (stamp.key != job.key || !freshness.holds(stamp)) {
            stamp.key.clear();
            due.push_back(&job);
        }
        after[job.id] = stamp;
    }
    // Should the build be killed, no stamp may go on vouching for a file that has since been rewritten.
    if (!due.empty()) saveStamps(root, before);

    BuildResult result{.unchanged = jobs.size() - due.size()};
    std::mutex mutex;
    parallelFor(due.size(), [&](size_t index) {
        const PlannedJob& job = *due[index];
        // Every job already has its entry, so the threads only look up and each changes its own
        // stamp. The work runs outside the lock, which guards the result and the progress call.
        const auto error = runJob(root, job, after.at(job.id));
        const std::lock_guard lock(mutex);
        if (error) {
            result.errors.push_back(*error);
        } else {
            ++result.built;
        }
        if (progress) progress(result.built + result.errors.size(), due.size(), job.id);
    });

    // This can be true with no job due, when a recipe has been dropped and its outputs must go.
    if (after != before) {
        removeStaleOutputs(root, before, after);
        saveStamps(root, after);
    }
    return result;
}

}  // namespace content
