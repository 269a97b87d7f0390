/*
 * Checks both directions between the game and the native side. Calls go out through the kit at
 * once, while answers come back as named callbacks that are queued by post() and run by deliver().
 * A Bridge reads the settings to choose the kit and the platform and installs them as shared
 * instances, which it takes back when it ends. The last test sees the same queue emptied by a
 * frame of the booted game.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "native/Bridge.h"
#include "native/kit/Callbacks.h"
#include "native/kit/DesktopKit.h"
#include "support/FakeDevice.h"
#include "support/Scenario.h"

namespace native {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::Test;

class KitCallbacks : public Test {
protected:
    // The handler lasts as long as the returned registration, so a test has to keep that in a
    // variable, even one that it does not read again.
    Callbacks::Registration record(std::string name) {
        return callbacks.add(name, [this, name](const std::string& payload) { heard.push_back(name + ":" + payload); });
    }

    Callbacks callbacks;
    std::vector<std::string> heard;
};

// The order of the posts counts, not that of the registrations: "second" was added last but is
// posted first.
TEST_F(KitCallbacks, RunInOrderOnlyWhenDeliveredAndThoseThatTheyPostWaitForTheNextTime) {
    const auto first = record("first");
    const auto second = callbacks.add("second", [this](const std::string& payload) {
        heard.push_back("second:" + payload);
        // Posted while a delivery is running. It has to wait for the next one, or a handler that
        // posts to itself would keep deliver() from ending.
        callbacks.post("first", "again");
    });
    callbacks.post("second", "a");
    callbacks.post("first", "b");
    EXPECT_THAT(heard, IsEmpty());

    callbacks.deliver();
    EXPECT_THAT(heard, ElementsAre("second:a", "first:b"));
    EXPECT_TRUE(callbacks.hasPending());

    callbacks.deliver();
    EXPECT_THAT(heard, ElementsAre("second:a", "first:b", "first:again"));
    EXPECT_FALSE(callbacks.hasPending());
}

TEST_F(KitCallbacks, OneThatThrowsLeavesTheOthersToRunAndAnUnknownNameIsDropped) {
    std::vector<std::string> errors;
    // The hook refers to the local list, so the earlier hook must be back in place before this
    // function returns.
    auto outer = engine::setErrorHook([&](const engine::ErrorReport& error) { errors.push_back(error.message); });
    const auto failing = callbacks.add("failing", [](const std::string&) { throw std::runtime_error("bad payload"); });
    const auto after = record("after");
    callbacks.post("failing");
    // A name without a handler is dropped quietly: the error list below holds nothing but the
    // exception.
    callbacks.post("nobody", "x");
    callbacks.post("after", "ran");
    callbacks.deliver();
    engine::setErrorHook(std::move(outer));

    EXPECT_THAT(errors, ElementsAre(HasSubstr("bad payload")));
    EXPECT_THAT(heard, ElementsAre("after:ran"));
}

// Two registrations for one name overlap here, and the older one ends first.
TEST_F(KitCallbacks, AHandlerLastsAsLongAsItsRegistrationAndAReplacedOneCannotRemoveItsSuccessor) {
    {
        auto old = record("name");
        EXPECT_TRUE(callbacks.has("name"));
        // The move hands over the duty to remove the handler, so the end of the emptied `old` has
        // no effect.
        auto moved = std::move(old);
        const auto successor = callbacks.add("name", [this](const std::string&) { heard.push_back("successor"); });
        // Ends the older registration while its name already belongs to the successor. Removal by
        // name alone would take the successor away, and the post below would reach nobody.
        moved = {};
        callbacks.post("name");
        callbacks.deliver();
        EXPECT_THAT(heard, ElementsAre("successor"));
    }
    // The successor's registration ended with the block and took the handler with it.
    EXPECT_FALSE(callbacks.has("name"));
}

TEST(DesktopKit, AnswersALogoutAFrameLaterAndKeepsEveryCall) {
    // The kit is given nothing but the settings, and still its answer arrives in this object,
    // which therefore has to exist when the kit is called.
    Callbacks callbacks;
    Settings settings;
    settings.set("KitAccount", "walker");
    DesktopKit kit(settings);
    std::vector<std::string> heard;
    const auto login = callbacks.add("SDKManagerLoginSuccess", [&](const std::string& p) { heard.push_back(p); });
    const auto logout = callbacks.add("SDKManagerLogout", [&](const std::string&) { heard.push_back("out"); });

    // The result of a call is what the kit can say at once. Whether a login succeeded would come
    // as a callback, and here none comes.
    EXPECT_EQ(kit.call("MainActivity", "sdkLogin", std::string("qq")), std::nullopt);
    kit.call("SDKManager", "sdkLogout");
    EXPECT_EQ(kit.call("SDKManager", "unknownMethod", KitDict{{"k", "v"}}), std::nullopt);
    // The logout is already answered, but the answer waits in the queue, so the caller is not
    // called back from within its own call.
    EXPECT_THAT(heard, IsEmpty());
    callbacks.deliver();
    EXPECT_THAT(heard, ElementsAre("out")) << "without a root address there is no service to sign the account in";

    // The unknown method is recorded like the others, with its argument, so a test can check calls
    // that the kit does not act on.
    ASSERT_THAT(kit.calls(), SizeIs(3));
    EXPECT_EQ(kit.callsOf("sdkLogin").at(0).text(), "qq");
    EXPECT_EQ(kit.callsOf("sdkLogin").at(0).className, "MainActivity");
    EXPECT_EQ(findInDict(kit.callsOf("unknownMethod").at(0).arg, "k"), "v");
    EXPECT_EQ(findInDict(kit.callsOf("unknownMethod").at(0).arg, "missing"), std::nullopt);

    // A prepared answer is returned from call() itself and does not pass through the callbacks.
    kit.answer("getDeviceToken", [](const KitArg&) { return std::optional<std::string>("token"); });
    EXPECT_EQ(kit.call("SDKManager", "getDeviceToken"), "token");
}

class KitBridge : public Test, public support::TestEngine {};

TEST_F(KitBridge, TheSettingsChooseTheKitAndThePlatformUntilTheBridgeEnds) {
    Settings settings;
    {
        // Empty settings choose the kit that passes calls on to the engine's device, and leave the
        // device's own platform in force.
        const Bridge bridge(settings);
        EXPECT_TRUE(dynamic_cast<DeviceKit*>(Kit::instance.get()));
        EXPECT_EQ(engine::Device::instance->getPlatform(), engine::Platform::Linux);
        Kit::instance->call("MainActivity", "sdkLogin");
        EXPECT_THAT(device().nativeCalls, ElementsAre("MainActivity.sdkLogin"));
    }
    settings.set("Kit", "desktop");
    settings.set("Platform", "ios");
    {
        // The block matters: the bridge's destructor has to run before the checks below, which
        // expect the platform restored and the kit gone.
        const Bridge bridge(settings);
        EXPECT_TRUE(dynamic_cast<DesktopKit*>(Kit::instance.get()));
        EXPECT_TRUE(Callbacks::instance);
        EXPECT_EQ(engine::Device::instance->getPlatform(), engine::Platform::Ios);
    }
    EXPECT_EQ(engine::Device::instance->getPlatform(), engine::Platform::Linux);
    EXPECT_FALSE(Kit::instance);

    settings.set("Platform", "symbian");
    // An unknown platform name stops the constructor, so no bridge comes to exist.
    EXPECT_THROW(Bridge{settings}, std::runtime_error);
}

using KitInTheGame = support::Booted;

TEST_F(KitInTheGame, TheGameHearsTheNativeSideAtTheStartOfTheNextFrame) {
    std::vector<std::string> heard;
    // The booted game has already set up the shared callbacks. The handler runs within tick(), not
    // within post().
    const auto registration = Callbacks::instance->add("Probe", [&](const std::string& p) { heard.push_back(p); });
    Callbacks::instance->post("Probe", "one");
    EXPECT_THAT(heard, IsEmpty());
    tick();
    EXPECT_THAT(heard, ElementsAre("one"));
}

}  // namespace
}  // namespace native
