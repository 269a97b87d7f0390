// Loads sheets in the background and holds each for as long as a request for it stands. It is also the texture cache:
// a plain picture file loads as a sheet of one frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/sheet/Sheet.h"
#include "engine/sheet/SheetDecoding.h"

namespace engine {

class SheetDecoder;

class SheetLoader : public Singleton<SheetLoader> {
public:
    using RequestId = uint64_t;
    /// Gets null when the load failed. Keep a `Handle` to the sheet, not the pointer.
    using Callback = std::function<void(Sheet*)>;

    explicit SheetLoader(SheetDecoding decoding);
    ~SheetLoader();

    /// A higher priority loads sooner. The callback never runs before the next `update`. A request that fails is over
    /// and needs no `unLoad`. With `frames`, a sheet in pages is handed over once the pages that hold them are in too.
    RequestId asyncLoad(std::string_view path, Callback callback, int priority = 0,
                        std::vector<std::string> frames = {});
    /// Of a held sheet in pages: starts to load the pages that hold `frames`, and tells whether they are all in (or
    /// could not be read) now, which they are at once unless sheets decode in the background. A page stays while
    /// anything shows one of its frames, and for a while after.
    bool loadPages(std::string_view path, std::span<const std::string> frames, int priority = 0);
    /// Releases a request, and cancels its callback if that has not run. Frames that are on show stay valid.
    void unLoad(RequestId id);
    /// The sheet, also while it is loading; null when it is not held.
    Sheet* getCsprite(std::string_view path) const;

    /// For what must show now: a sheet that is not ready is loaded on the spot, and if nobody has asked for it, is held
    /// until `removeUnusedTextures`; so is the page of the frame. What is missing or corrupt is reported once and gives
    /// null.
    Sheet* require(std::string_view path);
    const SpriteFrame* requireFrame(std::string_view path, std::string_view frameName);
    /// Lets go of the sheets that no request holds and nothing shows, and of the pages that nothing shows, now and
    /// again at `endFrame`.
    void removeUnusedTextures();

    /// The most pixels per design unit that the display can show. Sheets that are denser keep no more pixels than that
    /// needs: those decoded from then on, and those already held, which decode again and take the place of the old
    /// frames, also where a larger value gives them back pixels that an earlier one took. What already shows an old
    /// frame keeps it.
    void setMostPixelsPerUnit(float most);

    /// Takes in finished loads and runs their callbacks. Lets go of the pages that nothing has shown for a while.
    void update();
    /// Once what was let go of in the frame is destroyed: repeats a purge of the frame, which could not yet let go of
    /// what was shown until then, such as a screen that closed just before it.
    void endFrame();
    bool isLoading() const { return !_waiting.empty(); }
    size_t getSheetCount() const { return _entries.size(); }

private:
    struct Entry {
        Owned<Sheet> sheet;
        int requestCount = 0;
    };

    struct Request {
        std::string path;
        bool failed = false;
        int priority = 0;
        std::vector<std::string> frames;
    };

    void purge();
    /// On the spot when `now`, or when nothing decodes in the background.
    void loadPage(Sheet& sheet, size_t page, int priority, bool now);
    /// Null `contents` for a page that could not be read.
    void takePage(Sheet& sheet, size_t page, std::optional<Sheet::Contents> contents);
    /// Of those that nothing has shown for `stay` updates.
    void letGoOfUnshownPages(uint64_t stay);
    bool suitsTheDisplay(const Sheet::Contents& contents) const;
    void decodeAgain(const std::string& path);
    Entry& entryFor(std::string_view path);
    void failRequests(const std::string& path);
    void answerIfReady(RequestId id);

    std::unique_ptr<SheetDecoder> _decoder;
    StringMap<Entry> _entries;
    std::map<RequestId, Request> _requests;
    std::map<RequestId, Callback> _waiting;  ///< The requests that have not been answered.
    RequestId _lastId = 0;
    bool _purgeAtFrameEnd = false;
    float _mostPixelsPerUnit = Sheet::kAnyDensity;
    std::vector<std::string> _decodingAgain;  ///< Held sheets that decode again at another density.
    uint64_t _updates = 0;
};

}  // namespace engine
