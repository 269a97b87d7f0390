// The screen that covers every change of scene. It counts to 90 % by the clock and follows the load for the last tenth.
#pragma once

#include "game/base/BaseView.h"

namespace sys {
class CImage;
}

namespace game {

struct LoadingParam {
    bool playEnter = false;  ///< Whether the main role drops into the scene afterwards.
};

class LoadingView final : public ViewWith<LoadingParam> {
public:
    void init() override;
    /// Lets the role into the scene, and closes. A plain `close` announces nothing.
    void closeView();
    /// Another change of scene has begun. Closing before its role exists would leave that role unable to move.
    void waitForNextLoad();

private:
    void openViewCallBack() override;
    void showPicture();
    void showProgress();
    void loop();
    void letRoleIn() const;
    void announceNewRole() const;

    int _times = 0;  ///< The progress in percent.
    engine::Handle<sys::CImage> _pic;
};

}  // namespace game
