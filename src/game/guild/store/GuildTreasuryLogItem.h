// A line of the treasury's record: when, who handed what to whom, with a link to the item's tip.
#pragma once

#include "data/proto/proto_154.h"
#include "engine/ui/Widget.h"

namespace game {

class GuildTreasuryLogItem final : public engine::Widget {
public:
    /// Lays the line out at `width`; the widget takes the lines' height.
    void open(const proto::U15439::Entry& record, float width);

private:
    void openTip();

    proto::U15439::Entry _record;
};

}  // namespace game
