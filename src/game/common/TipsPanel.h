// The confirm dialog behind `Tools::showAlert`.
#pragma once

#include "game/base/BaseView.h"
#include "game/common/Alerts.h"

namespace game {

class TipsPanel final : public ViewWith<AlertParam> {
    void init() override;
    void openViewCallBack() override;
    void answer(const std::function<void()>& callback);
};

}  // namespace game
