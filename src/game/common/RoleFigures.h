// What a role's page shows of a role, whether the player's own or another's: the role page's layout serves both.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class LayoutOwner;

/// The worn pieces' cells of the page, 1 to 10.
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

}  // namespace game
