/*
 * Exercises four independent helpers: settings merged from a file and from assignments, a form
 * that is encoded and signed, a store of crash reports, and a log of bounded size. Tests that
 * touch the disk work in a temporary folder of their own and read the files back to judge the
 * result. A virtual clock puts time between the two runs of the crash reporter, so no test has to
 * wait.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "native/CrashReporter.h"
#include "native/DebugLog.h"
#include "native/Form.h"
#include "native/Settings.h"
#include "support/TempDir.h"

namespace native {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

TEST(Settings, LaterSourcesWinAndErrorsShowNoValue) {
    const support::TempDir dir;
    const auto file = dir.path() / "settings.json";
    Settings settings;
    // The file does not exist yet: loading a missing one must neither throw nor set anything.
    settings.loadFile(file);
    engine::writeFileAtomically(file, R"({"IsDebug": true, "AppVersion": 1.5, "RootURL": "a"})");
    settings.loadFile(file);
    // The value starts after the first equals sign, so the second one, in "?app=1", stays part of
    // it.
    settings.assign("RootURL=http://host/?app=1");

    EXPECT_EQ(settings.get("IsDebug"), "true");
    EXPECT_EQ(settings.get("AppVersion"), "1.5");
    EXPECT_EQ(settings.get("RootURL"), "http://host/?app=1");
    EXPECT_EQ(settings.get("Unknown"), "");

    const auto throwsWithoutSecret = ThrowsMessage<engine::Error>(Not(HasSubstr("secret")));
    EXPECT_THAT([&] { settings.assign("WebKey:secret"); }, throwsWithoutSecret);
    // A value of the wrong type, a text that breaks off and a document that is no object: the
    // message may describe each error but must not quote the contents.
    for (const char* contents : {R"({"WebKey": ["secret"]})", R"({"WebKey": "secret)", R"("secret")"}) {
        engine::writeFileAtomically(file, contents);
        EXPECT_THAT([&] { settings.loadFile(file); }, throwsWithoutSecret) << contents;
    }
}

TEST(Settings, TheDevelopmentKeysServeOnlyAddressesOnThisMachine) {
    const std::pair<const char*, bool> roots[] = {
        {"http://127.0.0.1:8000/?app=quillet", true},
        {"HTTPS://LOCALHOST/", true},
        {"http://127.255.0.9", true},
        {"http://[::1]:80/", true},
        {"", true},
        {"http://example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://127.0.0.1@example.com/", false},
        {"http://localhost.example.com/", false},
        {"http://127.0.0.256/", false},
        {"http://[::1].example.com/", false},
        {"file://127.0.0.1/", false},
    };
    for (const auto& [root, isOnThisMachine] : roots) {
        Settings settings;
        if (isOnThisMachine) {
            settings.settleKeys({root});
            EXPECT_EQ(settings.get("WebKey"), kDevelopmentWebKey) << root;
            EXPECT_EQ(settings.get("LoginKey"), kDevelopmentLoginKey) << root;
        } else {
            EXPECT_THAT(
                [&] {
                    // One address elsewhere is enough for a refusal, even after a local one.
                    settings.settleKeys({"http://127.0.0.1/", root});
                },
                ThrowsMessage<engine::Error>(HasSubstr("WebKey")))
                << root;
        }
    }

    Settings release;
    release.set("WebKey", "own web key");
    EXPECT_THAT([&] { release.settleKeys({"https://example.com/"}); },
                ThrowsMessage<engine::Error>(HasSubstr("LoginKey")));
    // With the first key set, the error named the second; both are needed before an address
    // elsewhere is accepted.
    release.set("LoginKey", "own login key");
    release.settleKeys({"https://example.com/"});
    // Settling for a local address fills in what is lacking and must not replace keys that were
    // set.
    release.settleKeys({"http://127.0.0.1/"});
    EXPECT_EQ(release.get("WebKey"), "own web key");
    EXPECT_EQ(release.get("LoginKey"), "own login key");
}

TEST(Form, SignsRawValuesAndEscapesThemOnTheWire) {
    Form form{{"password", "a&b=c+"}, {"account", ""}};
    // An empty value given outright stays in the form, as "account=" below; addUnlessEmpty()
    // leaves the member out altogether.
    form.addUnlessEmpty("session", "");
    EXPECT_EQ(form.encode(), "password=a%26b%3Dc%2B&account=");
    // The signature follows the order given to select(), not that of the form, and covers the
    // unescaped values, so a receiver has to decode before it compares.
    EXPECT_EQ(Form::decode(form.encode()).select({"account", "password"}).signature("K"),
              engine::md5("account=&password=a&b=c+&key=K"));
}

TEST(CrashReporter, WritesARepeatedErrorOnceAndKeepsABoundedSetOfFiles) {
    const support::TempDir dir;
    engine::VirtualClock clock;
    const auto reports = [&] {
        std::vector<std::string> texts;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            texts.push_back(engine::readFile(entry).value());
        }
        return texts;
    };

    CrashReporter firstRun(dir.path());
    firstRun.report({"old", "where"});
    firstRun.report({"old", "where"});
    EXPECT_THAT(reports(), ElementsAre("old\n\nwhere"));

    clock.advance(60);
    CrashReporter secondRun(dir.path());
    // More distinct errors than may be kept. The earlier run's report has to give way, while "new
    // 0" must stay: the limit may not cost a run its first error.
    for (int i = 0; i < 50; ++i) secondRun.report({"new " + std::to_string(i), ""});
    EXPECT_THAT(reports(), AllOf(SizeIs(CrashReporter::kMaxReports), Each(StartsWith("new")), Contains("new 0\n\n")));
}

TEST(DebugLog, SetsAFullFileAsideForTheNextAndCutsAnEntryToItsLimit) {
    const support::TempDir dir;
    const DebugLog log(dir.path() / "log.txt", 100);
    // An entry is 20 bytes: "entry 00 " is 9, the padding 10 and the line break 1. Five fill the
    // limit of 100 exactly, and the sixth starts a new file.
    const auto entry = [](int i) { return fmt::format("entry {:02} {:>10}\n", i, ""); };
    for (int i = 0; i < 6; ++i) log.append(entry(i));
    EXPECT_EQ(engine::readFile(dir.path() / "log.txt").value(), entry(5));
    EXPECT_EQ(engine::readFile(log.previousFile()).value(), entry(0) + entry(1) + entry(2) + entry(3) + entry(4));

    // The 20 bytes in the file leave no room for this entry, so they are set aside in place of the
    // five older ones, and the entry itself is cut from 300 bytes to 100.
    log.append(std::string(300, 'x'));
    EXPECT_EQ(engine::readFile(dir.path() / "log.txt").value(), std::string(100, 'x'));
    EXPECT_EQ(engine::readFile(log.previousFile()).value(), entry(5));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

}  // namespace
}  // namespace native
