// The top left corner of the main screen: the role's head, numbers and menus.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

enum class ConcealType;

class RolePanel final : public UITemplate {
public:
    void updateAttr();
    void setBattleStateButtonClose(bool enabled);
    void setConcealItems(ConcealType type, bool selected, bool fromCtrl);
    void flyBindGold(engine::Node& from, engine::Node& via);

private:
    void init() override;
};

}  // namespace game
