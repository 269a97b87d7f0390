/*
 * Keeps the experience bar in step with the role, and shows the rate of gain in a box during long
 * fights. A change of the experience or of its maximum leads to updateExp. The rate arrives by
 * event in onFigure, which stores and lays it out, while onSecond counts fighting and idle seconds
 * and decides whether the box shows.
 */
#include "game/main/ExpDisplay.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/ui/LoadingBar.h"
#include "game/base/Hud.h"
#include "game/base/LayoutOwner.h"
#include "game/common/CommonTexts.h"
#include "game/guide/GuideConst.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

constexpr int64_t kTenThousand = 10'000;
constexpr int64_t kHundredMillion = 100'000'000;

constexpr int kFighting = 1;
constexpr int kFightSecondsToShow = 60;
constexpr int kIdleSecondsToStay = 3;

bool isInTutorial() {
    return MainRoleVo::instance->role_lev <= GuideLev;
}

}  // namespace

std::string ExpDisplay::figureText(int64_t exp) {
    if (exp < kTenThousand) return std::to_string(exp);
    const std::string& tenThousand = config::lang[CommonTexts::kTenThousand];
    // Ten-thousands to the nearest tenth, as long as they stay below a hundred million.
    constexpr int64_t kTenth = kTenThousand / 10;
    // Ends 500 short of a hundred million, where rounding would reach 10000.0: 99'999'499 still
    // gives 9999.9. Below that, 12'345 rounds to 12 tenths and reads 1.2.
    if (exp < kHundredMillion - kTenth / 2) {
        const int64_t tenths = (exp + kTenth / 2) / kTenth;
        return fmt::format("{}.{}{}", tenths / 10, tenths % 10, tenThousand);
    }
    // Lifts 99'999'500 and up to the full hundred million, which would otherwise read as 0 and
    // 9999. From there the rest is cut, not rounded: 123'456'789 gives 1 and 2345.
    const int64_t shown = std::max(exp, kHundredMillion);
    return fmt::format("{}{}{}{}", shown / kHundredMillion, config::lang[CommonTexts::kHundredMillion],
                       shown % kHundredMillion / kTenThousand, tenThousand);
}

void ExpDisplay::init() {
    listen(RoleInfoEvent::changeOf(&Attributes::assets_exp), &ExpDisplay::updateExp);
    listen(RoleInfoEvent::changeOf(&Attributes::role_exp_max), &ExpDisplay::updateExp);
    listen(MainEvent::UPDATE_EXP_TEXT, &ExpDisplay::onFigure);
    addTimer(1000, &ExpDisplay::onSecond, sys::kRepeat);
    updateExp();
    layOutBox(0);
}

void ExpDisplay::updateExp() {
    const MainRoleVo& role = *MainRoleVo::instance;
    auto& bar = _frame.get<engine::LoadingBar>("expBar");
    // A maximum of 0 gives an empty bar instead of a division by zero.
    bar.setPercent(role.role_exp_max == 0
                       ? 0
                       : 100 * static_cast<double>(role.assets_exp) / static_cast<double>(role.role_exp_max));
    _frame.setText("exp_number", fmt::format("{:.2f}%", bar.getPercent()));
}

void ExpDisplay::onFigure(int64_t exp) {
    if (isInTutorial()) return;
    // A 0 is stored but not laid out, so the old number stays in the box until onSecond hides it.
    _figure = exp;
    if (exp != 0) layOutBox(exp);
}

void ExpDisplay::onSecond() {
    if (isInTutorial()) return;
    const bool isFighting = MainRoleVo::instance->cstatus == kFighting;
    _fightSeconds = isFighting ? _fightSeconds + 1 : 0;
    _idleSeconds = isFighting ? 0 : _idleSeconds + 1;
    if (!_figure) return;

    // A pause of up to three seconds leaves a visible box up, although the fight count restarts
    // from 0. The fourth idle second hides it, and then it takes sixty seconds of fighting to
    // return.
    if (_idleSeconds > kIdleSecondsToStay || *_figure == 0) {
        _frame.setVisible("expBar1", false);
    } else if (_fightSeconds >= kFightSecondsToShow) {
        _frame.setVisible("expBar1", true);
    }
}

void ExpDisplay::layOutBox(int64_t exp) {
    _frame.setText("expNum", figureText(exp));
    engine::Node& number = _frame.node("expNum");
    engine::Node& label = _frame.node("expBarText");
    const float numberWidth = number.getContentSize().width;
    // Centres number and label as a pair: in a box 200 wide, widths of 60 and 40 put them at 50
    // and 110.
    const float left = (_frame.node("expBar1").getContentSize().width - numberWidth - label.getContentSize().width) / 2;
    number.setPositionX(left);
    label.setPositionX(left + numberWidth);
}

}  // namespace game
