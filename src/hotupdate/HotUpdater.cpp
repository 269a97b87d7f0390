/*
 * Leads from launch into the game as a chain of callbacks. Once the screen's two sheets are in,
 * the root address is asked, then its backup if that fails. A usable reply goes into `globals` and
 * `Bridge`, where the later steps and the reports find it. The start scene and the application's
 * version then decide when doHotUpdate may pass on to an UpdateDialog or straight to
 * enterGameFunc. That runs once, asks for the game's sheets and turns on update(), which counts
 * frames until handOver starts the game.
 */
#include "hotupdate/HotUpdater.h"

#include "data/cfg/Lang.h"
#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "hotupdate/ChannelBackground.h"
#include "hotupdate/Look.h"
#include "hotupdate/RootReply.h"
#include "hotupdate/UpdateDialog.h"
#include "hotupdate/UpdateTexts.h"
#include "native/Bridge.h"
#include "native/update/SilentDownloader.h"
#include "sys/Globals.h"

namespace hotupdate {

using config::lang;
using engine::Device;
using engine::SheetLoader;
using game::globals;
using native::Bridge;

namespace {

constexpr int kUrlTimesMax = 2;  // the root address and its backup
constexpr int kSheetPriority = 10;
constexpr int kFirstSheetPriority = kSheetPriority - 1;
constexpr int kFramesBeforeStart = 40;

/// They stay loaded for the whole run, so templates use their frames without asking for them.
constexpr std::string_view kResidentSheets[] = {"common",    "main",  "bag",  "icon", "item", "roleHead",
                                                "interface", "skill", "chat", "task", "equip"};

std::string osType() {
    switch (Device::instance->getPlatform()) {
        case engine::Platform::Android: return "1";
        case engine::Platform::Ios: return "2";
        default: return "0";
    }
}

/// Plain http to another machine would let anyone on the way read the passwords and change the content.
bool isSafe(const std::string& url) {
    if (Bridge::instance->isSafeAddress(url)) return true;
    engine::logError("{} is refused: to another machine only https is used, unless AllowPlainHttp is set", url);
    return false;
}

/// The manifests' names are joined to the package address as they stand, so with a query or a fragment every one of
/// them would be the same page of the host, whatever that page may hold.
bool isPackageBase(const std::string& url) {
    if (url.find_first_of("?#") == std::string::npos) return true;
    engine::logError("{} is refused: a package address has no query and no fragment", url);
    return false;
}

native::WebAddresses addressesOf(const RootReply& reply, const std::string& rootUrl) {
    // The name is appended with no separator, so the package address must end in its own slash:
    // host/p/ and a.json make host/p/a.json, while host/p would make host/pa.json.
    const auto inPackage = [&](std::string_view name) { return reply.packageUrl + std::string(name); };
    return {
        .admin = reply.adminUrl,
        .package = reply.packageUrl,
        .files = inPackage(native::kMainPackage.manifestFile),
        .version = inPackage(native::kMainPackage.versionFile),
        .filesJM = inPackage(native::kSilentPackage.manifestFile),
        .versionJM = inPackage(native::kSilentPackage.versionFile),
        .root = rootUrl,
    };
}

void applyRootReply(const RootReply& reply, const std::string& rootUrl) {
    const native::WebAddresses addresses = addressesOf(reply, rootUrl);
    globals.SPEECH_UPLOAD_URL = reply.voice_up;
    globals.SPEECH_DOWNLOAD_URL = reply.voice_down;
    // Once set, the flag stays set for the run, whatever a reply says. A reply without a cid
    // likewise leaves the channel as it was.
    globals.IS_EXAMINE = globals.IS_EXAMINE || reply.is_test;
    globals.CID = reply.cid.value_or(globals.CID);
    globals.versionUrl = addresses.version;
    // Server time minus device time: 1000 against 940 stores 60, and a device that runs ahead
    // gives a negative difference.
    globals.webServerDifTime = reply.time - engine::Clock::instance->wallSeconds();
    Bridge::instance->setAllUrl(addresses);
}

}  // namespace

void HotUpdater::start(MainGame mainGame) {
    engine::Engine::instance->getScene().add<HotUpdater>(std::move(mainGame));
}

HotUpdater::HotUpdater(MainGame mainGame)
    : _mainGame(std::move(mainGame)), _updater(Bridge::instance->getAssetsManager()) {
    setName("hotupdate");
    // Each arrival lowers the count and the one that brings it to zero builds the controls. The
    // handle is tested first, because a sheet may come in after this node is gone.
    const auto onLoaded = [self = engine::Handle(*this)](engine::Sheet*) {
        if (self && --self->_screenSheetsLoading == 0) self->onScreenLoaded();
    };
    // Both decode on workers while the window opens; the screen is built when they are in.
    _screenSheetsLoading = 2;
    // Taken before the sheets are asked for, so that enterGameFunc can tell whether the content
    // has changed since.
    _screenResVersion = _updater->getVersionId();
    _assetId = SheetLoader::instance->asyncLoad(kCommonSheet, onLoaded, kSheetPriority);
    // The picture follows the channel known at launch; a cid in the root reply comes too late for
    // this request.
    _backgroundId = SheetLoader::instance->asyncLoad(channelBackgroundPicture(globals.CID), onLoaded, kSheetPriority);
    _screen = add<UpdaterScreen>();
}

// Defined here and not in the header, which only declares UpdateDialog: the unique_ptr needs the
// complete type to delete it.
HotUpdater::~HotUpdater() {
    releaseSheets();
}

void HotUpdater::onScreenLoaded() {
    _screen->buildControls();
    if (Bridge::instance->isGameConfigOn("NeedRequestAllUrl")) startRootRequests();
}

// The root request

void HotUpdater::startRootRequests() {
    if (Bridge::instance->getRootUrl().empty()) engine::logWarning("no root address is set: see --root-url");
    // Without the reset a retry would ask the root address alone, since the count would already
    // stand at its limit and onRootFailed would pass over the backup.
    _reqUrlTimes = 0;
    globals.IP = Bridge::instance->getGameConfig("RootIp");
    requestAllUrl(Bridge::instance->getRootUrl());
}

void HotUpdater::requestAllUrl(const std::string& url) {
    _screen->setProgressText(lang[UpdateTexts::kConnecting]);
    ++_reqUrlTimes;
    _url = url;
    // The attempt is counted before this check. A refused backup address thus ends in the retry
    // tip instead of sending onRootFailed and this method round in circles.
    if (!isSafe(url)) return onRootFailed();
    const native::Form query{{"cid", std::to_string(globals.CID)},
                             {"ostype", osType()},
                             {"version", Bridge::instance->getGameConfig("PlatformVersion")}};
    // An address that already has a query is extended: host/a?x=1 goes on with &cid=, while host/a
    // goes on with ?cid=.
    const char separator = url.find('?') == std::string::npos ? '?' : '&';
    _rootRequest.send({url + separator + query.encode()}, std::bind_front(&HotUpdater::requestAllUrlCallBack, this));
}

void HotUpdater::requestAllUrlCallBack(const engine::HttpResponse& response) {
    const auto reply = response.ok() ? RootReply::parse(response.body) : std::nullopt;
    const bool isUsable =
        reply && isSafe(reply->packageUrl) && isPackageBase(reply->packageUrl) && isSafe(reply->adminUrl);
    if (!isUsable) return onRootFailed();
    applyRootReply(*reply, _url);
    // playStartScene tells whether a scene plays. If none does, the flag is true at once and
    // checkAppVersion can go on by itself; otherwise doHotUpdate turns back until the scene's end
    // calls it again.
    _sdkLogoTimeUp = !_screen->playStartScene([this] {
        _sdkLogoTimeUp = true;
        doHotUpdate();
    });
    // Must follow applyRootReply, because the report is built from the channel and the admin
    // address as they stand at this moment.
    _reports.sendOpenApp();
    checkAppVersion(*reply);
}

// The first failure, with the count at 1, moves on to the backup if one is configured. The second,
// or a first one without a backup, leaves the next step to the player.
void HotUpdater::onRootFailed() {
    const std::string backup = Bridge::instance->getGameConfig("BKRootURL");
    if (_reqUrlTimes < kUrlTimesMax && !backup.empty()) {
        globals.IP = Bridge::instance->getGameConfig("BKRootIp");
        return requestAllUrl(backup);
    }
    const auto retry = [this] {
        _screen->tipPanel().hideTip();
        startRootRequests();
    };
    _screen->tipPanel().showTip(
        {.text = lang[UpdateTexts::kCannotConnect], .yesFunc = retry, .okTitle = lang[UpdateTexts::kRetry]});
}

// With 1.2 installed, a reply of 1.3 with a web link offers the download, and 1.3 without one
// shows a notice whose OK goes on to the update. A reply of 1.2, or one that names no version,
// updates straight away.
void HotUpdater::checkAppVersion(const RootReply& reply) {
    const double installed = engine::parseNumber<double>(Bridge::instance->getAppVersion()).value_or(0);
    if (reply.appVer.value_or(installed) <= installed) return doHotUpdate();

    // With nowhere to send the player, the old application carries on.
    _needsNewApp = engine::isWebUrl(reply.appDown);
    if (!_needsNewApp) return _screen->tipPanel().showTip({lang[UpdateTexts::kAppOutdated], [this] { doHotUpdate(); }});
    const auto leaveForDownload = [link = reply.appDown] {
        Device::instance->openURL(link);
        Device::instance->requestQuit();
    };
    _screen->tipPanel().showTip({lang[UpdateTexts::kNewAppOffered], leaveForDownload});
}

// The update

void HotUpdater::doHotUpdate() {
    // Several callers arrive here: the end of the start scene, the version check and the OK of the
    // outdated notice. A call that comes too early is dropped and not remembered, so the last
    // condition to be met must bring a call of its own. An offered new application blocks them
    // all.
    if (!_sdkLogoTimeUp || _needsNewApp || _isEnter) return;
    if (Bridge::instance->isOpenHotUpdate() && !globals.IS_EXAMINE) return runUpdate();
    // Nothing is downloaded in this case, but both reports still go out. prepareUpdate has to come
    // first, since they carry the old version that it stores.
    if (globals.IS_EXAMINE) {
        prepareUpdate();
        reportUpdateBegin();
        reportUpdateSuccess();
    }
    _screen->showProgressBar(true);
    enterGameFunc();
}

void HotUpdater::prepareUpdate() {
    _oldResVersion = _updater->getVersionId();
    globals.localResVersion = _oldResVersion;
    _screen->setResVersion(std::to_string(_oldResVersion));
    _silentlyUpdater = Bridge::instance->getSilentlyDownloader();
}

void HotUpdater::runUpdate() {
    // The outdated notice may still be showing with doHotUpdate behind its OK. Another press would
    // replace the dialog in the middle of its update.
    _screen->tipPanel().clearAction();
    prepareUpdate();
    UpdateDialog::Hooks hooks{
        .onDownloadBegins = [this] { reportUpdateBegin(); },
        .onUpdated = [this] { onUpdated(); },
        .onUpToDate = [this] { enterGameFunc(); },
    };
    _dialog = std::make_unique<UpdateDialog>(*_updater, *_screen, std::move(hooks));
    _dialog->start();
}

void HotUpdater::onUpdated() {
    reportUpdateSuccess();
    // While the screen holds the old common sheet, asking for it again would not read the new one.
    SheetLoader::instance->unLoad(std::exchange(_assetId, 0));
    enterGameFunc();
}

void HotUpdater::reportUpdateBegin() {
    _reports.sendUpdateBegin(_oldResVersion, _updater->getNewVersionId());
}

void HotUpdater::reportUpdateSuccess() {
    // The manager's version is read afresh here, while _oldResVersion keeps the one from before
    // the update, so the report holds both.
    globals.localResVersion = _updater->getVersionId();
    _reports.sendUpdateSucess(_oldResVersion, _updater->getVersionId());
}

// Entering the game

void HotUpdater::enterGameFunc() {
    // Later calls end here; a second pass would ask for the sheets again and use the manager after
    // its deletion.
    if (std::exchange(_isEnter, true)) return;
    _screen->setResVersion(fmt::format("res:{}", _updater->getVersionId()));
    // Content that came from another package address than the root's was dropped after the screen read its sheet.
    if (_updater->getVersionId() != _screenResVersion) SheetLoader::instance->unLoad(std::exchange(_assetId, 0));
    preLoadCSprite();
    if (_mainGame.readAhead) _mainGame.readAhead();
    // The version is read from the manager above, so it can only go after that. The silent
    // downloader is null if prepareUpdate was skipped, as it is when hot update is off outside an
    // examine run.
    Bridge::instance->deleteAssetsManager();
    if (_silentlyUpdater && Bridge::instance->isJMDownLoaderEnabled()) _silentlyUpdater->update();
    // Released only now: preLoadCSprite has asked for the same common sheet, so unchanged content
    // stays held throughout. After an update the id is already 0.
    SheetLoader::instance->unLoad(_assetId);
}

void HotUpdater::preLoadCSprite() {
    // Set in full before the first request, so that a callback cannot take the unsigned count
    // below zero. The ids are not kept, which is why nothing here unloads these sheets.
    _sheetsLoading = std::size(kResidentSheets);
    const auto onLoaded = [self = engine::Handle(*this)](engine::Sheet*) {
        if (self) --self->_sheetsLoading;
    };
    for (const std::string_view name : kResidentSheets) {
        SheetLoader::instance->asyncLoad(fmt::format("res/newui/{}.csprite", name), onLoaded, kSheetPriority);
    }
    // No callback is passed, so these sheets do not enter the count that update() waits for.
    for (const std::string& path : _mainGame.firstSheets) {
        _firstSheets.push_back(SheetLoader::instance->asyncLoad(path, {}, kFirstSheetPriority));
    }
    _screen->setProgressText(lang[UpdateTexts::kLoadingSheets]);
    setUpdateEnabled(true);
}

void HotUpdater::update(float) {
    // Both conditions must hold. The bar shows frames, not sheets: the first call gives 100 * 1 /
    // 40 = 2.5 and the 40th gives 100, so the game starts on the 41st call at the earliest.
    if (_framesCounted >= kFramesBeforeStart && _sheetsLoading == 0) return handOver();
    _screen->setProgressBar(100.0 * ++_framesCounted / kFramesBeforeStart);
}

void HotUpdater::handOver() {
    // Stops the frame calls first, so that the hand-over cannot begin twice.
    setUpdateEnabled(false);
    _mainGame.preload();
    engine::logInfo("进入游戏");
    removeFromParent();
    _mainGame.start();
    releaseSheets();
}

void HotUpdater::releaseSheets() {
    // When the engine ends, its loader goes before the scene, and the requests with it.
    if (!SheetLoader::instance) return _firstSheets.clear();
    SheetLoader::instance->unLoad(std::exchange(_backgroundId, 0));
    // The ids are swapped out as they are released, so the destructor's call after handOver finds
    // none left to release again.
    for (const SheetLoader::RequestId id : std::exchange(_firstSheets, {})) SheetLoader::instance->unLoad(id);
}

}  // namespace hotupdate
