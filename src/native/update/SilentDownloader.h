// Updates the silent package while the game runs. It asks nothing and shows nothing: after a few failures it gives up,
// and the next start goes on from the files that it has.
#pragma once

#include "native/update/AssetsManager.h"

namespace native {

class SilentDownloader final : public AssetsManager {
public:
    explicit SilentDownloader(UpdateStore& store);

private:
    void onEvent(const AssetEvent& event);
    bool mayRetry();

    int _failures = 0;
};

}  // namespace native
