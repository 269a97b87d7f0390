// A tab of the events' hall: the event's name on the plain or the chosen tab picture, and a red dot while the event has
// something to claim. The strip selects it on a touch anywhere on it.
#pragma once

#include "data/proto/proto_308.h"
#include "game/common/DottedTab.h"

namespace game {

/// An event that has a tab: its entry in the open list, and its place among the tabs.
struct HallTab {
    proto::ActTerm term;
    int sort = 0;
};

class OperateActivityBtn final : public DottedTab<HallTab> {
public:
    uint32_t getActId() const { return getData() ? getData()->term.id : 0; }

private:
    void init() override;
    void onFlush() override;
};

}  // namespace game
