// The fixture for tests of the whole client. An error or missing content that the test has not taken fails it.
//
// When QUILLET_SHOTS names a folder, the scenario runs with the real renderer and leaves a picture there of each view
// that it opens, as the view last looked before a tap or the end of the test.
#pragma once

#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#include "support/TestClient.h"

namespace support {

class Scenario : public testing::Test, public TestClient {
protected:
    explicit Scenario(Network network = Network::Scripted)
        : TestClient(shotFolder() ? Pixels::On : Pixels::Off, network) {}

    void TearDown() override {
        shootOpenViews();
        shutDown();
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
        EXPECT_THAT(takeMissing(), testing::IsEmpty());
    }

    /// Leaves a picture of this moment too.
    void shot(std::string_view name);
    /// Taps a function's button on the main screen, unfolding the function menu first where it stands folded away.
    void tapFunction(std::string_view atom);

private:
    static const char* shotFolder() { return std::getenv("QUILLET_SHOTS"); }

    void beforeTap() override { shootOpenViews(); }
    void shootOpenViews();

    std::set<std::string> _shotViews;
};

/// A client that has just started.
class Booted : public Scenario {
protected:
    void SetUp() override { boot(); }
};

/// A client that is connected and logged in, and has asked for its role's information.
class LoggedIn : public Scenario {
protected:
    void SetUp() override {
        boot();
        logIn();
    }
};

}  // namespace support
