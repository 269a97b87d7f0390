// The banner that tells of a reached achievement, one at a time, with its claim button. It takes its achievements
// from the controller's queue and closes itself after a countdown. It blocks nothing behind it.
#pragma once

#include "game/base/BaseView.h"
#include "util/tools/Countdown.h"

namespace config {
struct AchievementRow;
}

namespace game {

class GetAchievementView final : public BaseView {
public:
    void init() override;

    /// Shows the next queued achievement not shown before, or closes when none is left.
    void initView();
    /// Null before the first choice.
    const config::AchievementRow* getShown() const { return _data; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    const config::AchievementRow* getFristId();
    void btnClickOne();

    const config::AchievementRow* _data = nullptr;
    util::Countdown _countdown{scope()};
};

}  // namespace game
