/*
 * Drives the start-up updater against a fake site, HTTP layer and device, from the root request
 * through the version and file manifests and the downloads to the start of the game. A test
 * prepares its settings and the site's replies, launches, moves time on by frames, and then reads
 * what shows on the screen, which requests were made and which hooks have run. Replies can be
 * held, refused or replaced, which stops the updater at a chosen stage. Because the updater
 * reports its outcome through tips and buttons, many tests go on by tapping OK.
 */
#include <algorithm>

#include "data/cfg/Lang.h"
#include "engine/app/Scheduler.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "hotupdate/ChannelBackground.h"
#include "hotupdate/HotUpdater.h"
#include "hotupdate/Look.h"
#include "hotupdate/UpdaterScreen.h"
#include "native/Bridge.h"
#include "support/EngineTest.h"
#include "support/FakeDevice.h"
#include "support/Finger.h"
#include "support/Sheets.h"
#include "support/UpdateSite.h"
#include "sys/Globals.h"

namespace hotupdate {
namespace {

using config::lang;
using game::globals;
using support::UpdateSite;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using testing::Values;
using testing::WithParamInterface;

constexpr int kSettle = 30;  // enough frames for any exchange below, and too few for the game to start
// Counted in units of 2^20 bytes, the same unit as the progress text, which shows 4.00/5.00M for
// files of four and one of these.
constexpr size_t kMegabyte = 1 << 20;

// Searches depth first and gives the first match. A hidden node ends its branch, so a child that
// is visible in itself but lies under a hidden parent is not found.
engine::Node* findShown(engine::Node& node, std::string_view name) {
    if (!node.isVisible()) return nullptr;
    if (node.getName() == name) return &node;
    for (const auto& child : node.getChildren()) {
        if (engine::Node* found = findShown(*child, name)) return found;
    }
    return nullptr;
}

// The hooks given to the updater write their names into `steps`, which therefore shows both which
// ran and in what order. The globals are reset before and after each test, as they outlive it.
struct Updater : support::EngineTest {
    Updater() {
        globals = {};
        settings.set("RootURL", UpdateSite::kRootUrl);
        // The fake root is not on loopback, so the keys are set as a release sets its own.
        settings.set("WebKey", "web key");
        settings.set("LoginKey", "login key");
        // The tests compare tips with these same texts, so they must be loaded before the first
        // expectation.
        lang.loadStartUp(*engine::Files::instance);
    }
    ~Updater() override { globals = {}; }

    // The bridge is built here from the settings, so a test makes its settings before this call.
    // With 0 frames nothing is ticked, and the test can watch from the very first frame.
    void launch(int frames = kSettle) {
        bridge.emplace(settings);
        HotUpdater::start({.preload = [this] { steps.emplace_back("preload"); },
                           .start = [this] { steps.emplace_back("start"); },
                           .readAhead = [this] { steps.emplace_back("readAhead"); }});
        tick(frames);
    }
    // Sixty frames are more than the forty-one that entering takes, so false means that something
    // holds the start back. Asking for exactly one also fails if the game were started twice.
    bool gameStarts() {
        tick(60);
        return std::ranges::count(steps, "start") == 1;
    }

    bool shows(std::string_view name) { return findShown(scene(), name) != nullptr; }
    template <class T>
    T& shown(std::string_view name) {
        // Fails with the name of the missing node, before its null result could be dereferenced.
        if (!shows(name)) engine::fail("{} does not show", name);
        return engine::checkedCast<T>(*findShown(scene(), name));
    }
    // Gives an empty text for a label that does not show, so tip() == "" also covers the case of
    // no prompt at all.
    std::string text(std::string_view name) { return shows(name) ? shown<engine::Label>(name).getString() : ""; }
    std::string tip() { return text("tipText"); }
    void tap(std::string_view name) {
        support::tapOn(shown<engine::Button>(name));
        tick(kSettle);
    }
    // Checks the quit request on both sides of the tap, to show that OK closes the application and
    // not the failure itself.
    void expectFatalTip(const std::string& expected) {
        EXPECT_EQ(tip(), expected);
        EXPECT_FALSE(device().isQuitRequested());
        tap("okButton");
        EXPECT_TRUE(device().isQuitRequested());
    }

