// The pop-up that renames the guild; the server judges the name and how long since the last rename.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class GuildModifyNamePanel final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;
    void confirmButtonOnClick();
};

}  // namespace game
