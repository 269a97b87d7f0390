// The sprite-sheet cache: loads a sheet once however many ask, counts their requests, and keeps a released sheet for
// its cache time so that a quick return finds it.
#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/render/Animation.h"
#include "sys/CSpriteConst.h"
#include "sys/Scope.h"

namespace config {
struct ModelRow;
}

namespace sys {

/// One request for a sheet. Dropping or replacing it releases the sheet and withdraws a callback that has not run.
class SheetRequest {
public:
    SheetRequest() = default;
    SheetRequest(SheetRequest&&) = default;
    SheetRequest& operator=(SheetRequest&&) = default;

    explicit operator bool() const { return _ticket != nullptr; }
    void unLoad() { _ticket.reset(); }

private:
    friend class CSpriteManager;
    struct Ticket;

    std::shared_ptr<Ticket> _ticket;
};

class CSpriteManager : public engine::Singleton<CSpriteManager> {
public:
    CSpriteManager();
    ~CSpriteManager();

    /// Begins the purge of sheets whose time is up, and loads the first loading background.
    void start();

    /// With `frames`, the callback runs once the pages that hold them are in too, where the sheet is in pages.
    [[nodiscard]] SheetRequest loadAsset(std::string_view path, SheetCallback callback = {},
                                         const SheetOptions& options = {}, std::vector<std::string> frames = {});
    /// While `isSuspended` holds, requests do nothing at all.
    void suspendWhile(std::function<bool()> isSuspended) { _isSuspended = std::move(isSuspended); }

    bool hasLoaded(std::string_view path) const;
    /// Of a loaded sheet in pages: starts to load the pages that hold `frames`, and tells whether they are in now. Of
    /// any other sheet that has loaded, true.
    bool loadPages(std::string_view path, std::span<const std::string> frames, int priority = Priority::DEFAULT);
    /// The sheet, also while it loads, whoever asked for it; or null.
    engine::Sheet* getCsprite(std::string_view path) const;
    /// Null unless the sheet has loaded and has the frame.
    const engine::SpriteFrame* getSpriteFrame(std::string_view path, std::string_view frameName) const;

    // Each is empty until the sheet has loaded, and leaves out the frames that it lacks. Frame 0 shows nothing. A
    // `delay` is in milliseconds: one number for all frames, or one for each.

    engine::Animation createAnimate(std::string_view path, const config::ModelRow& model) const;
    engine::Animation createAnimateByList(std::string_view path, const std::vector<int>& frames,
                                          const std::vector<int>& delay) const;
    engine::Animation createAnimateByInfo(std::string_view path, int startFrame, int endFrame,
                                          const std::vector<int>& delay) const;

    int getRefCount(std::string_view path) const;
    size_t getRequestCount() const;
    /// Each sheet that is asked for, with the number of its requests: who holds what, where a count differs.
    std::vector<std::pair<std::string_view, int>> getRequests() const;
    /// The sheets held, those that only wait for their cache time to pass included.
    size_t getSheetCount() const { return _assetDict.size(); }

    /// Once loaded, this sheet stays for the whole run.
    void addPermanent(std::string path) { _permanentCSprite.insert(std::move(path)); }

    /// The number of the loading background that is ready for the next loading screen.
    int getLoadingBg() const { return _loadingBg; }
    /// Picks the background after that, and starts to load it.
    void randomLoadingBg();

    /// Unloads, now, the sheets that only wait for their cache time to pass.
    void unLoadUnusedAsset();

private:
    friend SheetRequest::Ticket;
    struct Record;
    using RecordPtr = std::shared_ptr<Record>;

    RecordPtr beginLoad(std::string_view path, const SheetOptions& options);
    void onLoadFinish(const RecordPtr& record, engine::Sheet* sheet);
    void release(const RecordPtr& record);
    void unload(const RecordPtr& record);
    void purge(double now);

    engine::StringMap<RecordPtr> _assetDict;
    std::set<RecordPtr> _unloadDict;  ///< Released, and waiting for their time.
    std::set<std::string, std::less<>> _permanentCSprite;
    std::function<bool()> _isSuspended;
    int _loadingBg = 0;
    SheetRequest _loadingBgRequest;
    Scope _scope;
};

}  // namespace sys
