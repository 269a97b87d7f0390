// Publishing an update and receiving it, with the real tools and the real web client.
#include <thread>

#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "engine/app/Engine.h"
#include "engine/app/Scheduler.h"
#include "engine/io/CurlHttpClient.h"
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

    /// Runs a client until the game has started and the server holds `reportCount` reports. Gives text 9218 as the
    /// game reads it.
    std::string runClient(const std::string& rootUrl, size_t reportCount) {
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
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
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

    support::TempDir package, serverData, clientData;
};

TEST_F(ProcessUpdate, AnUpdatedTextShowsInTheSameRunAndIsNotFetchedAgain) {
    const std::string path = "src/data/cfg/LangHotData.json";
    const std::string shipped = engine::readFile(engine::findShippedRoot() / path).value();
    engine::writeFileAtomically(package.path() / path, engine::replaceAll(shipped, "已是最新资源.", "焕然一新"));
    ASSERT_EQ(support::ChildProcess("quillet-content", {"manifest", package.path(), "--version", "2"}).wait(), 0);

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

}  // namespace
