/*
 * Runs the updater on temporary folders for the shipped content, the server's content and the
 * player's data, with a fake HTTP client that serves the second. update() compares versions and
 * manifests and stops to tell the size; batchDownload() fetches the files and installs them once
 * they are complete. After an error the manager waits until the test calls queueDowload() to go on
 * or downloadFailedAssets() to try again. restart() puts a new Bridge on the same data folder, so
 * what it knows of earlier runs comes from the disk. The tests judge by the order of events, the
 * requests made and the files that the game would read.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/Manifests.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "native/Bridge.h"
#include "native/update/AssetsManager.h"
#include "native/update/SilentDownloader.h"
#include "support/FakeHttpClient.h"
#include "support/TempDir.h"

namespace native {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;
using testing::Test;
using enum EventCode;
using Contents = std::map<std::string, std::string>;

const std::string kHost = "http://cdn/";
const std::string kRoot = "http://root/?app=1";

// Version 1 is shipped and version 2 is on the server. Two files differ and "res/same" does not,
// so a normal update fetches two files.
struct Updating : Test {
    Updating() {
        publish(shipped, 1, {{"res/same", "same"}, {"res/a", "a1"}, {"src/data/b.json", "b1"}});
        publish(remote, 2, {{"res/same", "same"}, {"res/a", "a2"}, {"src/data/b.json", "b2"}});
        http.route(kHost, [this](const engine::HttpRequest& request) { return serve(remote, kHost, request); });
        restart();
    }
    ~Updating() override {
        // The bridge has to go first: what it retires is then destroyed while the folders and the
        // HTTP client still exist.
        bridge.reset();
        engine::destroyRetired();
    }

    static void publish(const support::TempDir& dir, int64_t version, const Contents& contents) {
        // Files of an earlier version would otherwise stay and be listed in the new manifests.
        // Paths under "res/late/" go to the silent downloader's manifest, not the main one.
        fs::remove_all(dir.path());
        for (const auto& [path, bytes] : contents) engine::writeFileAtomically(dir.path() / path, bytes);
        content::writeManifests(dir.path(), {version, {"res/late/"}});
    }

    static engine::HttpResponse serve(const support::TempDir& dir, std::string_view host,
                                      const engine::HttpRequest& request) {
        // Paths come percent-encoded, as names with spaces or "#" need. Manifests lie in a folder
        // of their own on disk but are asked for beside the files. For a file that is not there,
        // value() throws.
        const std::string path = engine::percentDecode(request.url.substr(host.size()));
        return {200, engine::readFile(dir.path() / (isManifestName(path) ? kManifestFolder : "") / path).value()};
    }

    /// As the updater does: the manager is there before the root reply names the package address.
    void restart(const std::string& host = kHost, const std::string& root = kRoot) {
        // emplace() destroys the earlier bridge before it builds the next, so the two do not work
        // on the store at the same time.
        bridge.emplace(Settings());
        manager().setListener([this](const AssetEvent& event) { events.push_back(event); });
        bridge->setAllUrl({"", host, host + "files.data", host + "version.data", host + "filesJM.data",
                           host + "versionJM.data", root});
    }

    AssetsManager& manager() { return bridge->getAssetsManager(); }

    /// Takes a step and gives the events up to where the manager waits again.
    std::vector<EventCode> run(void (AssetsManager::*step)()) {
        // Cleared first, so that the codes returned, and events.back() afterwards, belong to this
        // step.
        events.clear();
        (manager().*step)();
        settle();
        std::vector<EventCode> codes;
        for (const AssetEvent& event : events) codes.push_back(event.code);
        return codes;
    }
    void settle() {
        // A fixed number of polls, since a request that is held would keep a loop that waits for
        // the end from ending.
        for (int frame = 0; frame < 50; ++frame) http.poll();
    }
    void updateFully() {
        run(&AssetsManager::update);
        // A fatal failure leaves this helper but not the test that called it.
        ASSERT_THAT(run(&AssetsManager::batchDownload), Contains(UPDATE_FINISHED));
    }

    /// The version and the two files that change, as the game sees them.
    std::string seen() {
        return fmt::format("{} {} {}", manager().getVersionId(), files.read("res/a").value_or("-"),
                           files.read("src/data/b.json").value_or("-"));
    }

    // The order matters: `store` and `files` are built from the folders declared above them.
    support::TempDir shipped, remote, data;
    fs::path store = data.path() / "store";
    engine::Files files{shipped.path(), data.path()};
    support::FakeHttpClient http;
    std::optional<Bridge> bridge;
    std::vector<AssetEvent> events;
};

TEST_F(Updating, FetchesWhatDiffersAndLaysItOverTheShippedContent) {
    EXPECT_THAT(run(&AssetsManager::update), ElementsAre(NEW_VERSION_FOUND, COMPARE_ASSETS, UPDATE_SIZE_TIP));
    // "a2" and "b2", two bytes each; the unchanged file does not count.
    EXPECT_EQ(events.back().bytes, 4u);
    EXPECT_THAT(run(&AssetsManager::batchDownload),
                ElementsAre(UPDATE_PROGRESSION, ASSET_UPDATED, UPDATE_PROGRESSION, ASSET_UPDATED, UPDATE_FINISHED));
    EXPECT_EQ(seen(), "2 a2 b2");

    // A new bridge has to find the installed version on disk and see that nothing is left to
    // fetch.
    restart();
    EXPECT_THAT(run(&AssetsManager::update), ElementsAre(ALREADY_UP_TO_DATE));
    EXPECT_EQ(seen(), "2 a2 b2");
}

TEST_F(Updating, ALaterVersionMayRevertDropAndReplaceFilesWithFolders) {
    // Neither "res/same" nor "src/data/b.json" is listed, and the shipped copies stay readable:
    // hence "b1" at the end.
    publish(remote, 2, {{"res/a", "a2"}, {"res/x", "file"}, {"res/y/y", "y"}, {"res/dropped", "d"}});
    updateFully();
    // "res/a" returns to its shipped contents, "res/x" turns from a file into a folder and "res/y"
    // from a folder into a file, so the old entry must be gone before the new one can be written.
    // The space and the "#" check that paths are escaped in the address.
    publish(remote, 3, {{"res/a", "a1"}, {"res/x/剑 #1", "x"}, {"res/y", "file"}});
    restart();
    updateFully();
    restart();
    EXPECT_EQ(seen(), "3 a1 b1");
    EXPECT_EQ(files.read("res/x/剑 #1"), "x");
    EXPECT_EQ(files.read("res/y"), "file");
    EXPECT_FALSE(files.exists("res/dropped"));
}

TEST_F(Updating, ABadFileHoldsBackTheWholeUpdateUntilARetryBringsIt) {
    // As long as the right contents, so the size alone would not show the error.
    http.reply("res/a", "xx");
    run(&AssetsManager::update);
    // The error stops the queue before the second file; queueDowload() goes on with it, and the
    // end of the queue then reports the failure.
    EXPECT_THAT(run(&AssetsManager::batchDownload), ElementsAre(UPDATE_PROGRESSION, ERROR_UPDATING));
    EXPECT_THAT(run(&AssetsManager::queueDowload), ElementsAre(UPDATE_PROGRESSION, ASSET_UPDATED, UPDATE_FAILED));
    EXPECT_EQ(events.back().assetId, "res/a");
    // "b2" has arrived by now but is not installed: the game must not see a mixture of versions.
    EXPECT_EQ(seen(), "1 a1 b1");

    http.route("res/a", [](const auto&) { return engine::HttpResponse{.badCompression = true}; });
    EXPECT_THAT(run(&AssetsManager::downloadFailedAssets), ElementsAre(ERROR_DECOMPRESS, ERROR_UPDATING));
    // Takes the manager past the error to the end of the queue, from where the failed file can be
    // asked for again.
    run(&AssetsManager::queueDowload);

    http.reply("res/a", "a2");
    run(&AssetsManager::downloadFailedAssets);
    EXPECT_EQ(seen(), "2 a2 b2");
}

TEST_F(Updating, AFileWhoseTransferWasCutIsFetchedOnFromWhereItStopped) {
    publish(remote, 2, {{"res/same", "same"}, {"res/a", "a2 at length"}, {"src/data/b.json", "b2"}});
    // As the transfer layer gives a cut transfer, with what came of it.
    constexpr int kCut = 18;
    // Gives at most `bytes` bytes, counted from where the request starts, together with an error.
    // `isRest` tells whether the body continues the file from there or begins it anew.
    const auto cutAfter = [](std::string file, size_t bytes, bool isRest = false) {
        return [file, bytes, isRest](const engine::HttpRequest& request) {
            return engine::HttpResponse{
                .body = file.substr(request.fromByte, bytes), .transferError = kCut, .isRest = isRest};
        };
    };
    // Leaves "a2 ", 3 of the 12 bytes, so the next request starts at byte 3.
    http.route("res/a", cutAfter("a2 at length", 3));
    run(&AssetsManager::update);
    EXPECT_THAT(run(&AssetsManager::batchDownload), Contains(ERROR_UPDATING));
    run(&AssetsManager::queueDowload);
    // A server too busy to send it says nothing of the file.
    http.reply("res/a", "busy", 503);
    run(&AssetsManager::downloadFailedAssets);
    run(&AssetsManager::queueDowload);
    // Adds "at l" to the three bytes, which makes 7. The busy reply in between added nothing, so
    // this request started at 3 as well.
    http.route("res/a", cutAfter("a2 at length", 4, true));
    run(&AssetsManager::downloadFailedAssets);
    run(&AssetsManager::queueDowload);
    http.route("res/a", [](const engine::HttpRequest& request) {
        return engine::HttpResponse{.status = engine::HttpResponse::kPartialContent,
                                    .body = std::string("a2 at length").substr(request.fromByte),
                                    .isRest = true};
    });
    run(&AssetsManager::downloadFailedAssets);
    EXPECT_EQ(seen(), "2 a2 at length b2");
    std::vector<std::pair<size_t, bool>> asked;
    for (const engine::HttpRequest& request : http.requests("res/a")) {
        asked.emplace_back(request.fromByte, request.acceptCompressed);
    }
    // The first request takes compression. Those that continue refuse it, because their start
    // counts bytes of the plain file.
    EXPECT_THAT(asked, ElementsAre(std::pair(0, true), std::pair(3, false), std::pair(3, false), std::pair(7, false)));

    // A server that sends the whole file in place of the rest.
    publish(remote, 3, {{"res/same", "same"}, {"res/a", "a3 at length"}, {"src/data/b.json", "b3"}});
    restart();
    http.route("res/a", cutAfter("a3 at length", 3));
    run(&AssetsManager::update);
    run(&AssetsManager::batchDownload);
    run(&AssetsManager::queueDowload);
    // An ordinary 200 reply with `isRest` unset, though the request asked for the rest. The body
    // has to replace the three bytes kept; appended, it would give "a3 a3 at length".
    http.route("res/a", [this](const engine::HttpRequest& request) { return serve(remote, kHost, request); });
    run(&AssetsManager::downloadFailedAssets);
    EXPECT_EQ(seen(), "3 a3 at length b3");
}

TEST_F(Updating, AKillDuringTheDownloadKeepsTheOldVersionAndWhatWasFetched) {
    // This request is not answered, so the restart below comes when "res/a" has arrived and the
    // update is still incomplete.
    http.hold("b.json");
    run(&AssetsManager::update);
    run(&AssetsManager::batchDownload);
    restart();
    EXPECT_EQ(seen(), "1 a1 b1");

    http.reply("b.json", "b2");
    updateFully();
    EXPECT_EQ(seen(), "2 a2 b2");
    // One request over both runs: the second took the copy that the first had left in staging.
    EXPECT_THAT(http.requests("res/a"), SizeIs(1));
}

TEST_F(Updating, AFetchedFileThatWasDamagedBeforeItsInstallationIsFetchedAgain) {
    http.hold("b.json");
    run(&AssetsManager::update);
    run(&AssetsManager::batchDownload);
    // Damages what the first run fetched. The size still fits, so only a look at the contents can
    // tell.
    for (const auto& staged : fs::recursive_directory_iterator(store / "staging")) {
        if (staged.is_regular_file()) engine::writeFileAtomically(staged.path(), "a9");  // as long as the right one
    }
    restart();
    http.reply("b.json", "b2");
    updateFully();
    EXPECT_EQ(seen(), "2 a2 b2");
    // One request before the restart and one after it, since the damaged copy was thrown away.
    EXPECT_THAT(http.requests("res/a"), SizeIs(2));
}

TEST_F(Updating, AnInstallationThatStoppedHalfwayIsFinishedAtTheNextStart) {
    // A plain file where the folder "src" has to go: the installation places "res/a" and then
    // fails at "src/data/b.json".
    engine::writeFileAtomically(store / "src", "in the way of the second file");
    run(&AssetsManager::update);
    EXPECT_THAT(run(&AssetsManager::batchDownload), Contains(UPDATE_FAILED));
    // The one state in which the game sees a mixture: the first file is new, the version and the
    // second file are old.
    ASSERT_EQ(seen(), "1 a2 b1");

    fs::remove(store / "src");
    // The restart alone completes the installation from what was fetched; no update() is needed.
    restart();
    EXPECT_EQ(seen(), "2 a2 b2");
}

TEST_F(Updating, DamagedOrOutdatedUpdatesGiveWayToTheShippedContent) {
    // Each of these happens to a complete update: a file missing, the manifest missing, unreadable
    // or at odds with a file, and shipped content that is no longer what the update was laid over.
    const std::function<void()> mishaps[] = {
        [&] { fs::remove_all(store / "src"); },
        [&] { fs::remove(store / "files.data"); },
        [&] { engine::writeFileAtomically(store / "files.data", "{"); },
        [&] { engine::writeFileAtomically(store / "res/a", "a9"); },  // as long as the right one
        [&] {
            publish(shipped, 1, {{"res/same", "same"}, {"res/a", "a1"}, {"src/data/b.json", "b1"}, {"res/c", ""}});
        },
    };
    // A file in the same store that no manifest lists. Dropping an update must leave it alone, so
    // the store cannot simply be emptied.
    engine::writeFileAtomically(store / "chat/log", "not the updater's");
    for (const auto& mishap : mishaps) {
        // The store was dropped in the round before, so the update runs in full again.
        updateFully();
        mishap();
        restart();
        EXPECT_EQ(seen(), "1 a1 b1");
    }
    EXPECT_TRUE(fs::exists(store / "chat/log"));
}

TEST_F(Updating, ContentFromAnotherPackageAddressIsDroppedBeforeTheUpdate) {
    const std::string hostile = "https://Other:443/content/";
    const support::TempDir other;
    // A version far above the real one. If it stayed, version 2 would look old and the real
    // content would not be fetched.
    publish(other, 9'999'999'999, {{"res/a", "a9"}, {"src/data/b.json", "b9"}, {"res/late/map", "map9"}});
    http.route(hostile, [&](const engine::HttpRequest& request) { return serve(other, hostile, request); });
    restart(hostile);
    updateFully();
    bridge->getSilentlyDownloader().update();
    settle();
    ASSERT_EQ(files.read("res/late/map"), "map9");

    restart("https://other/elsewhere/");  // the same origin
    EXPECT_EQ(seen(), "9999999999 a9 b9");

    // Back at the usual address, which is another origin: the main files and the silently fetched
    // one both have to go.
    restart();
    EXPECT_EQ(seen(), "1 a1 b1");
    EXPECT_FALSE(files.exists("res/late/map"));
    updateFully();
    restart();
    EXPECT_THAT(run(&AssetsManager::update), ElementsAre(ALREADY_UP_TO_DATE));
    EXPECT_EQ(seen(), "2 a2 b2");

    // Updates kept before their origin was, or only the package's, which may have come from anywhere.
    for (const auto& earlier : std::initializer_list<std::function<void()>>{
             [&] { fs::remove(store / "origin"); },
             [&] { engine::writeFileAtomically(store / "origin", engine::webOrigin(kHost)); }}) {
        earlier();
        restart();
        // A record that is missing or names just one of the two origins counts as foreign, so the
        // content goes although it came from the right place.
        EXPECT_EQ(seen(), "1 a1 b1");
        updateFully();
        restart();
    }
}

// A root can name a package address on another root's host, whose pages may hold what anyone put there.
TEST_F(Updating, ContentFromARootOfAnotherOriginIsDroppedThoughThePackageAddressIsTheSame) {
    updateFully();
    // Port 80 is the default of http, and the query is no part of an origin.
    restart(kHost, "http://root:80/?app=2");  // the same origin
    EXPECT_EQ(seen(), "2 a2 b2");

    // The scheme belongs to the origin, so the same host under https is another root.
    restart(kHost, "https://root/?app=1");
    EXPECT_EQ(seen(), "1 a1 b1");
    updateFully();
    // The path and the query changed, the origin did not.
    restart(kHost, "https://root/");
    EXPECT_EQ(seen(), "2 a2 b2");
}

TEST_F(Updating, AnUnsafeOrMalformedManifestIsRefused) {
    // Lists one valid file and one that varies, so a refusal comes from the second or from the two
    // together.
    const auto listing = [](std::string_view path, std::string_view size = "1") {
        return fmt::format(R"({{"version": 2, "files": {{"res/a/b": {{"size": 1, "sha256": ""}},
                               "{}": {{"size": {}, "sha256": ""}}}}}})",
                           path, size);
    };
    // Shows that the listing itself is accepted; what is refused below is due to the path or size
    // put in.
    ASSERT_TRUE(Manifest::parse(listing("res/c")).isLoaded());
    // "res/a" is refused because "res/a/b" needs it as a folder, and "files.data" because it is
    // the name of a manifest. The last two are JSON that is no object and text that is no JSON.
    for (const std::string& manifest :
         {listing("/etc/passwd"), listing("res/../../x"), listing("files.data"), listing("src/data/x.so"),
          listing("res//c"), listing("res/a"), listing("res/c", "-1"), std::string("[]"), std::string("<html>")}) {
        http.reply("files.data", manifest);
        EXPECT_THAT(run(&AssetsManager::update),
                    ElementsAre(NEW_VERSION_FOUND, ERROR_PARSE_MANIFEST, ERROR_DOWNLOAD_MANIFEST))
            << manifest;
    }
}

TEST_F(Updating, AbsurdVersionsAndOversizedManifestsAreRefused) {
    // The highest version accepted is 9999999999, as the reply after this loop shows; one more is
    // refused.
    for (const char* version : {"9223372036854775807", "10000000000", "-1"}) {
        http.reply("version.data", fmt::format(R"({{"version": {}}})", version));
        EXPECT_THAT(run(&AssetsManager::update), ElementsAre(ERROR_PARSE_VERSION)) << version;
    }
    http.reply("version.data", R"({"version": 9999999999})");
    EXPECT_THAT(run(&AssetsManager::update), Contains(UPDATE_SIZE_TIP));

    const auto listing = [](int64_t version, size_t files, size_t size) {
        Manifest manifest{version};
        for (size_t i = 0; i < files; ++i) manifest.files.emplace(fmt::format("res/{}", i), Asset{size, ""});
        return manifest.dump();
    };
    // The limits themselves pass: the full number of files, and 8 files of the greatest size. One
    // file more on either count is refused below, the ninth for the sum of the sizes.
    ASSERT_TRUE(Manifest::parse(listing(3, Manifest::kMaxFiles, 1)).isLoaded());
    ASSERT_TRUE(Manifest::parse(listing(3, 8, Manifest::kMaxAssetBytes)).isLoaded());
    for (const std::string& manifest :
         {listing(3, Manifest::kMaxFiles + 1, 1), listing(3, 9, Manifest::kMaxAssetBytes), listing(INT64_MAX, 1, 1)}) {
        restart();
        // The version file is in order, so the refusal is due to the manifest.
        http.reply("version.data", R"({"version": 3})");
        http.reply("files.data", manifest);
        EXPECT_THAT(run(&AssetsManager::update),
                    ElementsAre(NEW_VERSION_FOUND, ERROR_PARSE_MANIFEST, ERROR_DOWNLOAD_MANIFEST));
    }
}

TEST_F(Updating, TheSilentPackageCannotOverwriteTheMainPackagesFiles) {
    updateFully();
    // A silent package that also lists one of the main package's files, with other contents.
    Manifest silent{2};
    // The same path as in the main package, and contents of the same length as "a2".
    silent.files.emplace("res/a", Asset::of("s2"));
    http.reply("versionJM.data", silent.dumpVersionFile());
    http.reply("filesJM.data", silent.dump());
    http.reply("res/a", "s2");
    bridge->getSilentlyDownloader().update();
    settle();
    // One request from each package: the silent one did fetch its copy, so the check below is not
    // met by mere inaction.
    ASSERT_THAT(http.requests("res/a"), SizeIs(2));
    EXPECT_EQ(seen(), "2 a2 b2");

    restart();
    EXPECT_EQ(seen(), "2 a2 b2");
    // Its files are kept in a folder of their own, which leaves the main package's copy in front.
    EXPECT_EQ(engine::readFile(store / "silent/res/a"), "s2");
}

TEST_F(Updating, EachWayOfNotLearningTheVersionHasItsEvent) {
    http.refuse("version.data");
    EXPECT_THAT(run(&AssetsManager::update), ElementsAre(ERROR_DOWNLOAD_VERSION));
    http.reply("version.data", R"({"version": "new"})");
    EXPECT_THAT(run(&AssetsManager::update), ElementsAre(ERROR_PARSE_VERSION));
    // Names the version file alone, with a scheme that is not http, so no request is made and the
    // address itself is reported.
    bridge->setAllUrl({.version = "file:///version.data"});
    EXPECT_THAT(run(&AssetsManager::update), ElementsAre(ERROR_VERSION_URL_SIZE));
    fs::remove_all(shipped.path() / kManifestFolder);
    // A new bridge, so that the shipped manifest is looked for again after its folder was removed.
    restart();
    EXPECT_THAT(run(&AssetsManager::update), ElementsAre(ERROR_NO_LOCAL_MANIFEST));
}

TEST_F(Updating, TheSilentDownloaderNeedsNoAnswersAndGivesUpInTheEnd) {
    publish(remote, 2, {{"res/a", "a2"}, {"res/late/map", "map"}});
    updateFully();
    http.refuse("res/late/map");
    bridge->getSilentlyDownloader().update();
    settle();
    // The main update left this file out. The silent downloader asks six times by itself, with no
    // step from the test in between, and then stops.
    EXPECT_THAT(http.requests("res/late/map"), SizeIs(6));

    http.reply("res/late/map", "map");
    // Giving up holds for the run: a new bridge tries again and gets the file.
    restart();
    bridge->getSilentlyDownloader().update();
    settle();
    EXPECT_EQ(files.read("res/late/map"), "map");
    EXPECT_EQ(seen(), "2 a2 b1");
}

}  // namespace
}  // namespace native
