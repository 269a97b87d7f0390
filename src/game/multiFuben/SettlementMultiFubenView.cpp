/*
 * Adds the team's grade stamp and the no-reward line to the shared settlement view, which it sets
 * up with its own layout and reward band.
 */
#include "game/multiFuben/SettlementMultiFubenView.h"

#include <algorithm>

#include "engine/ui/ImageView.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

constexpr std::string_view kRewardViewSheet = "res/newui/settlement.csprite";
/// The team's grades run from C to SSS; none shows C.
constexpr int kLowestGrade = 1;
constexpr int kHighestGrade = 6;

}  // namespace

SettlementMultiFubenView::SettlementMultiFubenView()
    : SettlementRewardView({.layout = "SettlementMultiFuben",
                            .band = {.x = 538, .width = 200, .gap = 14, .scale = 0.7F},
                            .bySceneType = false}) {}

void SettlementMultiFubenView::fill() {
    // A grade outside the range takes the nearest end: 0 is drawn as 1, and 9 as 6.
    const int grade = std::clamp(result().grade, kLowestGrade, kHighestGrade);
    image("scoreImg").loadCSprite(kRewardViewSheet, util::Tools::gradeFrame(grade));
    setVisible("Text_4_0", getParam().list.empty());
}

}  // namespace game
