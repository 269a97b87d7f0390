/*
 * Shares each sheet among its requesters through one record for its path. loadAsset counts a
 * ticket on the record, and the first one starts the engine's load; when that ends, the waiting
 * tickets are answered. A destroyed ticket lowers the count, and at zero the sheet is unloaded at
 * once or waits in _unloadDict until a purge finds its time past. The regular purge runs only
 * after start has been called.
 */
#include "sys/CSpriteManager.h"

#include <limits>
#include <utility>

#include "data/cfg/ModelData.h"
#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/sheet/SheetLoader.h"
#include "sys/PathDefine.h"
#include "sys/Time.h"

namespace sys {
namespace {

// A sheet can outlast its cache time by about this long: one due at 20.1, with purges at 20 and
// 21, goes at 21.
constexpr int kPurgeIntervalMs = 1000;

engine::Animation animationOf(const engine::Sheet* sheet, const std::vector<config::FrameStep>& steps) {
    engine::Animation animation;
    if (!sheet || !sheet->isDone()) return animation;
    animation.steps.reserve(steps.size());
    for (const auto [number, milliseconds] : steps) {
        const float seconds = static_cast<float>(milliseconds) / 1000;
        // A blank step keeps its duration, while a frame that the sheet lacks loses its duration
        // too. Steps 1, 0 and 9 of 100 ms each, on a sheet without frame 9, give two steps and 0.2
        // seconds.
        if (number == 0) {
            animation.steps.push_back({{}, seconds});
        } else if (const engine::SpriteFrame* frame = sheet->getNumberedFrame(number)) {
            animation.steps.push_back({*frame, seconds});
        }
    }
    return animation;
}

}  // namespace

struct CSpriteManager::Record {
    std::string path;
    double cacheTime = 0;
    // Has a meaning only while the record is in _unloadDict; release sets it.
    double unloadTime = 0;
    int refCount = 0;
    engine::SheetLoader::RequestId id = 0;
    engine::Handle<engine::Sheet> csprite;  ///< Set once it has loaded.
    // Weak, so that the list does not keep a dropped request alive; answer passes over those that
    // are gone.
    std::vector<std::weak_ptr<SheetRequest::Ticket>> reqList;
};

/// Points to its record, not to a path, so that releasing a failed load cannot touch a later load of the same sheet.
struct SheetRequest::Ticket {
    ~Ticket() {
        if (pages && engine::SheetLoader::instance) engine::SheetLoader::instance->unLoad(pages);
        // A record that is already gone, as after a failed load, has no count left to lower.
        if (const auto held = record.lock()) CSpriteManager::instance->release(held);
    }

    static void answer(const std::weak_ptr<Ticket>& request, engine::Sheet* sheet) {
        // Taken out of the ticket and called after the lock on it has ended, so it runs at most
        // once and may itself drop or replace its request.
        SheetCallback callback;
        if (const auto ticket = request.lock()) {
            // A null sheet, from a failed load, skips the wait for pages and is reported at once.
            if (sheet && !ticket->hasPages(request, *sheet)) return;
            callback = std::exchange(ticket->callback, {});
        }
        if (callback) engine::guarded([&] { callback(sheet); });
    }

    /// Whether the pages of `frames` are in, or asked for already; else asks for them, and answers again once they are.
    bool hasPages(const std::weak_ptr<Ticket>& self, const engine::Sheet& sheet) {
        auto& loader = *engine::SheetLoader::instance;
        // Once `pages` is set this is the second answer, which goes through whether or not the
        // pages came; otherwise pages that cannot load would be asked for again and again.
        if (pages || loader.loadPages(sheet.getPath(), frames, priority)) return true;
        const auto again = [self](engine::Sheet* loaded) { answer(self, loaded); };
        pages = loader.asyncLoad(sheet.getPath(), again, priority, frames);
        return false;
    }

