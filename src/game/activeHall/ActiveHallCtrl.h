// The daily schedule of activities: which rows of the schedule are held today, where the activities of a type stand,
// and the schedule's page of the container. It keeps no state of the server's; for what runs now, see `ActivityCtrl`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/cfg/ActivityConst.h"
#include "game/activeHall/ActiveHallRules.h"
#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"

namespace config {
struct ActivityRow;
}

namespace game {

class ActiveHallCtrl final : public BaseCtrl<ActiveHallCtrl>, public TabHost {
public:
    /// Today's rows, in the table's order. Rebuilt at each login and each change of day.
    const std::vector<const config::ActivityRow*>& getTodayList() const { return _activeHallCfg; }
    void initCfg();
    /// Today's rows of that type, in today's order.
    std::vector<const config::ActivityRow*> getCFGlistByType(int type) const;
    /// Where the activities of that type stand today.
    ActiveHallRules::ActState getActState(int type) const;
    /// The opening hours that a feature's window shows; empty when the table has none.
    static std::string getActTimeStr(config::ACT_HALL_TYPE type);

    /// The day and the second as the schedule reads them now.
    static ActiveHallRules::Today today();

    TabPage& getView(std::string_view tab) override;

private:
    void init() override;

    std::vector<const config::ActivityRow*> _activeHallCfg;
};

}  // namespace game
