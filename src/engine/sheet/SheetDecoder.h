// Reads and decodes sheet files, the most urgent first, on worker threads or, for exact tests, when asked for results.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/sheet/SheetLoader.h"

namespace engine {

class SheetDecoder {
public:
    /// A page of a sheet in pages, which is read as a sheet of its own.
    struct PagePart {
        size_t page = 0;
        size_t offset = 0;
        size_t length = 0;
    };

    struct Job {
        std::string path;
        std::optional<std::filesystem::path> file;
        int priority = 0;
        std::optional<PagePart> part;
    };

    struct Result {
        std::string path;
        std::optional<Sheet::Contents> contents;
        std::string problem;  ///< Why there are no contents.
        std::optional<size_t> page;
    };

    explicit SheetDecoder(SheetDecoding decoding);

    void add(Job job);
    /// Forgets the jobs for `path`, its pages' included, unless they have already started.
    void cancel(std::string_view path);
    std::vector<Result> takeResults();
    bool isInBackground() const { return !_workers.empty(); }
    /// Does a job on the calling thread.
    Result run(const Job& job) const;
    /// For the sheets decoded from now on.
    void setMostPixelsPerUnit(float most) { _mostPixelsPerUnit = most; }

private:
    Job takeMostUrgent();
    void work(const std::stop_token& stop);

    const SheetDecoding _decoding;
    std::atomic<float> _mostPixelsPerUnit = Sheet::kAnyDensity;
    std::mutex _mutex;
    std::condition_variable_any _jobAdded;
    std::vector<Job> _jobs;
    std::vector<Result> _results;
    std::vector<std::jthread> _workers;  ///< Last, so that they stop before what they use is destroyed.
};

}  // namespace engine
