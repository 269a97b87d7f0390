// The god of wealth's entry page in the container: the event's name, when it opens, its rewards, its rules and the
// way in, which is taken only while the event runs.
#pragma once

#include "game/common/TabPage.h"

namespace game {

class MammonView final : public TabPage {
private:
    void init() override;
    void openViewCallBack() override;

    void updateReardList();
    void onClickRule();
    void onClickEnter();
};

}  // namespace game
