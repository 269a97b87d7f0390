// A row of the schedule: an activity's name, hours and days, looking as it stands at the moment the row is given.
#pragma once

#include "game/activeHall/ActiveHallRules.h"
#include "game/base/ItemTemplate.h"

namespace config {
struct ActivityRow;
}

namespace game {

class ActiveHallItem final : public ItemOf<const config::ActivityRow*> {
public:
    void init() override;

    const config::ActivityRow& getItemData() const { return *data(); }
    /// `ActiveHallRules::ItemState`, as of the last drawing.
    int itemState() const { return _itemState; }

private:
    void onFlush() override;
    void selectChange(bool isSelected) override;

    std::string daysText() const;

    int _itemState = ActiveHallRules::kOther;
};

}  // namespace game
