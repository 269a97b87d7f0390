// The road from launch to the game: ask the root address about this installation, offer a newer application, bring the
// content up to date, load the common sheets, and hand over.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/HttpClient.h"
#include "engine/scene/Node.h"
#include "engine/sheet/SheetLoader.h"
#include "hotupdate/UpdateReports.h"

namespace native {
class AssetsManager;
}

namespace hotupdate {

class UpdateDialog;
class UpdaterScreen;
struct RootReply;

/// The game's first steps. `preload` and `start` run in this order, in one frame.
struct MainGame {
    std::function<void()> preload;
    std::function<void()> start;
    /// What the game's first screen shows. They are asked for after the resident sheets, so that they decode while
    /// the frames before the start are counted, and held until `start` has asked for them itself. The start does not
    /// wait for them.
    std::vector<std::string> firstSheets;
    /// Runs once the content is final, after the resident sheets are asked for, so that what `preload` reads can be
    /// read on a worker while the frames before the start are counted.
    std::function<void()> readAhead;
};

class HotUpdater : public engine::Node {
public:
    /// Puts an updater into the scene; it leaves again when it starts the game. Needs `Bridge` and the start-up texts.
    static void start(MainGame mainGame);

    explicit HotUpdater(MainGame mainGame);
    ~HotUpdater() override;

private:
    void onScreenLoaded();

    void startRootRequests();
    void requestAllUrl(const std::string& url);
    void requestAllUrlCallBack(const engine::HttpResponse& response);
    void onRootFailed();
    void checkAppVersion(const RootReply& reply);

    void doHotUpdate();
    void prepareUpdate();
    void runUpdate();
    void onUpdated();
    void reportUpdateBegin();
    void reportUpdateSuccess();

    void enterGameFunc();
    void preLoadCSprite();
    void update(float dt) override;
    void handOver();
    void releaseSheets();

    MainGame _mainGame;
    engine::Handle<UpdaterScreen> _screen;
    engine::SheetLoader::RequestId _assetId = 0;       ///< The screen's request of the common sheet.
    int64_t _screenResVersion = 0;                     ///< The content's version when the screen read its sheets.
    engine::SheetLoader::RequestId _backgroundId = 0;  ///< Its request of the background's picture.
    int _screenSheetsLoading = 0;
    UpdateReports _reports;

    std::string _url;      ///< The root address in use: the root's or its backup's.
    int _reqUrlTimes = 0;  ///< Root requests made since the player last asked for one.
    engine::HttpSlot _rootRequest;

    bool _sdkLogoTimeUp = false;
    bool _needsNewApp = false;
    engine::Handle<native::AssetsManager> _updater;
    engine::Handle<native::AssetsManager> _silentlyUpdater;
    std::unique_ptr<UpdateDialog> _dialog;
    int64_t _oldResVersion = 0;

    bool _isEnter = false;
    size_t _sheetsLoading = 0;
    std::vector<engine::SheetLoader::RequestId> _firstSheets;  ///< Held for the game's first screen.
    int _framesCounted = 0;
};

}  // namespace hotupdate
