// The tabs of the opening events' hall and of its pages. A hall tab shows its event's label for the event's day, and
// a sub-tab the tier that its rows share; both show a plain or a chosen face and a red dot. A touch anywhere on one
// selects it through its list.
#pragma once

#include <vector>

#include "game/common/DottedTab.h"
#include "game/openActivity/OpenActivityModel.h"

namespace game {

/// A tab of the hall: an open event that has a page.
struct OpeningTab {
    int baseID = 0;  ///< The event.
    int sort = 0;
};

/// The hall tab's label of an event: its `tab_name` of the event's day where it has one, else its `name`, so that an
/// event before its first data, or on a day past its list, is still named. Empty for an id without a row.
std::string openingTabLabel(const OpenActivityModel& model, int id);

class OpenActivityBtn final : public DottedTab<OpeningTab> {
public:
    int getBaseID() const { return getData() ? getData()->baseID : 0; }

private:
    void init() override;
    void onFlush() override;
};

/// A sub-tab: the rows of one tier, labelled from its first row; a row of another page leaves the label as it is.
class OpenSubActivityBtn final : public DottedTab<std::vector<OpeningPageRow>> {
private:
    void init() override;
    void onFlush() override;
};

}  // namespace game
