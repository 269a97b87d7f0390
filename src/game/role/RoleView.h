// The role's page: name, level, power, guild and spouse, the figure, thirteen attributes in four groups and the ten
// worn pieces, with buttons to the role change screen and the achievements. The values come from the player's record
// alone; the page keeps no copy of them.
#pragma once

#include "engine/base/Object.h"
#include "game/base/BaseView.h"
#include "game/common/RoleFigures.h"
#include "game/common/ShowTemplate.h"

namespace game {

/// Cells 1 to 5 stand left of the figure and open their tips to its right; cells 6 to 10 open theirs in place.
inline constexpr engine::Vec2 kLeftColumnTipOffset{48, -100};
inline constexpr engine::Vec2 kRightColumnTipOffset{0, -100};

class RoleView final : public BaseView {
public:
    /// The thirteen values, the power, the name and the level.
    void updateRoleAttr();
    /// Makes the figure again, after the role has changed its sex.
    void updateShowTemplate();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void showShowTemplate();
    void showRelations();
    void showEquips();
    void updateAchievement();

    engine::Owned<ShowTemplate> _figure;
};

}  // namespace game
