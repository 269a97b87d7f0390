// The experience dungeon's side panel: the kills to make, those made, the experience gained, and the grade that the
// kills hold with the count at which the next one begins.
#pragma once

#include "data/cfg/DungeonExpData.h"
#include "game/fuben/info/FuBenInfoFrame.h"

namespace game {

class FuBenJingyanInfoView final : public FuBenInfoFrame<BaseView> {
public:
    void setData(const FubenFightInfo& info) override;

    /// The grade band of that many kills; null at or above the highest.
    static const config::DungeonExpTables::Grade* getCurGradeData(int kills);
    void showExpInfo(int64_t exp) const;

private:
    void init() override;
    void showGrade(int kills) const;
};

}  // namespace game
