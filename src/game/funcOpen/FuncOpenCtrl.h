// Decides which functions the role has unlocked, gives them their buttons on the main screen, keeps their red dots
// fresh, and queues the pop-ups that announce new ones.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "game/base/BaseCtrl.h"

namespace config {
struct Unlock;
enum class UnlockType;
}  // namespace config

namespace game {

class FuncOpenView;

class FuncOpenCtrl final : public BaseCtrl<FuncOpenCtrl> {
public:
    /// Whether the role has the level or has finished the task. A condition of another type is not met.
    static bool isMet(const config::Unlock& condition);
    /// False for an atom without a row.
    static bool isOpen(std::string_view atom);
    /// Null, with a line in the log, for an atom without a row.
    static const config::Unlock* getCondition(std::string_view atom);
    /// Whether a jump of this kind and id could be made now. The player is told nothing.
    static bool checkCondition(int kind, int id);

    /// Opens the layer of the pop-ups.
    void initView();
    FuncOpenView& getView();
    /// Queues the pop-up that shows a gained look (`FuncOpenRecord::Model`) on the pedestal.
    void showcase(int model, int target);
    /// Queues the pop-ups that the unlock table lists for reaching the value: a level, a task, an opening event.
    void queuePopUps(config::UnlockType type, int64_t value);

    /// Makes the buttons of all unlocked functions, and from then on has one function a frame check its red dot.
    void checkAllOpen();
    void checkAllRedPoint();
    /// The button that unfolds the icon rows is dotted while any of their icons is.
    void setActivityRedStatus(const std::string& atom, bool hasDot);

private:
    void init() override;
    void sweep();
    void onRedPoint(const std::string& atom, bool show);

    size_t _sweepIndex = 0;
    std::set<std::string> _dottedActivities;
};

}  // namespace game
