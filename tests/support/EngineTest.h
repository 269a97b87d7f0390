// The fixture for tests that need an engine. An error or missing content that the test has not taken fails it.
#pragma once

#include <gmock/gmock.h>

#include "support/TestEngine.h"

namespace support {

class EngineTest : public testing::Test, public TestEngine {
protected:
    using TestEngine::TestEngine;

    void TearDown() override {
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
        EXPECT_THAT(takeMissing(), testing::IsEmpty());
    }
};

/// For tests that look at pixels.
class PixelTest : public EngineTest {
protected:
    PixelTest() : EngineTest(Pixels::On) {}
};

}  // namespace support
