/*
 * Queues decoding jobs and gathers their results under one mutex. In background mode worker
 * threads take the jobs as they come; otherwise takeResults runs the whole queue on the calling
 * thread. A run itself takes no lock, as it reads only the job, a constant and an atomic, so it
 * can also be called directly while workers are busy.
 */
#include "engine/sheet/SheetDecoder.h"

#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "engine/sheet/SheetFile.h"

namespace engine {

namespace {
constexpr int kWorkerCount = 2;
}

SheetDecoder::SheetDecoder(SheetDecoding decoding) : _decoding(decoding) {
    if (decoding != SheetDecoding::Background) return;
    for (int i = 0; i < kWorkerCount; ++i) _workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void SheetDecoder::add(Job job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    _jobAdded.notify_one();
}

void SheetDecoder::cancel(std::string_view path) {
    const std::scoped_lock lock(_mutex);
    // A job that a worker has already taken still delivers its result, so whoever calls
    // takeResults must expect paths it no longer wants.
    std::erase_if(_jobs, [&](const Job& job) { return job.path == path; });
}

std::vector<SheetDecoder::Result> SheetDecoder::takeResults() {
    const std::scoped_lock lock(_mutex);
    if (_workers.empty()) {
        while (!_jobs.empty()) _results.push_back(run(takeMostUrgent()));
    }
    return std::exchange(_results, {});
}

SheetDecoder::Result SheetDecoder::run(const Job& job) const {
    const std::optional<size_t> page = job.part ? std::optional(job.part->page) : std::nullopt;
    std::optional<std::string> bytes;
    if (job.file) bytes = job.part ? readFile(*job.file, job.part->offset, job.part->length) : readFile(*job.file);
    if (!bytes) return {.path = job.path, .page = page};
    try {
        // A page is a sheet of its own, and never a book.
        if (job.part && SheetBook::isBook(*bytes)) fail("a page holds pages");
        return {job.path,
                Sheet::Contents::decode(job.path, *bytes, _decoding != SheetDecoding::IndexOnly, _mostPixelsPerUnit),
                {},
                page};
    } catch (const std::exception& error) {
        return {.path = job.path, .problem = error.what(), .page = page};
    }
}

SheetDecoder::Job SheetDecoder::takeMostUrgent() {
    // The first of equals wins and erasing keeps the order, so jobs of one priority run in the
    // order they were added. The caller must hold the mutex and know that the queue is not empty.
    const auto urgent = std::ranges::max_element(_jobs, {}, &Job::priority);
    Job job = std::move(*urgent);
    _jobs.erase(urgent);
    return job;
}

void SheetDecoder::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // On a stop the wait still returns true if jobs are left, so without the second test a worker
    // would first work through the queue.
    while (_jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        const Job job = takeMostUrgent();
        lock.unlock();
        Result result = run(job);
        lock.lock();
        _results.push_back(std::move(result));
    }
}

}  // namespace engine
