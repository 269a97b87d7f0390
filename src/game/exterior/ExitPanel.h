// The warning shown when the player leaves the character window from a growth line whose blessing runs out at a set
// time: the blessing on its bar, the time left, and the choice to leave anyway or go back to advancing.
#pragma once

#include <string>

#include "game/base/BaseView.h"
#include "game/tools/BlessingBar.h"
#include "util/tools/Countdown.h"

namespace game {

class ExteriorExitPanel final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void exitButtonOnClick();

    std::string _format;  ///< The countdown's text as the layout builds it.
    BlessingBar _blessing;
    util::Countdown _countdown{scope()};
};

}  // namespace game
