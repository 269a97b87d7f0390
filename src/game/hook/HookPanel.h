// The last entry of the task list: the hang target with its kill count. Its link walks the role to a hang place and
// starts automatic battle there, its fly button flies there first, and it answers the task controller's request to go
// hanging when there is no main task to run.
#pragma once

#include "game/base/UITemplate.h"
#include "game/hook/HookCtrl.h"

namespace util {
class RichTextEx;
}

namespace game {

/// Whether the offline hang wants the player's attention: little time left with a card to add, a reached step, or a
/// reward to claim.
bool hookRedPoint();

class HookPanel final : public UITemplate {
public:
    /// What it poses as in the list's order: larger than any task.
    static constexpr int kTaskId = 99999;
    static constexpr int kType = 100;
    static constexpr double kFlyGapSeconds = 0.5;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void updateInfo();
    void updateRed();
    void setLink(const std::string& markup, bool isLink);
    /// A random hang place for the shown target; none without one.
    std::optional<HookPlace> pickPlace() const;
    void hookCurrectClick();
    void flyBtnClick();
    void hookSetClick();

    std::optional<HookShowInfo> _cfg;
    engine::Handle<util::RichTextEx> _richText;
    double _lastFlyShoseTime = 0;
    bool _isFlyingShose = false;
};

}  // namespace game
