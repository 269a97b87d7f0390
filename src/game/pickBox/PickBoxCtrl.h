// The box pick-up: while it runs, boxes stand on one field map to be gathered, so many a player. This watches for the
// player on that map during the event, asks for the player's progress and the countdown, shows the event's panel in
// place of the task list, keeps automatic task runs from leading the player away meanwhile, and records whether all
// the boxes allowed are picked, which the gatherable boxes ask before a pick-up.
#pragma once

#include <optional>

#include "data/proto/proto_307.h"
#include "game/base/BaseCtrl.h"

namespace game {

class PickBoxCtrl final : public BaseCtrl<PickBoxCtrl> {
public:
    /// Whether the player may pick no more; false until the first progress.
    bool isFinished() const { return _isFinished.value_or(false); }
    /// The last progress; none before the first.
    const std::optional<proto::U30702>& getData() const { return _data; }
    /// When the countdown ends, server seconds; 0 for none.
    int64_t getCountTime() const { return _count_time; }

    /// Whether the event runs now.
    static bool checkOpenStatus();
    void getPickProgress();
    /// While the event runs, leads a player off its map to the boxes; else asks for the progress.
    void goToBoxes();
    void getCountDownTime();
    /// The whole main screen again, with the task list slid open unless the player folded it.
    static void showTaskView();

private:
    void init() override;
    void mainUIopen();
    /// Any change of the schedule's statuses fits the panel again, as an opening of the main screen does.
    void updateActivity() { mainUIopen(); }
    void syncPickProgress(const proto::U30702& record);
    void syncPickTime(const proto::U30704& record);

    std::optional<proto::U30702> _data;
    int64_t _count_time = 0;
    std::optional<bool> _isFinished;
};

}  // namespace game
