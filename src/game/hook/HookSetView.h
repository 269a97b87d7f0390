// The offline hang's settings window: each monster family that the role can hang at, with its reward row, and below
// them the role's rebirth step, the hang time left and the button that adds time with a hang card.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/ScrollView.h"
#include "game/hook/HookSetItem.h"

namespace game {

class HookSetView final : public BaseView {
public:
    static constexpr engine::Size kRowSize{776, 90};
    static constexpr float kRowMargin = 5;
    static constexpr int kRowViews = 5;

    void insertData();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void addButtonTouch();

    util::ScrollView<HookSetItem> _rows;
};

}  // namespace game
