// Which opening events are running.
#pragma once

namespace game {

class OpenActivityModel {
public:
    /// Whether the event is in the open list and has not ended.
    bool getActOpenState(int activityId) const;
};

}  // namespace game
