// A portrait of the role change's grid: the picture for the role's sex, grey under a lock while it is not unlocked,
// with the marks of the portrait in use and of the chosen one.
#pragma once

#include "game/base/ItemTemplate.h"
#include "game/roleChange/RoleChangeRules.h"

namespace game {

class RoleHeadItem final : public ItemOf<RoleHeadCell> {
public:
    bool isLock() const { return getData() && getData()->isLock; }
    bool isUse() const { return getData() && getData()->isUse; }

private:
    void init() override;
    void onFlush() override;
    void selectChange(bool isSelected) override;
};

}  // namespace game
