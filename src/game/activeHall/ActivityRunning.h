// Whether a scheduled activity runs now, as the server has reported it, for the activity hall's join button. The
// feature that keeps the reports answers from its own source:
//
//     const ActivityRunningRegistration kActivityRunning([](int actId) { return ...; });
//
// A registration counts for as long as it lives.
#pragma once

namespace game {

struct ActivityRunningRegistration {
    using Check = bool (*)(int actId);

    explicit ActivityRunningRegistration(Check check);
    ~ActivityRunningRegistration();
    ActivityRunningRegistration(const ActivityRunningRegistration&) = delete;
    ActivityRunningRegistration& operator=(const ActivityRunningRegistration&) = delete;

    /// False while nothing answers.
    static bool isRunning(int actId);
};

}  // namespace game