    /// The names of the reports sent so far.
    static std::vector<std::string> reports() {
        std::vector<std::string> names;
        // The report's name is what follows the first '=' of the address, so "...act_mod=app_open"
        // gives "app_open". This relies on act_mod being the first parameter and the last.
        for (const auto& request : http().requests("act_mod="))
            names.push_back(request.url.substr(request.url.find('=') + 1));
        return names;
    }

    UpdateSite site{http()};
    native::Settings settings;
    // Left empty until launch. It is destroyed before the settings it was made from, because it is
    // declared after them.
    std::optional<native::Bridge> bridge;
    std::vector<std::string> steps;
};

TEST_F(Updater, StartsTheGameOnTheFortyFirstFrameOfEnteringAndLeavesTheScene) {
    launch(0);
    // Ticks one frame at a time until the entering text shows, and that frame is the first of the
    // count. Then 1 + 22 + 17 makes frame 40, with only readAhead done, and one more tick is frame
    // 41.
    for (int frame = 0; frame < kSettle && text("progressText") != lang[9226]; ++frame) tick();
    EXPECT_EQ(text("resVersion"), "res:1");
    tick(22);
    EXPECT_EQ(shown<engine::LoadingBar>("bar").getPercent(), 57);
    tick(17);
    EXPECT_THAT(steps, ElementsAre("readAhead"));
    tick();
    EXPECT_THAT(steps, ElementsAre("readAhead", "preload", "start"));

    tick(5);
    // Five frames later the steps are still three, so no hook has run again.
    EXPECT_THAT(steps, SizeIs(3));
    EXPECT_FALSE(shows("hotupdate"));
    // The scene is gone, but the sheet it shares with the game must stay loaded.
    EXPECT_TRUE(engine::SheetLoader::instance->getCsprite(kCommonSheet));
    EXPECT_THAT(reports(), ElementsAre("app_open"));
    EXPECT_THAT(http().requests("versionJM.data"), SizeIs(1));
}

TEST_F(Updater, TriesTheRootAndItsBackupOncePerRetry) {
    for (const char* setting : {"BKRootURL=https://backup.test/", "RootIp=root", "BKRootIp=backup"})
        settings.assign(setting);
    // Both addresses end in .test, so both are refused.
    http().refuse(".test");
    launch();
    // The root address already has a query, so its parameters are added with '&', while the backup
    // gets a '?' of its own.
    EXPECT_THAT(http().requests(),
                ElementsAre(Field(&engine::HttpRequest::url, "https://root.test/?app=quillet&cid=0&ostype=0&version=1"),
                            Field(&engine::HttpRequest::url, "https://backup.test/?cid=0&ostype=0&version=1")));
    EXPECT_EQ(tip(), lang[9211]);
    EXPECT_EQ(shown<engine::Button>("okButton").getTitleText(), "重试");

    tap("okButton");
    // Two requests at the launch and two for the retry.
    EXPECT_THAT(http().requests(), SizeIs(4));

    http().reply("backup.test", site.rootReply());
    // Held so that the updater rests right after the root reply, when the prompt is gone and the
    // globals are set.
    http().hold("version.data");
    tap("okButton");
    EXPECT_EQ(tip(), "");
    // The IP goes with the address that answered, here the backup's.
    EXPECT_EQ(globals.IP, "backup");
}

TEST_F(Updater, AMalformedRootReplyGetsTheRetryPrompt) {
    // Brings up the first retry prompt. Each reply below is then fetched by tapping its OK button.
    http().refuse("root.test");
    launch();
    for (const char* reply : {"", "<html>", "[]", R"({"time": 1})", R"({"packageUrl": "http://p/"})",
                              R"({"packageUrl": "http://p/", "time": -9e18, "cid": 9})",
                              // Every manifest would be the same page.
                              R"({"packageUrl": "https://root.test/voice/down/pin?", "time": 1, "cid": 9})",
                              R"({"packageUrl": "https://root.test/voice/down/pin#", "time": 1, "cid": 9})"}) {
        http().reply("root.test", reply);
        tap("okButton");
        EXPECT_EQ(tip(), lang[9211]) << reply;
    }
    // Three of the replies carry cid 9, and nothing of a rejected reply may be kept.
    EXPECT_EQ(globals.CID, 0);
}

// One case of plain HTTP: the root address, optionally one replaced member of its reply, and what
// should come of it. The defaults describe the refused case, so a case names just what differs.
struct PlainHttp {
    std::string root;
    std::string field;  ///< A member of the root reply, and its value.
    std::string value;
    bool isAllowed = false;
    // False where the root address itself is refused, which must happen before any request is
    // made.
    bool isRootAsked = true;
    bool starts = false;
};

struct PlainHttpAddresses : Updater, WithParamInterface<PlainHttp> {};

TEST_P(PlainHttpAddresses, AreUsedOnlyOnThisMachineUnlessTheSettingAllowsThem) {
    const PlainHttp& test = GetParam();
    settings.set("RootURL", test.root);
    if (test.isAllowed) settings.set("AllowPlainHttp", "true");
    if (!test.field.empty()) site.setRootField(test.field, test.value);
    // Registered even for a root that must not be asked, so a request would be answered and could
    // not pass unnoticed as a network failure.
    http().reply(test.root, site.rootReply());
    // Gives version 1, the one already installed, so there is nothing to download and a permitted
    // address leads straight to the start.
    if (test.field == "packageUrl") http().reply(test.value, R"({"version": 1})");
    launch();
    EXPECT_THAT(http().requests(test.root), SizeIs(test.isRootAsked ? 1 : 0));
    EXPECT_EQ(gameStarts(), test.starts);
    if (!test.starts) {
        EXPECT_EQ(tip(), lang[9211]);
    }
    EXPECT_THAT(http().requests("http://elsewhere.test"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Updater, PlainHttpAddresses,
    Values(PlainHttp{.root = "http://root.test/?app=quillet", .isRootAsked = false},
           PlainHttp{.root = UpdateSite::kRootUrl, .field = "packageUrl", .value = "http://elsewhere.test/"},
           PlainHttp{.root = UpdateSite::kRootUrl, .field = "adminUrl", .value = "http://elsewhere.test/"},
           PlainHttp{.root = "http://127.0.0.1:9/?app=quillet",
                     .field = "packageUrl",
                     .value = "http://[::1]:9/",
                     .starts = true},
           PlainHttp{.root = "http://root.test/?app=quillet",
                     .field = "adminUrl",
                     .value = "http://a.test/",
                     .isAllowed = true,
                     .starts = true}));

TEST_F(Updater, ReportsAreSignedOnTheServersClockAndLeaveOneAfterTheOther) {
    device().platform = engine::Platform::Ios;
    device().nativeResults = {
        {"getDeviceName", "a&b"}, {"getUUID", "1"}, {"getSystemVersion", "9"}, {"getMacAddress", "m"}};
    settings.set("WebKey", "K");
    site.setRootField("time", "5000");
    site.setRootField("cid", "17");
    site.publish(4, {{"res/new", "new"}});
    // The first report stays unanswered, so the two that follow must wait behind it while the
    // update and the start go on.
    http().hold("app_open");
    launch();
    ASSERT_TRUE(gameStarts());
    EXPECT_THAT(reports(), ElementsAre("app_open"));

    // Refusing the held report lets the next ones leave one by one, which shows that a failed
    // report does not block the queue.
    http().refuse("act_mod");
    tick(3);
    ASSERT_THAT(reports(), ElementsAre("app_open", "update_begin", "update_success"));
    // The signature covers the plain values with the key added at the end, whereas the body that
    // is sent has them escaped: a&b is signed as it stands and sent as a%26b.
    EXPECT_EQ(http().requests("update_success")[0].body,
              "cid=17&device=a%26b_1&os=9&mac=m&old_ver=1&new_ver=4&time=5000&sign=" +
                  engine::md5("cid=17&device=a&b_1&os=9&mac=m&old_ver=1&new_ver=4&time=5000&key=K"));
    EXPECT_EQ(globals.localResVersion, 4);
}

TEST_F(Updater, FiveMegabytesComeUnaskedOnMobileData) {
    site.publish(2, {{"res/a", std::string(4 * kMegabyte, 'a')}, {"res/b", std::string(kMegabyte, 'b')}});
    // With the second file held, 4 of 5 megabytes are done, which is the 80 percent expected
    // below.
    http().hold("res/b");
    launch();
    EXPECT_EQ(tip(), "");
    EXPECT_EQ(text("progressText"), "正在下载资源4.00/5.00M");
    EXPECT_EQ(shown<engine::LoadingBar>("bar").getPercent(), 80);
    EXPECT_THAT(steps, IsEmpty());  // nothing is read ahead while the content may still change
}

struct LargeUpdate : Updater {
    // 1048576 * 501 / 100 is 5253365 bytes, which shows as 5.01M and is just past the five
    // megabytes that come unasked.
    LargeUpdate() { site.publish(2, {{"res/a", std::string(kMegabyte * 501 / 100, 'a')}}); }
};

TEST_F(LargeUpdate, WaitsForConsentOnMobileData) {
    launch();
    EXPECT_THAT(tip(), StartsWith("有5.01M"));
    tap("cancelButton");
    // The fake device only notes the request and the test runs on, so the other button can be
    // tapped as well.
    EXPECT_TRUE(device().isQuitRequested());
    // No update_begin yet: that report waits for the consent.
    EXPECT_THAT(reports(), ElementsAre("app_open"));

    // Makes the download fail at once, so the next prompt can be compared with the one for
    // consent, which had a cancel button.
    http().refuse("res/a");
    tap("okButton");
    EXPECT_THAT(reports(), ElementsAre("app_open", "update_begin"));
    EXPECT_EQ(tip(), "res/a下载失败,尝试下载!");
    EXPECT_FALSE(shows("cancelButton"));
}

TEST_F(LargeUpdate, ComesUnaskedOnWifi) {
    device().platform = engine::Platform::Android;
    device().nativeResults["getNetWorkStatus"] = "1";
    launch();
    EXPECT_TRUE(gameStarts());
}

TEST_F(Updater, AnUpdatedCommonSheetIsTheOneThatStaysLoaded) {
    site.publish(2, {{std::string(kCommonSheet), support::plainSheet({{"new.png", {4, 4}}})}});
    launch();
    // This frame exists only in the updated sheet, so an old copy kept in memory would fail here.
    EXPECT_TRUE(engine::SheetLoader::instance->requireFrame(kCommonSheet, "new.png"));
}

TEST_F(Updater, TheFirstScreensSheetsDecodeBeforeTheStartAndStayOnlyIfTheGameAsksForThem) {
    constexpr std::string_view kKept = "res/test/kept.csprite";
    constexpr std::string_view kDropped = "res/test/dropped.csprite";
    addContent(kKept, support::plainSheet({{"old.png", {4, 4}}}));
    // Asked for after the update, so that it is the updated one that decodes.
    site.publish(2, {{std::string(kKept), support::plainSheet({{"new.png", {4, 4}}})}});
    addContent(kDropped, support::plainSheet({{"a.png", {4, 4}}}));
    // Started by hand and not through launch, because this test passes the list of sheets as a
    // fourth member next to its own hooks.
    bridge.emplace(settings);

    auto& loader = *engine::SheetLoader::instance;
    std::vector<bool> decodedBeforeThePreload;
    const auto preload = [&] {
        for (const auto path : {kKept, kDropped}) {
            // A sheet may not be there at all, which counts as not decoded.
            const engine::Sheet* sheet = loader.getCsprite(path);
            decodedBeforeThePreload.push_back(sheet && sheet->isDone());
        }
    };
    // Asks for one sheet of the two. That request is what keeps it loaded once the updater has let
    // go.
    const auto start = [&] { loader.asyncLoad(kKept, {}); };
    HotUpdater::start({preload, start, {std::string(kKept), std::string(kDropped)}});
    tick(kSettle);
    // The update has had its 30 frames and the preload has not run, so the sheets are still to be
    // judged.
    ASSERT_THAT(decodedBeforeThePreload, IsEmpty());
    tick(60);

    EXPECT_THAT(decodedBeforeThePreload, ElementsAre(true, true));
    EXPECT_TRUE(loader.requireFrame(kKept, "new.png"));
    EXPECT_FALSE(loader.getCsprite(kDropped));
}

// What the site answers for one manifest, how many times that manifest is asked for in all, and
// the text number of the tip that ends it.
struct Failure {
    std::string file;
    int status;
    size_t requests;
    int tip;
};

struct FailingUpdate : Updater, WithParamInterface<Failure> {};

TEST_P(FailingUpdate, EndsWithATipThatClosesTheApplication) {
    // Version 2 without files: enough for the updater to want an update and so to fetch both
    // manifests.
    site.publish(2, {});
    http().reply(GetParam().file, "<html>", GetParam().status);
    launch();
    EXPECT_THAT(http().requests(GetParam().file), SizeIs(GetParam().requests));
    expectFatalTip(lang[GetParam().tip]);
    EXPECT_FALSE(gameStarts());
}

// A version manifest that fails with 500 is asked for six times, but one that arrives unreadable
// only once. The file manifest gets six requests in both cases.
INSTANTIATE_TEST_SUITE_P(Updater, FailingUpdate,
                         Values(Failure{"version.data", 500, 6, 9202}, Failure{"version.data", 200, 1, 9204},
                                Failure{"files.data", 404, 6, 9215}, Failure{"files.data", 200, 6, 9215}),
                         [](const auto& test) {
                             // The status is part of the name because two cases share tip 9215,
                             // and test names must differ: Tip9215After404 and Tip9215After200.
                             return fmt::format("Tip{}After{}", test.param.tip, test.param.status);
                         });

// A server whose web threads all carry transfers answers 503; asked again at once, it ended the application in a
// moment with a tip that blamed the network.
TEST_F(Updater, ABusyServerIsAskedForTheManifestAgainAfterAPause) {
    // Turns seconds into a number of frames, as tick counts frames.
    const auto seconds = [](double count) { return static_cast<int>(count / engine::kFrameSeconds); };
    site.publish(2, {{"res/a", "new"}});
    http().reply("files.data", "busy", 503);
    launch();
    // One request in the first 30 frames, where a 404 for the same manifest uses up its six at
    // once.
    EXPECT_THAT(http().requests("files.data"), SizeIs(1));
    EXPECT_EQ(tip(), "");
    tick(seconds(8));
    EXPECT_THAT(http().requests("files.data"), SizeIs(1)) << "still waiting";

    site.publish(2, {{"res/a", "new"}});  // with room again
    // The pause outlasts the 8 seconds above and ends within these 3, so the second request falls
    // in this stretch.
    tick(seconds(3));
    EXPECT_THAT(http().requests("files.data"), SizeIs(2));
    EXPECT_TRUE(gameStarts());
    EXPECT_EQ(engine::Files::instance->read("res/a"), "new");
}

TEST_F(Updater, AFileThatKeepsFailingWaitsForOkInEachOfSixPasses) {
    site.publish(2, {{"res/a", "good"}});
    // As long as the right content, so the size alone cannot give it away.
    http().reply("res/a", "evil");
    launch();
    // The launch makes the first pass, and each tap on OK starts another. The tap after the sixth
    // pass brings the final tip instead of a seventh request.
    for (size_t pass = 1; pass <= 6; ++pass) {
        EXPECT_THAT(http().requests("res/a"), SizeIs(pass));
        tap("okButton");
    }
    expectFatalTip(lang[9222] + "res/a");
    // Content that failed its check must not be left under the file's name, where the game would
    // read it.
    EXPECT_FALSE(engine::Files::instance->exists("res/a"));
}

TEST_F(Updater, ANewApplicationHoldsTheUpdateBackAlsoAfterTheLogo) {
    settings.set("ShowSdkLogo", "true");
    site.setRootField("appVer", "1.1");
    site.setRootField("appDown", "https://store.test/app");
    launch();
    EXPECT_FALSE(shows("contentPanel"));
    // Longer than the two seconds of the logo, so the panel has had time to follow it.
    advance(3);
    EXPECT_TRUE(shows("contentPanel"));
    EXPECT_THAT(http().requests("version.data"), IsEmpty());
    expectFatalTip(lang[9209]);
    // The same OK that closes the application opens the download address first or along with it.
    EXPECT_THAT(device().openedUrls, ElementsAre("https://store.test/app"));
}

TEST_F(Updater, AnApplicationLinkThatIsNoWebAddressCountsAsNone) {
    site.setRootField("appVer", 2);
    site.setRootField("appDown", "file:///bin/sh");
    launch();
    EXPECT_EQ(tip(), lang[9210]);
    // This moves 60 frames on, so it shows that the prompt holds the start until OK is tapped.
    EXPECT_FALSE(gameStarts());
    tap("okButton");
    EXPECT_TRUE(gameStarts());
    EXPECT_THAT(device().openedUrls, IsEmpty());
}

TEST_F(Updater, TheLogoHoldsTheUpdateForTwoSeconds) {
    settings.set("ShowSdkLogo", "true");
    launch(0);
    // 1.9 seconds are just short of the logo's two, and 0.3 more go past them.
    advance(1.9);
    EXPECT_THAT(http().requests("version.data"), IsEmpty());
    advance(0.3);
    EXPECT_FALSE(shows("sdkLogoImg"));
    EXPECT_TRUE(gameStarts());
}

TEST_F(Updater, ReviewModeTellsItsStoryAndReportsAnUpdateThatItDoesNotMake) {
    settings.set("ReleasePlatformID", "32");
    site.setRootField("is_test", 1);
    site.publish(2, {{"res/a", "a"}});
    launch(0);
    // By now the story shows, and the update has not yet been reported as begun.
    advance(4.5);
    EXPECT_TRUE(shows("exBg"));
    EXPECT_THAT(reports(), ElementsAre("app_open"));

    advance(3);
    EXPECT_THAT(steps, SizeIs(3));
    ASSERT_THAT(reports(), ElementsAre("app_open", "update_begin", "update_success"));
    // Old and new version are both 1 although the site offers 2, so the report describes an update
    // that changed nothing.
    EXPECT_THAT(http().requests("update_success")[0].body, Optional(HasSubstr("old_ver=1&new_ver=1")));
    EXPECT_THAT(http().requests(UpdateSite::kPackageUrl),
                ElementsAre(Field(&engine::HttpRequest::url, EndsWith("versionJM.data"))));
}

TEST_F(Updater, SwitchedOffItFetchesNothing) {
    settings.set("OpenHotUpdate", "false");
    launch();
    EXPECT_TRUE(gameStarts());
    EXPECT_THAT(http().requests(UpdateSite::kPackageUrl), IsEmpty());
    EXPECT_THAT(reports(), ElementsAre("app_open"));
}

TEST_F(Updater, SheetsThatFailToLoadDoNotHoldTheStart) {
    bridge.emplace(settings);
    // Replaces the common sheet with content that cannot be decoded, before the updater asks for
    // it.
    addContent(kCommonSheet, "corrupt");
    HotUpdater::start({[] {}, [this] { steps.emplace_back("start"); }});
    EXPECT_TRUE(gameStarts());
    // The failed sheet must still be reported as missing, even though the start went ahead.
    EXPECT_THAT(takeMissing(), Contains(HasSubstr(kCommonSheet)));
}

TEST_F(Updater, EveryChannelsBackgroundHasItsArtAndAnUnknownChannelGetsTheDefault) {
    settings.set("DiffLoadingBg", "true");
    bridge.emplace(settings);
    // The last one, 51, is still on the scene after the loop, and its account button is the one
    // tapped below.
    for (const int channel : {0, 10, 11, 17, 29, 34, 999, 51}) {
        // Removes the previous background, so a node of the same name from another channel cannot
        // be found in its place.
        scene().removeAllChildren();
        scene().addChild(makeChannelBackground(channel));
        tick();
    }
    tap("accountButton");
    EXPECT_THAT(device().nativeCalls, ElementsAre("MainActivity.sdkLogin"));
}

}  // namespace
}  // namespace hotupdate
