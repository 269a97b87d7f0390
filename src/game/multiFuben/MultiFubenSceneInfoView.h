// The team dungeon's side panel: the kill targets of the run with their progress, the rewards of a clear, and the
// grade that the team holds now, the time until it drops and the grade it drops to, or that the run then fails.
#pragma once

#include "game/fuben/info/FuBenInfoFrame.h"
#include "util/tools/Countdown.h"

namespace game {

class MultiFubenSceneInfoView final : public FuBenInfoFrame<BaseView> {
public:
    /// Shows three targets at most; the first record also slides the panel in and fills the rewards.
    void setData(const FubenFightInfo& info) override;
    /// Null does nothing.
    void setGradeInfo(const proto::U13520* grade) override;

    /// The targets that a line shows; a line whose monster has no row stays empty.
    void setTargetText(int line, const proto::FubenKillTarget& target) const;
    void resetData() const;
    void cleanTime() { _gradeTime.stop(); }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void clearLine(int line) const;

    util::Countdown _gradeTime{scope()};
    bool _badGradeLogged = false;  ///< A grade past the highest is logged once a run.
};

}  // namespace game
