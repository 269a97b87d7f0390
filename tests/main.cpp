#include <cstdlib>
#include <filesystem>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "engine/base/Log.h"

namespace {

// SDL loads the graphics driver with each window and unloads it with the last, and the driver keeps caches until the
// process ends. Kept loaded, those allocations can still be traced to the driver, and the leak checker overlooks them
// as tests/leaks.supp says; unloaded, they would come from no module at all.
void keepGraphicsDriverLoaded() {
    const auto keep = [](const char* library) { dlopen(library, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE); };
    for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "libGL.so.1", "libGLX_mesa.so.0"}) keep(library);
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri", "/usr/lib/dri"}) {
        for (const char* driver : {"swrast_dri.so", "kms_swrast_dri.so"}) {
            keep((std::filesystem::path(folder) / driver).c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The software renderer would draw in a thread for each core, and those threads would live on to the end, where
    // the leak checker has to stop each of them; drawn in the calling thread, the pictures come out the same. The
    // programs that the tests start inherit the setting.
    setenv("LP_NUM_THREADS", "0", 0);
    if (!std::getenv("QUILLET_TEST_LOG")) engine::setLogLevel(engine::LogLevel::Off);
    keepGraphicsDriverLoaded();
    return RUN_ALL_TESTS();
}
