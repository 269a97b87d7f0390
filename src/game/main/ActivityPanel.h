// The rows of function and activity icons along the top of the main screen.
#pragma once

#include "game/base/UITemplate.h"
#include "game/main/HudTypes.h"

namespace game {

class ActivityPanel final : public UITemplate {
public:
    void addButton(const FuncButtonRow& row);
    engine::Node* addButtonByMove(const FuncButtonRow& row, bool fly);
    engine::Node* getButton(std::string_view atom) const;
    engine::Node* getButton(int id) const;
    void addActivityButton(const ActivityButton& record);
    void removeActivityButton(const ActivityButton& record);
    void syncOperateIconRedPoint(std::string_view atom, bool show);
    void activityOpenButtonOnClick();

private:
    void init() override;
};

}  // namespace game
