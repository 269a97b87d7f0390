// Where an account without a role on the server chooses a sex and a name for one.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class CreateRoleView final : public BaseView {
public:
    void init() override;

private:
    /// Replaces what stands in the name field.
    void setRoleName(std::string_view name) { setText("nameInput", name); }
    void openViewCallBack() override;
    void useReviewLayout();
    void chooseSex(int sex);
    void showAnimations(int sex);
    void addAnimation(std::string_view folder, std::string_view name, engine::Vec2 position = {});

    void onClickRandomBtn();
    void onClickCreateRoleBtn();

    int _selecdSex = 0;
    engine::Vec2 _figureOffset;
};

}  // namespace game