    std::weak_ptr<CSpriteManager::Record> record;
    SheetCallback callback;
    std::vector<std::string> frames;
    int priority = 0;
    engine::SheetLoader::RequestId pages = 0;  ///< Held while the pages of `frames` load.
};

CSpriteManager::CSpriteManager() = default;

CSpriteManager::~CSpriteManager() {
    // Given up here, while the maps that release works on still exist.
    _loadingBgRequest.unLoad();
    while (!_assetDict.empty()) unload(RecordPtr(_assetDict.begin()->second));
}

void CSpriteManager::start() {
    _scope.addTimer(kPurgeIntervalMs, [this] { purge(Time::instance->getNowTime()); },
                    {.loop = true, .token = "CSpriteManagerTimer"});
    randomLoadingBg();
}

SheetRequest CSpriteManager::loadAsset(std::string_view path, SheetCallback callback, const SheetOptions& options,
                                       std::vector<std::string> frames) {
    // The caller gets an empty request, and its callback will not run later either.
    if (_isSuspended && _isSuspended()) return {};

    const auto known = _assetDict.find(path);
    const RecordPtr record = known == _assetDict.end() ? beginLoad(path, options) : known->second;
    // The latest request decides for all: after one with 60 seconds and then one with 5, the sheet
    // stays 5 seconds after its last release.
    record->cacheTime = options.cacheTime;
    ++record->refCount;
    // The sheet is in use again, and a purge would otherwise unload it under its new holder once
    // the old time had passed.
    _unloadDict.erase(record);

    SheetRequest request;
    request._ticket = std::make_shared<SheetRequest::Ticket>();
    request._ticket->record = record;
    // Without a callback the request only holds the sheet, and `frames` and the priority for pages
    // go unused.
    if (!callback) return request;

    request._ticket->callback = std::move(callback);
    request._ticket->frames = std::move(frames);
    request._ticket->priority = options.priority;
    const std::weak_ptr ticket = request._ticket;
    // Even a loaded sheet answers a frame later, so that the caller can store the request before
    // its callback runs. The weak ticket lets a drop in between withdraw the callback.
    if (record->csprite) {
        _scope.addFrame(1, [ticket, sheet = record->csprite] { SheetRequest::Ticket::answer(ticket, sheet.get()); },
                        {.token = "CSpriteManager"});
    } else {
        record->reqList.push_back(ticket);
    }
    return request;
}

CSpriteManager::RecordPtr CSpriteManager::beginLoad(std::string_view path, const SheetOptions& options) {
    const auto record = std::make_shared<Record>(Record{.path = std::string(path)});
    // Weak, so that the loader's callback does not keep an unloaded record alive; a result for one
    // that is gone is ignored.
    const auto onFinish = [this, weak = std::weak_ptr(record)](engine::Sheet* sheet) {
        if (const RecordPtr waiting = weak.lock()) onLoadFinish(waiting, sheet);
    };
    record->id = engine::SheetLoader::instance->asyncLoad(path, onFinish, options.priority);
    return _assetDict[record->path] = record;
}

void CSpriteManager::onLoadFinish(const RecordPtr& record, engine::Sheet* sheet) {
    record->csprite = sheet;
    // A failed record leaves the dictionary before the callbacks run, so that one which asks for
    // the sheet again starts a new load.
    if (!sheet) unload(record);
    for (const auto& ticket : std::exchange(record->reqList, {})) SheetRequest::Ticket::answer(ticket, sheet);
}

void CSpriteManager::release(const RecordPtr& record) {
    // The count of a permanent sheet falls to zero like any other, but the sheet is not put down
    // for unloading.
    if (--record->refCount > 0 || _permanentCSprite.contains(record->path)) return;
    if (record->cacheTime <= 0) return unload(record);
    record->unloadTime = Time::instance->getNowTime() + record->cacheTime;
    _unloadDict.insert(record);
}

void CSpriteManager::unload(const RecordPtr& record) {
    engine::SheetLoader::instance->unLoad(record->id);
    _unloadDict.erase(record);
    const auto listed = _assetDict.find(record->path);
    // After a failed load the path may belong to a newer record, whose entry has to stay.
    if (listed != _assetDict.end() && listed->second == record) _assetDict.erase(listed);
}

void CSpriteManager::purge(double now) {
    for (auto next = _unloadDict.begin(); next != _unloadDict.end();) {
        // Steps on and copies the pointer first, since unload erases this entry from the set. The
        // permanent list is asked again because a sheet may have been added to it while it waited.
        const RecordPtr record = *next++;
        if (record->unloadTime <= now && !_permanentCSprite.contains(record->path)) unload(record);
    }
}

void CSpriteManager::unLoadUnusedAsset() {
    // Every unload time lies below infinity, so all that wait are unloaded, save permanent ones.
    purge(std::numeric_limits<double>::infinity());
}

bool CSpriteManager::hasLoaded(std::string_view path) const {
    const auto found = _assetDict.find(path);
    return found != _assetDict.end() && found->second->csprite;
}

bool CSpriteManager::loadPages(std::string_view path, std::span<const std::string> frames, int priority) {
    return hasLoaded(path) && engine::SheetLoader::instance->loadPages(path, frames, priority);
}

engine::Sheet* CSpriteManager::getCsprite(std::string_view path) const {
    return engine::SheetLoader::instance->getCsprite(path);
}

const engine::SpriteFrame* CSpriteManager::getSpriteFrame(std::string_view path, std::string_view frameName) const {
    const engine::Sheet* sheet = getCsprite(path);
    return sheet ? sheet->getSpriteFrame(frameName) : nullptr;
}

engine::Animation CSpriteManager::createAnimate(std::string_view path, const config::ModelRow& model) const {
    return animationOf(getCsprite(path), model.steps());
}

engine::Animation CSpriteManager::createAnimateByList(std::string_view path, const std::vector<int>& frames,
                                                      const std::vector<int>& delay) const {
    // Ends here because an empty list would give frameSteps the same arguments as a range from 0
    // to 0.
    if (frames.empty()) return {};
    return animationOf(getCsprite(path), config::frameSteps(0, 0, frames, delay));
}

engine::Animation CSpriteManager::createAnimateByInfo(std::string_view path, int startFrame, int endFrame,
                                                      const std::vector<int>& delay) const {
    return animationOf(getCsprite(path), config::frameSteps(startFrame, endFrame, {}, delay));
}

int CSpriteManager::getRefCount(std::string_view path) const {
    const auto found = _assetDict.find(path);
    return found == _assetDict.end() ? 0 : found->second->refCount;
}

size_t CSpriteManager::getRequestCount() const {
    size_t count = 0;
    for (const auto& [path, record] : _assetDict) count += record->refCount;
    return count;
}

// The views point into the records, so they are valid only while those records exist.
std::vector<std::pair<std::string_view, int>> CSpriteManager::getRequests() const {
    std::vector<std::pair<std::string_view, int>> requests;
    for (const auto& [path, record] : _assetDict) {
        if (record->refCount > 0) requests.emplace_back(record->path, record->refCount);
    }
    return requests;
}

void CSpriteManager::randomLoadingBg() {
    _loadingBg = engine::Random::instance->between(1, TOTAL_BG_NUM);
    // The new request is counted before the assignment drops the old one. If the same number comes
    // up twice, the count goes from 1 to 2 and back to 1, and the sheet stays loaded.
    _loadingBgRequest = loadAsset(PathDefine::getLoadingBgPath(_loadingBg));
}

}  // namespace sys
