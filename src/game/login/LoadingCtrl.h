// Loads a scene's sheets one after another behind the loading screen.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/login/LoadList.h"

namespace game {

struct LoadState {
    bool finished = false;
    int done = 0;
    int total = 0;
    std::string currentPath;
};

class LoadingCtrl final : public BaseCtrl<LoadingCtrl> {
public:
    /// With `playEnter`, the main role drops into the scene when the screen closes.
    void openView(bool playEnter);
    void setLoadList(LoadList list);
    LoadState loadState() const;
};

}  // namespace game
