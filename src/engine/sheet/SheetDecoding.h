// When a loaded sheet's pixels are decoded, which the host chooses once for the whole run.
#pragma once

namespace engine {

enum class SheetDecoding {
    IndexOnly,   ///< Frames without pixels, ready at the next `update`: for running with no display.
    NextUpdate,  ///< With pixels, ready at the next `update`: for repeatable screenshots.
    Background,  ///< With pixels, on worker threads.
};

}  // namespace engine
