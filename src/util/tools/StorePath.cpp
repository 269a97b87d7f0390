/*
 * Asks the native bridge for the path at each call.
 */
#include "util/tools/StorePath.h"

#include "native/Bridge.h"

namespace util::Tools {

std::string getFullStorePath() {
    return native::Bridge::instance->getFullStorePath();
}

}  // namespace util::Tools
