// The peach garden: its eight identities with their names for each weekday's theme, the themes, and its settings.
#pragma once

#include <string>

#include "data/cfg/Records.h"

namespace config {

struct PantaoIdentityRow {
    static constexpr int kWeekdays = 7;

    int id = 0;     ///< 1 to 8, the row's place.
    int turn = 0;   ///< The betting turn that its holder fights in, 1 to 3; 0 for a bystander.
    int value = 0;  ///< What it is worth, in bound gold.
    int title_id = 0;
    std::string desc1, desc2, desc3, desc4, desc5, desc6, desc7;  ///< Its name on weekday 1 to 7.
    Gains gain_guess_win;                                         ///< A right guess on it.
    Gains gain_guess_loss;                                        ///< A wrong guess.
    FIELDS(id, turn, value, title_id, desc1, desc2, desc3, desc4, desc5, desc6, desc7, gain_guess_win, gain_guess_loss)

    /// The name on a weekday; null outside 1 to 7.
    const std::string* nameOn(int weekday) const;
};

struct PantaoThemeRow {
    int id = 0;
    int weekday = 0;
    int turn = 0;
    std::string desc;
    FIELDS(id, weekday, turn, desc)
};

struct PantaoPlatformPoint {
    int mon_id = 0;
    int x = 0;
    int y = 0;
    FIELDS(mon_id, x, y)

    void checkReferences() const;
};

struct PantaoMapPoint {
    int map_id = 0;
    int x = 0;
    int y = 0;
    FIELDS(map_id, x, y)

    void checkReferences() const;
};

struct PantaoTables {
    struct Settings {
        Constant<PantaoMapPoint> map;                    ///< The event's map, and where the role lands on it.
        Constant<std::vector<PantaoPlatformPoint>> mon;  ///< The six cultivation platforms.
        Constant<std::vector<int64_t>> guess_gap;        ///< When each betting turn ends, in ms from the start.
        Constant<int> last_time;                         ///< Seconds.
        Constant<Gains> stake_success_list;              ///< A right guess.
        Constant<Gains> stake_fail_list;                 ///< A wrong guess.
        Constant<int> exp_gap;                           ///< Seconds between grants of experience.
        Constant<int> sit_add;                           ///< The platforms' cultivation bonus, in thousandths.
        Constant<int> mon_id;                            ///< The platforms' monster.
        Constant<std::vector<Point>> rand_pos;           ///< Where the role may land.
        FIELDS(map, mon, guess_gap, last_time, stake_success_list, stake_fail_list, exp_gap, sit_add, mon_id, rand_pos)
    };

    std::vector<PantaoIdentityRow> identity;
    std::vector<PantaoThemeRow> background_content;
    Settings other;
    FIELDS(identity, background_content, other)

    /// The identity of this id; null for none.
    const PantaoIdentityRow* findIdentity(int id) const;
    /// The first and second identity of a turn, in the table's order; fewer for a turn without its two rows.
    std::vector<const PantaoIdentityRow*> identitiesOf(int turn) const;
};

extern const PantaoTables& PantaoData;

}  // namespace config
