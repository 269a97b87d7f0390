// The numbers that float up from figures (damage, heals, experience) and the special words that rise on the screen.
#pragma once

#include <deque>
#include <optional>

#include "game/base/BaseCtrl.h"
#include "game/effect/SceneFigure.h"
#include "game/fight/blood/BloodType.h"
#include "sys/FrameRunner.h"

namespace game {

class BloodCtrl final : public BaseCtrl<BloodCtrl>, private sys::Looper {
public:
    struct SpecialWord {
        int64_t num = 0;
        int wType = kExperienceWord;
        int nType = kExperienceDigits;
        engine::Vec2 sPos{880, 100};
        engine::Vec2 ePos{880, 200};
        double actTime = 0.7;  ///< Seconds.
    };

    /// The numbers of a skill's hit on `target`, split and timed by the skill's row. `kind` replaces the row's.
    void playBloodBySkill(int64_t skillId, SceneFigure& target, const SceneFigure& attacker, int64_t value, int hitType,
                          std::optional<BloodKind> kind = {});
    static void playBlood(const SceneFigure& obj, const Blood& blood);

    /// Shows a heal when the hit points have risen.
    static void cureHp(const SceneFigure& obj, int64_t hp, int64_t oldHp);

    /// Words wait their turn, so that a burst of them does not pile up on one spot.
    void playSpWord(const SpecialWord& word) { _spWordList.push_back(word); }

private:
    void init() override;
    void loop(float dt, double ct) override;

    std::deque<SpecialWord> _spWordList;
    int _times = 0;
};

}  // namespace game
