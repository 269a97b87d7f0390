// The HUD of the ladder's fight map: the player on the left and the opponent on the right, each with portrait, name,
// grade, power, HP and ladder bonuses, the count of the ready phase and then of the fight, and the way out. From its
// opening until the ready phase is over it holds the scene locked; then it starts automatic battle.
#pragma once

#include <optional>
#include <string>

#include "data/fields/Int64.h"
#include "game/base/BaseView.h"
#include "game/scene/livething/vo/ObjVo.h"
#include "util/tools/Countdown.h"

namespace game {

class LadderSceneView final : public BaseView {
public:
    bool getSenceLockStatus() const { return _lockStatus; }
    void exitScene();

    /// A bar's percent of an HP: 0 to 100, and a full HP of 0 counts as 1.
    static double hpPercent(int64_t hp, int64_t hpMax);
    /// "攻击+5%": a bonus named so, with an attribute value in tenths of a percent.
    static std::string bonusText(const std::string& name, int64_t value);

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void setData();
    void showDownTime();
    /// Counts to the fight's end; `waitsFirstTick` keeps the digits shown until the first second has passed.
    void countFight(int64_t endTime, bool waitsFirstTick);
    util::Countdown::Draw drawDigits();
    void enterFight();
    void showSelfData();
    void showOtherData();
    void syncHP(ObjId obj, int64_t hp, Int64 roleId);
    void setSelfHp();

    bool _lockStatus = false;
    util::Countdown _countdown{scope()};
    std::optional<int64_t> _hpMax;  ///< The opponent's; empty before the opponent is known.
};

}  // namespace game
