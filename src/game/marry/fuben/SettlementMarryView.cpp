#include "game/marry/fuben/SettlementMarryView.h"

#include "data/cfg/Lang.h"
#include "game/marry/fuben/MarryFubenTexts.h"

namespace game {
namespace {

/// The quiz of the couple dungeon was answered right.
constexpr int kQuizRight = 1;

}  // namespace

SettlementMarryView::SettlementMarryView()
    : SettlementRewardView({.layout = "SettlementMarryView", .band = {.x = 497, .width = 300, .gap = 23}}) {}

void SettlementMarryView::fill() {
    setText("crossTypeText",
            config::lang[result().ques_res == kQuizRight ? MarryFubenTexts::kQuizRight : MarryFubenTexts::kQuizWrong]);
}

}  // namespace game
