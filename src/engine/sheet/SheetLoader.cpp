/*
 * Keeps sheets by path, counts the requests that hold them, and passes jobs to the decoder and
 * results back to the sheets. A request is counted on its entry at once, while its callback waits
 * until an update finds the sheet, and the pages it named, ready or failed. Each update takes in
 * results first, then now and again sweeps out idle pages, and last answers requests, so a
 * callback sees what has just arrived. A result can come after its sheet was released or filled
 * another way, so its path and the sheet's state are checked before it is used.
 */
#include "engine/sheet/SheetLoader.h"

#include <algorithm>
#include <limits>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/sheet/SheetDecoder.h"
#include "engine/sheet/SheetReduction.h"

namespace engine {

namespace {

/// How many updates a page stays once nothing shows it: about ten seconds, so that an action played now and again,
/// or a figure that comes back into view, finds it.
constexpr uint64_t kPageStayUpdates = 450;
/// How often the pages are looked at, in updates: a page stays up to that much longer.
constexpr uint64_t kPageSweepUpdates = 45;

SheetDecoder::Job jobFor(std::string_view path, int priority = 0) {
    return {std::string(path), Files::instance->resolve(path), priority};
}

/// Frames are looked up once and kept by pointer, so each takes its new value in its place. A file that no longer has
/// the same frames, as after an update, is left as it was.
void replaceFrames(Sheet::Contents& held, Sheet::Contents fresh) {
    const auto inFresh = [&](const auto& item) { return fresh.frames.contains(item.first); };
    if (!std::ranges::all_of(held.frames, inFresh)) return;
    // Only names already held are filled in, and frames that are new in the file are dropped with
    // `fresh`. The new texture is then held once by each frame and once by the sheet, the count
    // that Sheet::isShown takes for a sheet at rest.
    for (auto& [name, frame] : held.frames) frame = fresh.frames.find(name)->second;
    held.texture = std::move(fresh.texture);
    held.density = fresh.density;
}

void report(const SheetDecoder::Result& result) {
    // The problem is empty when there were no bytes to decode, and then the path alone is
    // reported.
    reportMissing("sheet", result.problem.empty() ? result.path : fmt::format("{} ({})", result.path, result.problem));
}

}  // namespace

SheetLoader::SheetLoader(SheetDecoding decoding) : _decoder(std::make_unique<SheetDecoder>(decoding)) {}

// Defined here because the header only declares SheetDecoder, and a unique_ptr needs the whole
// type to destroy it.
SheetLoader::~SheetLoader() = default;

SheetLoader::RequestId SheetLoader::asyncLoad(std::string_view path, Callback callback, int priority,
                                              std::vector<std::string> frames) {
    // Tested before entryFor makes the entry. A sheet that is held or loading gets no second job,
    // so a later request with a higher priority does not hurry a load already queued.
    if (!_entries.contains(path)) _decoder->add(jobFor(path, priority));
    Entry& entry = entryFor(path);
    ++entry.requestCount;
    if (entry.sheet->isDone()) loadPages(path, frames, priority);
    const RequestId id = ++_lastId;
    _requests.emplace(id, Request{.path = std::string(path), .priority = priority, .frames = std::move(frames)});
    _waiting.emplace(id, std::move(callback));
    return id;
}

bool SheetLoader::loadPages(std::string_view path, std::span<const std::string> frames, int priority) {
    Sheet* sheet = getCsprite(path);
    // A sheet that is not held, or whose index is not in yet, also gives true, as there is no page
    // to ask for. answerIfReady therefore tests isDone before it calls this.
    if (!sheet || !sheet->isInPages() || sheet->hasPagesOf(frames)) return true;
    for (const std::string& frame : frames) {
        const auto page = sheet->_contents.pageOfFrame.find(frame);
        if (page != sheet->_contents.pageOfFrame.end()) loadPage(*sheet, page->second, priority, false);
    }
    // Asked again because, with no workers, loadPage has already brought the pages in or marked
    // them as failed.
    return sheet->hasPagesOf(frames);
}

void SheetLoader::loadPage(Sheet& sheet, size_t page, int priority, bool now) {
    Sheet::Page& held = sheet._contents.pages[page];
    if (held.texture || held.hasFailed || (held.isLoading && !now)) return;
    // Set for a load on the spot too, because takePage ignores a page that is not marked as
    // loading.
    held.isLoading = true;
    SheetDecoder::Job job = jobFor(sheet.getPath(), priority);
    job.part = SheetDecoder::PagePart{page, held.offset, held.length};
    // A page that decodes in the background already is ignored when it comes.
    if (!now && _decoder->isInBackground()) return _decoder->add(std::move(job));

    SheetDecoder::Result result = _decoder->run(job);
    if (!result.contents) report(result);
    takePage(sheet, page, std::move(result.contents));
}

void SheetLoader::takePage(Sheet& sheet, size_t page, std::optional<Sheet::Contents> contents) {
    Sheet::Page& held = sheet._contents.pages[page];
    if (!std::exchange(held.isLoading, false)) return;
    const auto inContents = [&](const std::string& frame) { return contents->frames.contains(frame); };
    // Checked before anything is stored, so that a page goes in whole or is marked as failed. The
    // lookups below rely on finding each name.
    if (contents && !std::ranges::all_of(held.frames, inContents)) {
        reportMissing("sheet", fmt::format("{} (page {} lacks frames of its index)", sheet.getPath(), page));
        contents.reset();
    }
    if (!contents) {
        held.hasFailed = true;
        return;
    }
    for (const std::string& frame : held.frames) {
        sheet._contents.frames.insert_or_assign(frame, std::move(contents->frames.find(frame)->second));
    }
    held.texture = std::move(contents->texture);
    held.lastShown = _updates;
}

void SheetLoader::letGoOfUnshownPages(uint64_t stay) {
    for (auto& [path, entry] : _entries) {
        for (Sheet::Page& page : entry.sheet->_contents.pages) {
            if (!page.texture) continue;
            if (page.isShown()) {
                // The stay is counted from the last sweep that saw the page on show, or from its
                // arrival. One last seen at update 90 goes at 540; one that arrived at 100 and was
                // never shown goes at 585, the first sweep at least 450 updates later.
                page.lastShown = _updates;
            } else if (_updates - page.lastShown >= stay) {
                // Each frame holds the texture as well, so resetting the page's own pointer alone
                // would free nothing.
                for (const std::string& frame : page.frames) entry.sheet->_contents.frames.erase(frame);
                page.texture.reset();
            }
        }
    }
}

void SheetLoader::unLoad(RequestId id) {
    // Destroyed last, because whatever the callback has captured may release requests of its own.
    const auto callback = _waiting.extract(id);
    const auto request = _requests.extract(id);
    // A failed request no longer counts towards an entry. Its entry was erased when the load
    // failed, and one found under the same path now belongs to newer requests, whose count must
    // not drop.
    if (!request || request.mapped().failed) return;

    // The path belongs to the extracted request, which lives to the end of this function, so it
    // can still be used once the entry is gone.
    const std::string& path = request.mapped().path;
    if (--_entries.at(path).requestCount > 0) return;
    _decoder->cancel(path);
    std::erase(_decodingAgain, path);
    _entries.erase(path);
}

Sheet* SheetLoader::getCsprite(std::string_view path) const {
    const auto found = _entries.find(path);
    return found == _entries.end() ? nullptr : found->second.sheet.get();
}

Sheet* SheetLoader::require(std::string_view path) {
    if (Sheet* sheet = getCsprite(path); sheet && sheet->isDone()) return sheet;

    SheetDecoder::Result result = _decoder->run(jobFor(path));
    // No entry is made for a failure. An empty one would keep asyncLoad from queuing a job for
    // this path later.
    if (!result.contents) {
        report(result);
        return nullptr;
    }
    // Drops a queued job for the same sheet, which is now done by hand. Requests already waiting
    // for it are answered at the next update.
    _decoder->cancel(path);
    Sheet& sheet = *entryFor(path).sheet;
    sheet._contents = std::move(*result.contents);
    return &sheet;
}

const SpriteFrame* SheetLoader::requireFrame(std::string_view path, std::string_view frameName) {
    Sheet* sheet = require(path);
    if (!sheet) return nullptr;
    const auto page = sheet->_contents.pageOfFrame.find(frameName);
    // Loads the page at once even if a worker has it already, since the caller needs the frame
    // now.
    if (page != sheet->_contents.pageOfFrame.end()) loadPage(*sheet, page->second, 0, true);
    const SpriteFrame* frame = sheet->getSpriteFrame(frameName);
    if (!frame) reportMissing("frame", fmt::format("{} in {}", frameName, path));
    return frame;
}

void SheetLoader::setMostPixelsPerUnit(float most) {
    _mostPixelsPerUnit = most;
    _decoder->setMostPixelsPerUnit(most);
    for (const auto& [path, entry] : _entries) {
        // A sheet in pages takes the new density page by page, as they load.
        if (entry.sheet->isDone() && !entry.sheet->isInPages() && !suitsTheDisplay(entry.sheet->_contents)) {
            decodeAgain(path);
        }
    }
}

bool SheetLoader::suitsTheDisplay(const Sheet::Contents& contents) const {
    return reductionFor(contents.density * static_cast<float>(contents.reduction), _mostPixelsPerUnit) ==
           contents.reduction;
}

void SheetLoader::decodeAgain(const std::string& path) {
    // Last of all, so that the sheets that a screen waits for come first.
    _decoder->add(jobFor(path, std::numeric_limits<int>::min()));
    // A result carries only its path, so update uses this list to tell a repeated decode from a
    // first one.
    _decodingAgain.push_back(path);
}

void SheetLoader::removeUnusedTextures() {
    purge();
    _purgeAtFrameEnd = true;
}

void SheetLoader::purge() {
    std::erase_if(_entries, [this](const auto& item) {
        const Entry& entry = item.second;
        if (entry.requestCount > 0 || entry.sheet->isShown()) return false;
        // Must come before the entry is erased, as the path is the entry's own key.
        _decoder->cancel(item.first);
        return true;
    });
    letGoOfUnshownPages(0);
}

void SheetLoader::endFrame() {
    if (std::exchange(_purgeAtFrameEnd, false)) purge();
}

void SheetLoader::update() {
    for (SheetDecoder::Result& result : _decoder->takeResults()) {
        Sheet* sheet = getCsprite(result.path);
        if (result.page) {
            // The page may have come on the spot meanwhile, or the sheet gone and come again.
            const std::vector<Sheet::Page>* pages = sheet ? &sheet->_contents.pages : nullptr;
            if (!pages || *result.page >= pages->size() || !(*pages)[*result.page].isLoading) continue;
            if (!result.contents) report(result);
            takePage(*sheet, *result.page, std::move(result.contents));
            continue;
        }
        const auto again = std::ranges::find(_decodingAgain, result.path);
        if (sheet && sheet->isDone() && again != _decodingAgain.end()) {
            _decodingAgain.erase(again);
            if (result.contents) replaceFrames(sheet->_contents, std::move(*result.contents));
            continue;
        }
        // The sheet may have been released while the job ran, or loaded on the spot by require; in
        // both cases the result is dropped.
        if (!sheet || sheet->isDone()) continue;
        if (result.contents) {
            sheet->_contents = std::move(*result.contents);
            // The display's density changed while it decoded.
            if (!sheet->isInPages() && !suitsTheDisplay(sheet->_contents)) decodeAgain(result.path);
        } else {
            report(result);
            failRequests(result.path);
        }
    }

    if (++_updates % kPageSweepUpdates == 0) letGoOfUnshownPages(kPageStayUpdates);

    // Callbacks make and release requests; those they make are answered in a later update.
    const RequestId lastId = _lastId;
    for (auto next = _waiting.begin(); next != _waiting.end() && next->first <= lastId;) {
        const RequestId id = next->first;
        answerIfReady(id);
        // The callback may have released other requests, which would invalidate an iterator kept
        // across it, so the next one is looked up by id.
        next = _waiting.upper_bound(id);
    }
}

SheetLoader::Entry& SheetLoader::entryFor(std::string_view path) {
    Entry& entry = _entries[std::string(path)];
    if (!entry.sheet) entry.sheet = make<Sheet>(std::string(path));
    return entry;
}

void SheetLoader::failRequests(const std::string& path) {
    // Marks the requests but leaves them in place, so that the loop at the end of update still
    // answers them, with null. With the entry gone, a new request for the path tries the file
    // afresh.
    for (auto& [id, request] : _requests) request.failed |= request.path == path;
    _entries.erase(path);
}

void SheetLoader::answerIfReady(RequestId id) {
    const Request& request = _requests.at(id);
    Sheet* sheet = request.failed ? nullptr : getCsprite(request.path);
    if (sheet && !sheet->isDone()) return;
    // Tried again at each update while the request waits. This asks for pages that were named
    // before the index was in, and for any that were let go of in the meantime.
    if (sheet && !loadPages(request.path, request.frames, request.priority)) return;

    // A request that succeeds stays in the map until unLoad, since it is what holds the sheet.
    if (!sheet) _requests.erase(id);
    // Taken out before it runs, so that it runs once and may release its own request without
    // destroying the function being executed.
    const Callback callback = std::move(_waiting.extract(id).mapped());
    if (callback) guarded([&] { callback(sheet); });
}

}  // namespace engine
