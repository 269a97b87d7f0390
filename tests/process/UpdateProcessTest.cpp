// Publishing an update and receiving it, with the real tools and the real web client.
#include <ctime>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "devserver/WebServer.h"
#include "engine/app/Engine.h"
#include "engine/app/Scheduler.h"
#include "engine/io/CurlHttpClient.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "hotupdate/HotUpdater.h"
#include "native/Bridge.h"
#include "support/ChildProcess.h"
#include "support/FakeAudio.h"
#include "support/FakeDevice.h"
#include "support/TempDir.h"
#include "sys/Globals.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;
using testing::Test;

struct ProcessUpdate : Test {
    ~ProcessUpdate() override { game::globals = {}; }

    /// Runs a client until the game has started and the server holds `reportCount` reports, or until `giveUpAfter`.
    /// Gives text 9218 as the game reads it, or nothing when the game did not start.
    std::string runClient(const std::string& rootUrl, size_t reportCount,
                          std::chrono::steady_clock::duration giveUpAfter = 30s) {
        engine::Engine engine({.shippedRoot = engine::findShippedRoot(),
                               .writablePath = clientData.path(),
                               .clock = std::make_unique<engine::SystemClock>(),
                               .device = std::make_unique<support::FakeDevice>(),
                               .http = std::make_unique<engine::CurlHttpClient>(),
                               .audio = std::make_unique<support::FakeAudio>()});
        native::Settings settings;
        settings.set("RootURL", rootUrl);
        const native::Bridge bridge(settings);
        config::lang.loadStartUp(*engine::Files::instance);

        std::string text;
        hotupdate::HotUpdater::start(
            {[] { config::lang.loadAll(*engine::Files::instance); }, [&] { text = config::lang[9218]; }});
        const auto giveUp = std::chrono::steady_clock::now() + giveUpAfter;
        while ((text.empty() || reports().size() < reportCount) && std::chrono::steady_clock::now() < giveUp) {
            engine.update(engine::kFrameSeconds);
            std::this_thread::yield();
        }
        return text;
    }

    std::vector<std::string> reports() const {
        const std::string log = engine::readFile(serverData.path() / "reports.log").value_or("");
        const auto lines = engine::split(log, "\n");
        return {lines.begin(), lines.end() - 1};
    }

    /// Publishes version 2, whose text 9218 reads "焕然一新", in `package`.
    void publishNewText() {
        const std::string path = "src/data/cfg/LangHotData.json";
        const std::string shipped = engine::readFile(engine::findShippedRoot() / path).value();
        engine::writeFileAtomically(package.path() / path, engine::replaceAll(shipped, "已是最新资源.", "焕然一新"));
        ASSERT_EQ(support::ChildProcess("quillet-content", {"manifest", package.path(), "--version", "2"}).wait(), 0);
    }

    support::TempDir package, serverData, clientData;
};

TEST_F(ProcessUpdate, AnUpdatedTextShowsInTheSameRunAndIsNotFetchedAgain) {
    publishNewText();

    support::ChildProcess server("quillet-devserver",
                                 {"--data-dir", serverData.path(), "--package-dir", package.path()});
    const std::string rootUrl = server.readLine().value();

    EXPECT_EQ(runClient(rootUrl, 3), "焕然一新");
    EXPECT_EQ(runClient(rootUrl, 4), "焕然一新");
    EXPECT_THAT(reports(), ElementsAre(StartsWith("app_open "), StartsWith("update_begin "),
                                       AllOf(StartsWith("update_success "), HasSubstr("old_ver=1&new_ver=2")),
                                       StartsWith("app_open ")));
    EXPECT_EQ(server.terminate(), 0);
}

// Another root sends the client to a page of the honest host that serves whatever anyone uploaded there, under every
// name: a voice clip posing as a version beyond any other would hold back the honest root's updates for good.
TEST_F(ProcessUpdate, AnotherRootCannotPinTheVersionWithAPageOfTheHonestHost) {
    publishNewText();
    support::ChildProcess server("quillet-devserver",
                                 {"--data-dir", serverData.path(), "--package-dir", package.path()});
    const std::string rootUrl = server.readLine().value();
    const std::string honest = rootUrl.substr(0, rootUrl.find("/root"));

    native::Settings keys;
    keys.settleKeys({rootUrl});
    native::Form clip{{"cid", "0"}, {"rid", "1"}, {"file_name", "pin"}, {"time", std::to_string(std::time(nullptr))}};
    clip.add("sign", clip.signature(keys.get("WebKey")))
        .add("data", engine::encodeBase64(R"({"version": 9999999999, "files": {}})"));
    std::optional<engine::HttpResponse> uploaded;
    {
        engine::CurlHttpClient web;
        web.send({honest + "/voice/up", clip.encode()}, [&](const engine::HttpResponse& reply) { uploaded = reply; });
        while (!uploaded) web.poll();
    }
    ASSERT_EQ(uploaded->body, R"({"ref":1})");

    std::mutex mutex;
    devserver::WebServer hostile(0, mutex);
    hostile.addPage("/", [&](const devserver::WebRequest&) {
        return devserver::WebReply{engine::Json(engine::Json::Members{{"adminUrl", honest + "/admin"},
                                                                      {"packageUrl", honest + "/voice/down/pin?"},
                                                                      {"time", std::time(nullptr)}})
                                       .dump()};
    });
    hostile.start();
    EXPECT_EQ(runClient(hostile.url("/"), 0, 5s), "");

    EXPECT_EQ(runClient(rootUrl, 3), "焕然一新");
    hostile.stop();
    EXPECT_EQ(server.terminate(), 0);
}

}  // namespace
