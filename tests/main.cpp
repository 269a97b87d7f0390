#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (!std::getenv("QUILLET_TEST_LOG")) engine::setLogLevel(engine::LogLevel::Off);
    return RUN_ALL_TESTS();
}
