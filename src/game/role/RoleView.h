// The role's page: name, level, power, guild and spouse, the figure, thirteen attributes in four groups and the ten
// worn pieces, with buttons to the role change screen and the achievements. The values come from the player's record
// alone; the page keeps no copy of them.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Object.h"
#include "game/base/BaseView.h"
#include "game/common/ShowTemplate.h"

namespace game {

/// Cells 1 to 5 stand left of the figure and open their tips to its right; cells 6 to 10 open theirs in place.
inline constexpr engine::Vec2 kLeftColumnTipOffset{48, -100};
inline constexpr engine::Vec2 kRightColumnTipOffset{0, -100};
inline constexpr int kEquipCells = 10;

/// What a role's page shows of a role, whether the player's own or another's.
struct RoleFigures {
    int64_t dmg = 0;
    int64_t defence = 0;
    int64_t life = 0;
    int64_t critrate = 0;
    int64_t tenacity = 0;
    int64_t hitrate = 0;
    int64_t evasion = 0;
    int64_t dmgEnhance = 0;
    int64_t dmgReduce = 0;
    int64_t critEnhance = 0;
    int64_t critReduce = 0;
    int64_t pk = 0;
    int64_t charm = 0;
    std::string_view name;  ///< Shown as plain text: a player's name is never markup.
    int64_t level = 0;
    int64_t power = 0;
};

/// Fills the thirteen values, the name, the level and the power of a page made from the role page's layout.
void showRoleFigures(const LayoutOwner& page, const RoleFigures& figures);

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
