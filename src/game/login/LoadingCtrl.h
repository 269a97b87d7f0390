// Loads a scene's sheets one after another behind the loading screen.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/scene/LoadList.h"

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
    void closeView();
    /// Takes the screen away without letting the role in.
    void dismissView();
    bool isOpenedView() const;

    /// Marks the sheets that this role keeps for the whole run; the next list loads them. Done as the login's record
    /// of the role is read.
    void initPermanentCSprite();
    /// Gives up any earlier list. The sheets are only warmed up: at the end they stay for their cache time.
    void setLoadList(LoadList list);
    LoadState loadState() const;

private:
    void init() override;
    void clean() override { _requests.end(); }

    void addPreloads();
    void loadNext();

    LoadList _list;
    LoadState _state;
    sys::Scope _requests;
    std::vector<std::string> _permanentLoadList;
};

}  // namespace game
